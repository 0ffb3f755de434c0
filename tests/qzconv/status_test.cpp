// The summary line and the exit status of a run from its documents' statuses.

#include <gtest/gtest.h>

#include "qzconv/status.h"

using qzconv::DocStatus;
using qzconv::Tally;

namespace {

// Each status is added without the second argument of add, unlike in named below. The cases of
// ExitStatus show the difference: notADocument added this way gives 0 even when strict, while
// through named it gives 2 without strict.
Tally tallyOf(std::initializer_list<DocStatus> statuses)
{
    Tally t;
    for (DocStatus s : statuses)
        t.add(s);
    return t;
}

Tally named(DocStatus status)
{
    Tally t;
    t.add(status, true);
    return t;
}

}  // namespace

TEST(Status, SummaryCountsEachDocumentOnce)
{
    Tally t = tallyOf({DocStatus::converted, DocStatus::converted, DocStatus::convertedWithComplaints,
                       DocStatus::failed, DocStatus::exists, DocStatus::refused, DocStatus::encrypted,
                       DocStatus::unsupported});
    // The parts add up to the eight documents: 2 + 1 + 0 + 1 + 4, where the 4 skipped are the sum
    // of the reasons in brackets. Zero counts of suspects stay in the line, but "updated" and
    // reasons with no document are left out.
    EXPECT_EQ(qzconv::summaryLine(t), "2 converted, 1 with complaints, 0 suspect, 1 failed, 4 skipped (1 existing, "
                                      "1 refused, 1 encrypted, 1 unsupported)");
    Tally more = tallyOf({DocStatus::updated, DocStatus::suspect, DocStatus::notADocument, DocStatus::notADocument,
                          DocStatus::skipped, DocStatus::duplicate, DocStatus::duplicate});
    // Seven documents again add up, 1 + 1 + 5. "updated" shows now that it is not zero, and the
    // wording of a reason follows its count, as in "2 duplicates".
    EXPECT_EQ(qzconv::summaryLine(more), "0 converted, 1 updated, 0 with complaints, 1 suspect, 0 failed, 5 skipped "
                                         "(2 not documents, 1 link not followed, 2 duplicates)");
}

// The table holds every status once, in the enumeration's order.
TEST(Status, TableHoldsEveryStatus)
{
    // The index is compared with the enumerator's value, so a status put in the middle of the
    // enumeration needs its row at the same place in the table.
    for (size_t i = 0; i < qzconv::statusCount; ++i)
        EXPECT_EQ(static_cast<size_t>(qzconv::statusTable[i].status), i);
}

TEST(Status, ExitStatus)
{
    struct Case {
        const char* title;
        Tally tally;
        bool strict, interrupted;
        int status;
    };
    // An interruption outranks a failure: the failed document alone would give 2, but the result
    // is 130, the shell's convention of 128 plus SIGINT's number 2.
    std::vector<Case> cases{
        {"all converted", tallyOf({DocStatus::converted}), false, false, 0},
        {"complaints and skipped are no failure", tallyOf({DocStatus::convertedWithComplaints, DocStatus::exists}),
         false, false, 0},
        {"a failure", tallyOf({DocStatus::converted, DocStatus::failed}), false, false, 2},
        {"strict: complaints fail", tallyOf({DocStatus::convertedWithComplaints}), true, false, 2},
        {"strict: unsupported fail", tallyOf({DocStatus::unsupported}), true, false, 2},
        {"strict: suspect fail", tallyOf({DocStatus::suspect}), true, false, 2},
        {"a suspect alone is no failure", tallyOf({DocStatus::suspect}), false, false, 0},
        {"strict: what is no document is no failure", tallyOf({DocStatus::notADocument, DocStatus::skipped}), true,
         false, 0},
        {"strict: what is left alone is no failure", tallyOf({DocStatus::exists, DocStatus::duplicate}), true, false, 0},
        {"named and not converted", named(DocStatus::notADocument), false, false, 2},
        {"named and encrypted", named(DocStatus::encrypted), false, false, 2},
        {"named and left alone", named(DocStatus::exists), false, false, 0},
        {"named and suspect", named(DocStatus::suspect), false, false, 0},
        {"strict: all converted", tallyOf({DocStatus::converted}), true, false, 0},
        {"interrupted", tallyOf({DocStatus::failed}), false, true, 130},
        {"nothing at all", tallyOf({}), false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qzconv::exitStatus(c.tally, c.strict, c.interrupted), c.status) << c.title;
}
