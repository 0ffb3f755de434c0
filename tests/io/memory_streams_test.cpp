// The streams that keep their bytes in memory: a reader over bytes the
// caller keeps, with its deadline, and a text stream that writes no file.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

using namespace qz;
using qztest::repeated;

namespace {

// Bytes that differ at every offset of a few blocks, so that a byte read
// from the wrong place shows.
std::string countingBytes(size_t n)
{
    // The factor 7 alone would repeat every 256 bytes; adding i / 251 shifts each repeat. Offset 0
    // holds 0, offset 256 holds 1 and offset 4096 holds 16, so blocks swapped or read twice do not
    // compare equal.
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

}  // namespace

TEST(MemoryReader, ReadsTheViewWholeAcrossItsBlocks)
{
    // Declared before the reader, so the bytes outlive the view taken of them.
    const std::string bytes = countingBytes(20000);
    ByteReader r;
    r.openView(bytes);
    std::string got;
    // get() returns bytes as 0 to 255 and -1 at the end, so a 0xFF byte does not stop the loop.
    for (int b = r.get(); b >= 0; b = r.get())
        got += static_cast<char>(b);
    EXPECT_EQ(got, bytes);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    EXPECT_FALSE(r.expired());
}

TEST(MemoryReader, SeeksAndReadsAheadAnywhere)
{
    const std::string bytes = countingBytes(20000);
    ByteReader r;
    r.openView(bytes);
    r.seek(12345);
    EXPECT_EQ(r.tell(), 12345);
    EXPECT_EQ(r.get(), static_cast<unsigned char>(bytes[12345]));
    char ahead[6] = {};
    // Six bytes are asked for but 20000 - 19997 = 3 are left, so a short count is the expected
    // answer. The get() after it must return offset 12346: reading ahead leaves the position
    // alone.
    ASSERT_EQ(r.readAt(19997, ahead, sizeof ahead), 3u);
    EXPECT_EQ(std::string(ahead, 3), bytes.substr(19997));
    EXPECT_EQ(r.get(), static_cast<unsigned char>(bytes[12346]));
    r.seek(3);
    EXPECT_EQ(r.get(), static_cast<unsigned char>(bytes[3]));
    // Seeking beyond the 20000 bytes is allowed; the next read reports the end.
    r.seek(30000);
    EXPECT_EQ(r.get(), -1);
}

TEST(MemoryReader, EndsAtThePassedDeadline)
{
    const std::string bytes = countingBytes(100);
    ByteReader r;
    r.openView(bytes);
    // The deadline is already one second past, so not even the first byte is given. To a reading
    // loop this looks like the end of the data, and expired() is what tells the two apart.
    r.setDeadline(std::chrono::steady_clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(r.get(), -1);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(r.expired());
}

TEST(MemoryText, KeepsWhatIsWrittenWithCrLf)
{
    TextStream s;
    ASSERT_TRUE(s.createMemory());
    // putText turns the newline inside the text into CR LF; putLineEnd closes the last line, which
    // has none.
    s.putText("one\ntwo");
    s.putLineEnd();
    EXPECT_TRUE(s.close());
    EXPECT_EQ(s.takeMemory(), "one\r\ntwo\r\n");
}

TEST(MemoryText, ReadsBackMoreThanItsBuffer)
{
    const std::string text = repeated("a line of text\r\n", 10000);
    TextStream s;
    ASSERT_TRUE(s.createMemory());
    // putRaw takes the 160000 bytes as they are, since their line ends are CR LF already.
    s.putRaw(text);
    EXPECT_EQ(qztest::readBack(s), text);
}

TEST(MemoryText, AppendedStreamHandsItsBytesOver)
{
    const std::string big = repeated("main text\n", 10000);
    const std::string bigOut = repeated("main text\r\n", 10000);
    // The result must be the destination's text followed by the source's, whichever of the two is
    // larger.
    for (bool destLarger : {false, true}) {
        SCOPED_TRACE(destLarger ? "into the larger stream" : "into the smaller stream");
        TextStream out, src;
        ASSERT_TRUE(out.createMemory());
        ASSERT_TRUE(src.createMemory());
        out.putText(destLarger ? big : "head\n");
        src.putText(destLarger ? "tail\n" : big);
        ASSERT_TRUE(out.appendWhole(src));
        EXPECT_EQ(out.takeMemory(), destLarger ? bigOut + "tail\r\n" : "head\r\n" + bigOut);
        // The source is left empty by the append, so its text cannot be taken a second time.
        EXPECT_EQ(src.takeMemory(), "");
    }
}

TEST(MemoryText, ReservedRoomChangesNothingWritten)
{
    TextStream s;
    ASSERT_TRUE(s.createMemory());
    // Room for a megabyte is set aside, but the length stays that of the text written: three bytes
    // come back.
    s.reserveMemory(1 << 20);
    s.putText("x\n");
    EXPECT_EQ(s.takeMemory(), "x\r\n");
}
