// Runs of text placed in one go, the reader that hands them out, and the
// buffered stream the rows are written through.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::fills;
using qztest::readBack;
using qztest::repeated;
using qztest::Program;
using qztest::WriterRig;

// Checks that text handled in long pieces gives the same result as text handled byte by byte, from
// input to output. Writer tests place a run and compare the row's bytes, its column and its last
// break point, kept both as a column (whPos) and as a byte offset (whPtr). Reader tests mix the
// calls that take whole pieces with get, unget, peek and skip, which share one position. Stream
// tests push sizes past the buffer and read everything back, also after closing, emptying or
// destroying the stream.
struct RunCase {
    std::string title;
    Program kind;
    int before;        // letters placed on the row first
    std::string text;  // the run
    std::string tail;  // what the run adds to the row
    int pos;
    int whPos;
    size_t whPtr;
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, PlaceLikeCharactersAndBreakableBlanks)
{
    const RunCase& c = GetParam();
    WriterRig rig(c.kind);
    qztest::placeText(rig.w, std::string(static_cast<size_t>(c.before), 'x'));
    // Taken before the run, so that tail holds just what the run added. With no letters before it
    // the row is still empty, and the margin fills then belong to the tail.
    std::string start = rig.w.groupOf(qz::MAIN).base().line;
    // The first character is passed apart from the rest, the way a caller holds it after reading
    // one byte and then taking the text behind it.
    rig.w.placeText(c.text[0], std::string_view(c.text).substr(1));
    const row& base = rig.w.groupOf(qz::MAIN).base();
    EXPECT_EQ(base.line, start + c.tail);
    EXPECT_EQ(base.pos, c.pos);
    EXPECT_EQ(base.whPos, c.whPos);
    EXPECT_EQ(base.whPtr, c.whPtr);
    EXPECT_EQ(rig.w.groupOf(qz::MAIN).NewLine, 0);
}

// Column and byte offset differ because a fill is two bytes but one column. In the first case the
// blank is at column 10 + 2 = 12 and at byte 20 + 2 = 22. With 65 letters before it, the run
// starts at column 75, so its first blank is at column 76 and byte 20 + 65 + 1 = 86.
INSTANTIATE_TEST_SUITE_P(
    Writer, Runs,
    ::testing::Values(
        // The margin is filled first; the blank at column 12 is the break point.
        RunCase{"AtTheMargin", Program::perfconv, 0, "ab cd", fills(10) + "ab cd", 15, 12, 22},
        RunCase{"WithoutBlanks", Program::perfconv, 0, "abc", fills(10) + "abc", 13, 0, 0},
        // Blanks at columns 76, 78 and 80: only the one below 78 is a break.
        RunCase{"AtTheSplitColumn", Program::perfconv, 65, "a b c d", "a b c d", 82, 76, 86},
        RunCase{"PastTheSplitColumn", Program::perfconv, 70, "a b", "a b", 83, 0, 0},
        RunCase{"Starconv", Program::starconv, 0, "ab c", "ab c", 4, 2, 2}),
    [](const auto& info) { return info.param.title; });

