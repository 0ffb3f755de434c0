// Variable-length codes whose stored length stands confirmed by the copies
// of the length, the subfunction and the code byte at its end are taken by
// that length. Where nothing confirms the length, an unrecognized definition
// is dispatched byte by byte after its subfunction, and the text of a header
// or note ends at the first byte equal to the length's low byte.

#include <gtest/gtest.h>

#include <vector>

#include "tests/perfconv/wp50/codes5_fixture.h"

namespace qztest {
namespace {

using wp5test::complaint;
using wp5test::doc;

// The head of a header A code up to its text, with the given length bytes
// and occurrence byte.
std::string headerHead(int low, int high, int occurrence)
{
    return bytes({0xD5, 0, low, high}) + std::string(7, '\0') + static_cast<char>(occurrence) + std::string(10, '\0');
}

// The head of a footnote up to its text, with the given length bytes.
std::string noteHead(int low, int high) { return bytes({0xD6, 0, low, high, 1, 0, 0x8D}); }

std::string headerGroup(std::string_view text) { return crlfLines({"\\HD", "\\+", fills(10) + std::string(text), "\\="}); }

// The main text "a", a note's reference mark after it, and the rest.
std::string markedMain(std::string_view rest)
{
    return crlfLines({"\\+" + blanks(11) + "\\F!", fills(10) + "a" + std::string(rest), "\\="});
}

struct StoredLengthCase {
    const char* name;
    std::string area;
    std::string expected;  // the whole output document
    std::vector<std::string> messages;
};

void PrintTo(const StoredLengthCase& k, std::ostream* os) { *os << k.name; }

class WP5StoredLength : public ::testing::TestWithParam<StoredLengthCase> {};

TEST_P(WP5StoredLength, IsTrustedOnlyWhenTheCodeConfirmsIt)
{
    const StoredLengthCase& k = GetParam();
    Conversion c = perfconvBytes(wp5(k.area));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.output, k.expected);
    EXPECT_EQ(wp5test::complaints(c.err), k.messages);
}

const std::string definition = complaint("Unrecognized WordPerfect definition code");

// 26 bytes of note text make the note's length 33, a '!'.
const std::string noteText33 = "Wait! All of this is kept.";

INSTANTIATE_TEST_SUITE_P(
    Codes, WP5StoredLength,
    ::testing::Values(
        // Length 7, and a 0x07 among the data: the whole code is skipped.
        StoredLengthCase{"DefinitionWhole", "a" + varCode(0xD2, 9, bytes({'x', 7, 'y'})) + "b",
                         doc({"\\+", fills(10) + "ab"}), {definition}},
        // The length would be 0x7978 ("xy"): nothing confirms it, and the
        // bytes after the subfunction are text, the low byte 'x' too.
        StoredLengthCase{"DefinitionUnconfirmed", "a" + bytes({0xD2, 9}) + "xyx\n",
                         doc({"\\+", fills(10) + "axyx\\,"}), {definition}},
        // Length 0x120 reaches past the end: 0x20 is a blank, 0x01 an
        // unanticipated code.
        StoredLengthCase{"DefinitionPastTheEnd", "a" + bytes({0xD2, 9, 0x20, 0x01}) + "xy",
                         doc({"\\+", fills(10) + "a xy"}), {definition, complaint("unanticipated code: \x01")}},
        // 29 bytes of data make the length 33: the '!' of the text is text.
        StoredLengthCase{"HeaderWhole", "a" + hdFt(0, 1, "Hi there! x") + "z",
                         perfHeader + headerGroup("Hi there! x") + crlfLines({"\\+", fills(10) + "az", "\\="}), {}},
        // Length 33 ends where the file does: the text ends at its '!', and
        // the code at the next 0xD5.
        StoredLengthCase{"HeaderUnconfirmed", "a" + headerHead('!', 0, 1) + "Hi! there\xD5" "z",
                         perfHeader + headerGroup("Hi") + crlfLines({"\\+", fills(10) + "az", "\\="}), {}},
        // Length 40 points into the main text after the code.
        StoredLengthCase{"HeaderLengthIntoTheText", "a" + headerHead('(', 0, 1) + "Hi(\xD5" "main text after it",
                         perfHeader + headerGroup("Hi") + crlfLines({"\\+", fills(10) + "amain text after it", "\\="}),
                         {}},
        StoredLengthCase{"HeaderPastTheEnd", "a" + headerHead(0xFF, 0x7F, 1) + "Hi",
                         perfHeader + headerGroup("Hi") + crlfLines({"\\+", fills(10) + "a", "\\="}), {}},
        StoredLengthCase{"NoteWhole", "a" + note(noteText33) + "z",
                         perfHeader + noteLines('!', noteText33) + separatorLines() + markedMain("\\ z"), {}},
        // Length 33 ends where the file does: the text ends at its '!', and
        // the three bytes after it are dropped.
        StoredLengthCase{"NoteUnconfirmed", "a" + noteHead('!', 0) + "Hi!" + bytes({0, 0, 0xD6}) + "z",
                         perfHeader + noteLines('!', "Hi") + separatorLines() + markedMain("\\ z"), {}},
        // Length 16 points into the main text after the code.
        StoredLengthCase{"NoteLengthIntoTheText", "a" + noteHead(0x10, 0) + "Hi" + bytes({0x10, 0, 0, 0xD6}) + "main",
                         perfHeader + noteLines('!', "Hi") + separatorLines() + markedMain("\\ main"), {}},
        StoredLengthCase{"NotePastTheEnd", "a" + noteHead(0xFF, 0x7F) + "Hi",
                         perfHeader + noteLines('!', "Hi") + separatorLines() + markedMain(""), {}}),
    [](const ::testing::TestParamInfo<StoredLengthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qztest
