// The summary line and the exit status of a run from its documents' statuses.

#include <gtest/gtest.h>

#include "qzconv/status.h"

using qzconv::DocStatus;
using qzconv::Tally;

namespace {

Tally tallyOf(std::initializer_list<DocStatus> statuses)
{
    Tally t;
    for (DocStatus s : statuses)
        t.add(s);
    return t;
}

}  // namespace

TEST(Status, SummaryCountsEachDocumentOnce)
{
    Tally t = tallyOf({DocStatus::converted, DocStatus::converted, DocStatus::convertedWithComplaints,
                       DocStatus::failed, DocStatus::exists, DocStatus::refused, DocStatus::encrypted,
                       DocStatus::unsupported, DocStatus::skipped, DocStatus::duplicate});
    EXPECT_EQ(qzconv::summaryLine(t), "2 converted, 1 with complaints, 1 failed, 6 skipped");
}

TEST(Status, ExitStatus)
{
    struct Case {
        const char* title;
        Tally tally;
        bool strict, interrupted;
        int status;
    };
    std::vector<Case> cases{
        {"all converted", tallyOf({DocStatus::converted}), false, false, 0},
        {"complaints and skipped are no failure", tallyOf({DocStatus::convertedWithComplaints, DocStatus::exists}),
         false, false, 0},
        {"a failure", tallyOf({DocStatus::converted, DocStatus::failed}), false, false, 2},
        {"strict: complaints fail", tallyOf({DocStatus::convertedWithComplaints}), true, false, 2},
        {"strict: skipped fail", tallyOf({DocStatus::unsupported}), true, false, 2},
        {"strict: all converted", tallyOf({DocStatus::converted}), true, false, 0},
        {"strict: a link skipped fails", tallyOf({DocStatus::converted, DocStatus::skipped}), true, false, 2},
        {"strict: a second name is no failure", tallyOf({DocStatus::converted, DocStatus::duplicate}), true, false,
         0},
        {"interrupted", tallyOf({DocStatus::failed}), false, true, 130},
        {"nothing at all", tallyOf({}), false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qzconv::exitStatus(c.tally, c.strict, c.interrupted), c.status) << c.title;
}
