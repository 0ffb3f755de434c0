// The WordPerfect 6 documents of the corpus convert cleanly and keep their
// words; their deleted text stays out.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/perfconv/wp60/wp6fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path corpus() { return fs::path(QZ_SOURCE_DIR) / ".." / "shared" / "corpus" / "wp6"; }

struct SampleCase {
    const char* file;
    std::vector<std::string> kept;     // text the output holds
    std::vector<std::string> dropped;  // deleted text it must not hold
    std::string word = {};             // a word that stands as often as in the reference text
    size_t times = 0;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.file; }

class Wp6Sample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Wp6Sample, ConvertsWithItsWordsAndWithoutComplaints)
{
    const SampleCase& c = GetParam();
    fs::path path = corpus() / c.file;
    if (!fs::exists(path))
        GTEST_SKIP() << "no corpus document " << path;
    qztest::Conversion r = qztest::perfconvBytes(qztest::readFile(path));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(wp6test::complaints(r.err), std::vector<std::string>{});
    for (const std::string& t : c.kept)
        EXPECT_NE(r.output.find(t), std::string::npos) << t;
    for (const std::string& t : c.dropped)
        EXPECT_EQ(r.output.find(t), std::string::npos) << t;
    if (!c.word.empty()) {
        EXPECT_EQ(qztest::occurrences(r.output, c.word), c.times);
    }
}

// The phrases are the reference text's. The first document's deleted "Sluwe
// S" would make a thirteenth "Sluwe"; the third's deleted sentence is named.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Sample,
    ::testing::Values(
        SampleCase{"fc_testWordPerfect_6_61.wpd", {"Sluwe Sjaantje sloeg de slome slager\\,"}, {}, "Sluwe", 12},
        SampleCase{"fits_WordPerfect6-7.wpd",
                   {"One morning, when Gregor Samsa woke from troubled dreams", "his bed into a horrible vermin.\\,"},
                   {}},
        SampleCase{"tika_testWordPerfect.wpd", {"APPENDIX ", "AND FURTHER\\,", "test test1-2.\\,"}, {"deleted"}},
        SampleCase{"wp2latex_chars6.wp", {"Charset: 14\\,", "8,1 \\7a \\1alpha\\,"}, {}}));

}  // namespace