// A run whose blanks are another byte (the 6.x word space 0x80) is placed
// with blanks in their place, whatever its length around the sixteen bytes
// taken at a time; the last blank is the break point.
TEST(Runs, BlanksOfAnotherByteArePlacedAsBlanks)
{
    struct Case {
        std::string text;    // '_' for the other byte
        std::string placed;  // the row after the fill
        int lastBlank;       // column of the last blank
    };
    // The first byte is passed separately, so the run behind it is 4, 14, 15, 16 and 33 bytes
    // long: below, at and above sixteen, and past two steps of sixteen.
    const Case cases[] = {
        {"ab_cd", "ab cd", 12},
        {"abcdefghijklmn_", "abcdefghijklmn ", 24},
        {"abcdefg_ijklmnop", "abcdefg ijklmnop", 17},
        {"abcdefghijklmnop_", "abcdefghijklmnop ", 26},
        {"a_cdefghijklmnopqrstuvwxyzABCD_FGH", "a cdefghijklmnopqrstuvwxyzABCD FGH", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriterRig rig;
        std::string text = c.text;
        for (char& ch : text)
            ch = ch == '_' ? '\x80' : ch;
        // The third argument names the byte that counts as a blank in this run. It must come out
        // as a real blank in the row and be recorded as a break point.
        rig.w.placeText(text[0], std::string_view(text).substr(1), '\x80');
        const row& base = rig.w.groupOf(qz::MAIN).base();
        EXPECT_EQ(base.line, fills(10) + c.placed);
        EXPECT_EQ(base.pos, 10 + static_cast<int>(c.placed.size()));
        EXPECT_EQ(base.whPos, c.lastBlank);
    }
}

TEST(Runs, ScriptRowIsPaddedOnce)
{
    WriterRig rig;
    qztest::placeText(rig.w, "abcde");
    rig.w.upRow();
    rig.w.placeText('x', " y");
    const row& up = rig.w.groupOf(qz::MAIN).Rows[4];
    // The base row ended at column 15, so the script row is padded with 15 plain blanks before the
    // x. These are one byte each, unlike fills, so the blank after x has column and offset both
    // 16.
    EXPECT_EQ(up.line, std::string(15, ' ') + "x y");
    EXPECT_EQ(up.pos, 18);
    EXPECT_EQ(up.whPos, 16);
    EXPECT_EQ(up.whPtr, 16u);
}

TEST(ByteReaderText, TakesBlanksAndPrintablesUpToAnyOtherByte)
{
    ByteReader r;
    r.openMemory("abc de\\fg\rh\x7Fi\x80j");
    EXPECT_EQ(r.get(), 'a');
    EXPECT_EQ(r.takeText(), "bc de");
    EXPECT_EQ(r.get(), '\\');
    EXPECT_EQ(r.takeText(), "fg");
    // The carriage return is still next. takeText neither takes nor skips the byte that stops it,
    // so a caller must get() that byte to move on.
    EXPECT_EQ(r.takeText(), "");
    EXPECT_EQ(r.get(), '\r');
    EXPECT_EQ(r.takeText(), "h");
    EXPECT_EQ(r.get(), 0x7F);
    EXPECT_EQ(r.takeText(), "i");
    EXPECT_EQ(r.get(), 0x80);
    EXPECT_EQ(r.takeText(), "j");
    EXPECT_EQ(r.get(), -1);
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteReaderText, StopsAtTheFirstOtherByteWhereverItStands)
{
    // The stop bytes lie just outside the printable range or at its far ends, with the backslash
    // as the one printable byte that stops the text.
    for (char stop : {'\\', '\x1F', '\x7F', '\x80', '\xFF', '\x00'}) {
        // Positions 0 to 17 put the stop byte in each place of the first sixteen bytes and in the
        // first two places after them.
        for (size_t at = 0; at < 18; ++at) {
            std::string bytes = "the quick brown fox jumps";
            bytes[at] = stop;
            ByteReader r;
            r.openMemory(bytes);
            EXPECT_EQ(r.takeText(), bytes.substr(0, at)) << int(stop) << " at " << at;
            // The cast matters for 0xFF: as a signed char it would be -1, the value get() returns
            // at the end of the input.
            EXPECT_EQ(r.get(), static_cast<unsigned char>(stop));
        }
    }
    ByteReader r;
    // Sixteen bytes with no stop byte: the text must end with the input itself.
    r.openMemory("exactly sixteen.");
    EXPECT_EQ(r.takeText(), "exactly sixteen.");
    EXPECT_EQ(r.get(), -1);
}

TEST(ByteReaderText, NothingWhileAByteIsGivenBack)
{
    ByteReader r;
    r.openMemory("ab");
    EXPECT_EQ(r.get(), 'a');
    r.unget('a');
    // A byte given back is held apart from the buffer. Until get() returns it, the calls that hand
    // out pieces of the buffer give nothing and skip does not move, since they would otherwise
    // pass over the held byte and break the order.
    EXPECT_EQ(r.takeText(), "");
    EXPECT_EQ(r.buffered(), "");
    EXPECT_EQ(r.takeUntil('b'), "");
    r.skip(1);
    EXPECT_EQ(r.get(), 'a');
    EXPECT_EQ(r.tell(), 1);
    EXPECT_EQ(r.takeText(), "b");
    EXPECT_EQ(r.tell(), 2);
}

TEST(ByteReaderBuffered, ShowsTheBufferedBytesAndTakesUpToAByte)
{
    ByteReader r;
    // The literal is split because c and d are hex digits and would otherwise be read as part of
    // the \x escape.
    r.openMemory("ab\xD1" "cd");
    EXPECT_EQ(r.buffered(), "ab\xD1" "cd");
    EXPECT_EQ(r.takeUntil('\xD1'), "ab");
    EXPECT_EQ(r.tell(), 2);
    EXPECT_EQ(r.takeUntil('\xD1'), "");
    EXPECT_EQ(r.get(), 0xD1);
    r.skip(1);
    EXPECT_EQ(r.takeUntil('\xD1'), "d");
    // Skipping more than is left stops at the end, here position 5.
    r.skip(5);
    EXPECT_EQ(r.tell(), 5);
    EXPECT_EQ(r.get(), -1);
}

TEST(ByteReaderPeek, ShowsTheNextByteWithoutTakingIt)
{
    ByteReader r;
    r.openMemory("ab");
    EXPECT_EQ(r.peek(), 'a');
    EXPECT_EQ(r.get(), 'a');
    // The byte given back need not be the one that was read: x is shown and returned in place of
    // a.
    r.unget('x');
    EXPECT_EQ(r.peek(), 'x');
    EXPECT_EQ(r.get(), 'x');
    EXPECT_EQ(r.peek(), 'b');
    EXPECT_EQ(r.tell(), 1);
    EXPECT_EQ(r.get(), 'b');
    EXPECT_EQ(r.peek(), -1);
    // Looking past the last byte returns -1 but does not set the end state; a get() that fails
    // does.
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.get(), -1);
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteReaderPeek, ReadsTheNextBlockOfAFile)
{
    qztest::ScratchDir dir;
    std::string bytes(65536, 'a');
    bytes += "bc";
    qztest::writeFile(dir.path() / "doc", bytes);
    ByteReader r;
    ASSERT_TRUE(r.open((dir.path() / "doc").string()));
    EXPECT_EQ(r.peek(), 'a');
    // The whole run comes back from one call. The peek after it has to fetch more of the file, yet
    // tell() stays at 65536 because nothing was taken.
    EXPECT_EQ(r.takeWhile([](unsigned char b) { return b == 'a'; }).size(), 65536u);
    EXPECT_EQ(r.peek(), 'b');
    EXPECT_EQ(r.tell(), 65536);
    EXPECT_EQ(r.get(), 'b');
    EXPECT_EQ(r.get(), 'c');
    EXPECT_EQ(r.peek(), -1);
}

