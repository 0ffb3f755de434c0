// The plain reading loop and the word path place a run of text bytes in one
// go; every byte value, at the start of a run, inside it and after it, must
// leave the rows, the streams and the messages as placing the bytes one by
// one does. Below, runs led by a byte with bit 7, worked out by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "starconv/wstrans.h"
#include "tests/starconv/starconv_fixture.h"
#include "tests/support/rows.h"

using qztest::crlfLines;
using startest::header;

namespace {

std::vector<std::string> contexts(char b)
{
    std::string x(1, b);
    return {" " + x + "bc de", " a" + x + "c d", " xy " + x + " z", " " + std::string(80, 'a') + x + "c d"};
}

struct Outcome {
    std::string rows;
    std::string messages;
};

// A starconv run on in-memory input, up to its merge.
struct Rig {
    Rig() : s({err, out, qz::TempPlace::anonymous})
    {
        starconv::ws_initVars(s);
        starconv::ws_openTemps(s);
    }
    Outcome outcome() { return {qztest::rowState(s.w), err.str()}; }

    std::ostringstream err, out;
    starconv::Starconv s;
};

// The plain reading loop with one step per byte read.
template <typename Step>
Outcome plain(const std::string& input, Step step)
{
    Rig rig;
    starconv::Starconv& s = rig.s;
    s.inFile.openMemory(input);
    starconv::firstline_control(s);
    for (;;) {
        int16_t c = s.nextChar();
        if (s.atEnd() || c == starconv::EOFMARK)
            break;
        if (c != -1)
            step(s, c);
    }
    return rig.outcome();
}

// The word path over one word, without macros: process_buffer, or each
// byte through wstranslate.
Outcome word(const std::string& w, bool fast)
{
    Rig rig;
    starconv::Starconv& s = rig.s;
    s.Trickset = 1;
    s.word = w;
    starconv::low_bit_string(s.word);
    s.STRINGBUFFER = 0;
    if (fast) {
        starconv::process_buffer(s);
    } else {
        s.inWord = true;
        for (; s.STRINGBUFFER < s.word.size(); ++s.STRINGBUFFER)
            starconv::wstranslate(s, static_cast<int8_t>(s.word[s.STRINGBUFFER]));
        s.inWord = false;
    }
    return rig.outcome();
}

}  // namespace

TEST(StarconvFastPath, PlainRunsPlaceEveryByteAsTheByteByBytePath)
{
    for (int v = 0; v < 256; ++v) {
        for (const std::string& input : contexts(static_cast<char>(v))) {
            Outcome slow = plain(input, starconv::wstranslate);
            Outcome fast = plain(input, starconv::translateWithText);
            EXPECT_EQ(fast.rows, slow.rows) << "byte " << v;
            EXPECT_EQ(fast.messages, slow.messages) << "byte " << v;
        }
    }
}

TEST(StarconvFastPath, WordRunsPlaceEveryByteAsTheByteByBytePath)
{
    for (int v = 0; v < 256; ++v) {
        std::string x(1, static_cast<char>(v));
        for (const std::string& w : {x + "bc", "a" + x + "c", "ab" + x}) {
            Outcome slow = word(w, false);
            Outcome fast = word(w, true);
            EXPECT_EQ(fast.rows, slow.rows) << "byte " << v;
            EXPECT_EQ(fast.messages, slow.messages) << "byte " << v;
        }
    }
}

struct LeadCase {
    const char* title;
    std::string document;
    std::string base;  // the base row written
};

TEST(StarconvFastPath, RunLedByAByteWithBit7)
{
    for (const LeadCase& c : {
             LeadCase{"FlaggedLetterAfterACode", " \x02\xE1" "bc d\x02", " \\4abc d\\1"},
             LeadCase{"FlaggedBlankAfterACode", " x\x02\xA0" "y", " x\\4 y"},
             LeadCase{"FlaggedLettersOnly", " \x02\xE1\xE2\xE3", " \\4abc"},
             LeadCase{"FlaggedBackslashLeadsNoRun", " \x02\xDC" "b", " \\4\\\\b"},
             LeadCase{"FlaggedLetterStartsTheDocument", "\xE1" "bc", "abc"},
         }) {
        auto run = startest::convert(c.document);
        EXPECT_EQ(run.output, header() + crlfLines({"\\+", c.base, "\\="})) << c.title;
    }
}

TEST(StarconvFastPath, TrickWordLedByAByteWithBit7)
{
    // Each word is read whole and its flagged letters lose bit 7; none
    // begins the macro zz, so they go through the character path.
    auto run = startest::convertTrick(" \xE1" "bc x\xE2", "zz 7 a");
    EXPECT_EQ(run.output, header() + crlfLines({"\\+", " abc xb", "\\="}));
}
