// 6.x text kept in prefix packets: footnotes and endnotes, headers and
// footers, comments, boxes and the document summary; and prefixes and
// packet references that do not hold.

#include <gtest/gtest.h>

#include "tests/perfconv/wp60/wp6fixture.h"

using namespace wp6test;
using qztest::blanks;
using qztest::crlfLines;
using qztest::fills;
using qztest::noteLines;
using qztest::perfHeader;
using qztest::separatorLines;

namespace {

// The number WordPerfect shows for a note: display on, the digits, off.
std::string shownNumber(int sub) { return group(0xDA, sub) + "1" + group(0xDA, sub + 1); }

// The group 0xD7 names the packet that holds the note's text. The digit in front of the closing
// group must not reach the output, since the converted note gets an identifier of its own.
std::string footnote(int pid) { return group(0xD7, 0x00, "", {pid}) + shownNumber(0x0E) + group(0xD7, 0x01); }
std::string endnote(int pid) { return group(0xD7, 0x02, "", {pid}) + shownNumber(0x10) + group(0xD7, 0x03); }

// The main text after a note: the raised mark after "Text", then x.
std::string mainAfterNote() { return crlfLines({"\\+" + blanks(14) + "\\F!", fills(10) + "Text\\ x", "\\="}); }

TEST(Wp6Notes, FootnoteAndEndnoteTextComesFromTheirPackets)
{
    // Both kinds must give the same output. The packet's text starts with a shown number too, and
    // only "Hi" may come out of it, so the number is dropped inside the note as well.
    for (const std::string& note : {footnote(1), endnote(1)}) {
        qztest::Conversion r = qztest::perfconvBytes(
            wp6("Text" + note + "x", {subDocument(shownNumber(0x0E) + text("Hi"))}));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.output, perfHeader + noteLines('!', "Hi") + separatorLines() + mainAfterNote());
        EXPECT_EQ(complaints(r.err), std::vector<std::string>{});
    }
}

TEST(Wp6Notes, EachNoteTakesTheNextIdentifier)
{
    // Identifiers run in character order, '!' (0x21) and then '"' (0x22). On the raised row the
    // first mark stands above column 14, behind 10 columns of margin and the 4 of "Text"; the
    // blank after it stands above the x.
    qztest::Conversion r = qztest::perfconvBytes(
        wp6("Text" + footnote(1) + "x" + footnote(2), {subDocument("Hi"), subDocument("Yo")}));
    EXPECT_EQ(r.output, perfHeader + noteLines('!', "Hi") + noteLines('"', "Yo") + separatorLines() +
                            crlfLines({"\\+" + blanks(14) + "\\F! \\F\"", fills(10) + "Text\\ x", "\\="}));
}

struct HdFtCase6 {
    const char* title;
    std::string area;
    std::string head;  // the header group's lines; empty when it is not used
    std::string main;
};

void PrintTo(const HdFtCase6& c, std::ostream* os) { *os << c.title; }

class Wp6HeadersFooters : public ::testing::TestWithParam<HdFtCase6> {};

TEST_P(Wp6HeadersFooters, WriteTheHeaderGroupWorkedOutByHand)
{
    const HdFtCase6& c = GetParam();
    qztest::Conversion r = qztest::perfconvBytes(wp6(c.area, {subDocument("Hi")}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, perfHeader + c.head + c.main);
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{});
}

// `sub` picks the kind (0 and 1 for headers A and B, 2 for footer A, 4 for a watermark). The one
// data byte says where it prints: 0 nowhere, 1 odd pages, 2 even pages, 3 every page.
std::string hdFt(int sub, int occurrence) { return group(0xD6, sub, bytes({occurrence}), {1}); }
const std::string pageOneLines = crlfLines({"\\+", fills(10) + "\x0C\\,", "\\+", ""});

// In the cases on page one the group's name ends in D, or in E for even pages; after a hard page
// end the page digit takes that place. Switching off still writes a group, with an empty line,
// while the dropped kinds write none.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6HeadersFooters,
    ::testing::Values(
        HdFtCase6{"header A on every page", "a" + hdFt(0, 3) + "b", crlfLines({"\\HD", "\\+", fills(10) + "Hi", "\\="}),
                  crlfLines({"\\+", fills(10) + "ab", "\\="})},
        HdFtCase6{"footer A on odd pages", hdFt(2, 1), crlfLines({"\\FD", "\\+", fills(10) + "Hi", "\\="}),
                  crlfLines({"\\="})},
        HdFtCase6{"footer A on even pages", hdFt(2, 2), crlfLines({"\\FE", "\\+", fills(10) + "Hi", "\\="}),
                  crlfLines({"\\="})},
        HdFtCase6{"on page two the digit", "\xC7" + hdFt(0, 3), crlfLines({"\\H2", "\\+", fills(10) + "Hi", "\\="}),
                  pageOneLines + crlfLines({"\\="})},
        HdFtCase6{"switched off: one empty line", hdFt(0, 0), crlfLines({"\\HD", "\\+", "", "\\="}), crlfLines({"\\="})},
        HdFtCase6{"header B is dropped", hdFt(1, 3), "", crlfLines({"\\="})},
        HdFtCase6{"a watermark is dropped", hdFt(4, 3), "", crlfLines({"\\="})}));