TEST(BufferedStream, AppendsAnotherStreamWholeBehindWhatItHolds)
{
    // Sizes about the stream's 64 KiB blocks, behind an odd number of bytes.
    for (size_t size : {size_t{0}, size_t{5}, size_t{65533}, size_t{65536}, size_t{2 * 65536 + 7}}) {
        TextStream from, to;
        ASSERT_TRUE(from.createAnonymous());
        ASSERT_TRUE(to.createAnonymous());
        std::string text;
        for (size_t i = 0; i < size; ++i)
            text += static_cast<char>('a' + i % 26);
        // Neither stream is flushed before the append, so bytes still held in memory must be
        // carried over too. With three bytes already in the target, 65533 more make exactly 65536.
        from.putRaw(text);
        to.putRaw("abc");
        EXPECT_TRUE(to.appendWhole(from)) << size;
        to.putRaw("z");
        EXPECT_EQ(readBack(to), "abc" + text + "z") << size;
        EXPECT_TRUE(to.close());
    }
}

TEST(BufferedStream, KeepsOrderAcrossManyBuffersOfText)
{
    TextStream s;
    ASSERT_TRUE(s.createAnonymous());
    // Each round gives 8 bytes, as putText turns its line feed into CR LF: 400000 bytes in all,
    // several buffers full. The 300000 bytes put afterwards are larger than a whole buffer by
    // themselves.
    for (int i = 0; i < 50000; ++i) {
        s.putRaw("\\+");
        s.putText("a\nb");
        s.putLineEnd();
    }
    std::string big(300000, 'z');
    s.putRaw(big);
    EXPECT_EQ(readBack(s), repeated("\\+a\r\nb\r\n", 50000) + big);
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(s.close());
}

TEST(BufferedStream, WritesOutWhatItHoldsWhenItGoesAwayUnclosed)
{
    qztest::ScratchDir dir;
    {
        qz::TempFolder folder;
        // Declared after the folder, so it is destroyed first and writes out its text while the
        // folder object still exists.
        TextStream s;
        ASSERT_TRUE(s.adopt(folder.replace("t.TMP")));
        s.putText("left\n");
    }
    EXPECT_EQ(qztest::readFile(dir.path() / "t.TMP"), "left\r\n");
}

// A header that replaces the one before it empties its stream in place:
// what the stream held, gathered or already in the file, is gone.
TEST(BufferedStream, EmptyingStartsItAgain)
{
    qztest::ScratchDir dir;
    // Three bytes are still gathered in memory when the stream is emptied; 200001 are more than
    // its blocks hold, so part is already in the file.
    for (size_t oldSize : {size_t{3}, size_t{200001}}) {
        qz::TempFolder folder;
        TextStream s;
        ASSERT_TRUE(s.adopt(folder.replace("t.TMP")));
        s.putRaw(std::string(oldSize, 'o'));
        ASSERT_TRUE(s.empty());
        s.putRaw("new");
        EXPECT_EQ(readBack(s), "new") << oldSize;
        EXPECT_TRUE(s.close());
        // The file must also have been cut short, or old bytes would follow the new three.
        EXPECT_EQ(qztest::readFile(dir.path() / "t.TMP"), "new") << oldSize;
    }
}