// A summary field: its size, tag, kind, two bytes not used, then the value.
std::string summaryField(int tag, int kind, std::string_view value)
{
    // Each character takes a word, and a zero word ends the value. The cast keeps bytes from 0x80
    // up from turning negative where char is signed.
    std::string v;
    for (char c : value)
        v += word(static_cast<unsigned char>(c));
    v += word(0);
    // The size counts the four words in front of the value, itself included: "Kafka" with its end
    // word is 12 bytes, so the field says 20.
    return word(static_cast<int>(v.size()) + 8) + word(tag) + word(kind) + word(0) + v;
}

TEST(Wp6Summary, TextFieldsComeFirstWithTheSOption)
{
    // The middle field is of kind 4, not text like the other two, and must leave no trace in the
    // output, not even an empty line.
    Packet summary{0x12, summaryField(0x11, 1, "Kafka") + summaryField(0x0E, 4, "\x07\x08") +
                             summaryField(0x01, 2, "bug story")};
    std::string document = wp6("ab", {summary});
    qztest::Conversion with = qztest::perfconvBytes(document, {"-s"});
    EXPECT_EQ(with.output, doc({"\\+", F10("Kafka "), "\\+", F10("bug story "), "\\+", fills(10), "\\+", F10("ab")}));
    qztest::Conversion without = qztest::perfconvBytes(document);
    EXPECT_EQ(without.output, doc({"\\+", F10("ab")}));
}

TEST(Wp6Summary, CommentsWithTheSOptionAndBoxesAlways)
{
    std::string comment = group(0xD4, 0x1D, "", {1});
    std::string box = group(0xDF, 0x01, "", {2});
    std::string document = wp6("a" + comment + "b" + box + "c", {subDocument("Hi"), subDocument("Yo")});
    qztest::Conversion with = qztest::perfconvBytes(document, {"-s"});
    // The comment breaks into the main text where it stands, so "b" starts a new line after it.
    // Without the option "a" and "b" stay together, while the box still ends its line.
    EXPECT_EQ(with.output, doc({"\\+", F10("aHi "), "\\+", fills(10), "\\+", F10("bYo "), "\\+", F10("c")}));
    qztest::Conversion without = qztest::perfconvBytes(document);
    EXPECT_EQ(without.output, doc({"\\+", F10("abYo "), "\\+", F10("c")}));
}

struct DamageCase {
    const char* title;
    std::string document;
    std::vector<std::string> complaints;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.title; }

class Wp6Damage : public ::testing::TestWithParam<DamageCase> {};

// Whatever is damaged, the conversion finishes and the text of the
// document area outside the damage is kept.
TEST_P(Wp6Damage, IsSaidAndTheTextKept)
{
    const DamageCase& c = GetParam();
    qztest::Conversion r = qztest::perfconvBytes(c.document);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("Text"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("end"), std::string::npos) << r.output;
    EXPECT_EQ(complaints(r.err), c.complaints);
}

std::string withBytes(std::string document, size_t at, std::initializer_list<int> values)
{
    // The new bytes take the place of as many old ones, so the other offsets in the file still
    // hold.
    document.replace(at, values.size(), bytes(values));
    return document;
}

const std::string notInFile = complaint("a WordPerfect 6 code refers to text that is not in the file");
const std::string again = complaint("a WordPerfect 6 code refers again to text converted already");
const std::string noteArea = "Text" + footnote(1) + "x" + footnote(1) + "end";
// The descriptor of packet 1 lies at 30: flags, type, use, hide, size (at
// 36), offset (at 40); its data at 44.
constexpr size_t firstSize = 36;
// Head 16, index header 14 and one descriptor 14 make 44. This holds for a file with one packet
// only; a second descriptor would move the data to 58.
constexpr size_t firstData = 44;

// A complaint is expected once even where both notes of `noteArea` run into it. Of the patched
// places, 14 is the head's pointer to the index, 18 the index's count, `firstData` the packet's
// count of blocks, and `firstData` + 6 the block's size, behind that count and four zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Wp6, Wp6Damage,
    ::testing::Values(
        DamageCase{"a packet id with no descriptor", wp6("Text" + footnote(9) + footnote(0) + "end"), {notInFile}},
        DamageCase{"a packet of another type", wp6(noteArea, {Packet{0x25, "xx"}}), {notInFile}},
        DamageCase{"a packet past the end of the file",
                   withBytes(wp6(noteArea, {subDocument("Hi")}), firstSize, {0xFF, 0xFF, 0, 0}), {notInFile}},
        DamageCase{"a packet referred to twice is converted once", wp6(noteArea, {subDocument("Hi")}), {again}},
        DamageCase{"a note that refers to itself", wp6("Text" + footnote(1) + "end", {subDocument("a" + footnote(1))}),
                   {again}},
        DamageCase{"a block table larger than its packet",
                   withBytes(wp6(noteArea, {subDocument("Hi")}), firstData, {0xFF, 0xFF}),
                   {complaint("damaged WordPerfect 6 packet: its text does not fit in it")}},
        DamageCase{"a block larger than its packet",
                   withBytes(wp6(noteArea, {subDocument("Hi")}), firstData + 6, {0xFF, 0, 0, 0}),
                   {complaint("damaged WordPerfect 6 packet: its text does not fit in it")}},
        DamageCase{"an index past the end of the file", withBytes(wp6(text("Text end")), 14, {0xFF, 0x7F}),
                   {complaint("damaged WordPerfect 6 prefix: no packet index")}},
        DamageCase{"an index that counts more packets than the file holds",
                   withBytes(wp6("Text" + footnote(3) + "end", {subDocument("Hi")}), 18, {0xFF, 0xFF}),
                   {complaint("damaged WordPerfect 6 prefix: the packet index is cut short"), notInFile}}));

}  // namespace
