// The loops over text place a run of text in one go; every byte value, at
// the start of a run, inside it and after it, must leave the rows, the
// streams and the complaints as placing the input byte by byte does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/rows.h"
#include "tests/perfconv/wp42/rig4.h"
#include "perfconv/wp42/trans4.h"
#include "perfconv/wp50/trans5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

namespace {

// Inputs that put byte b where a run starts, inside a run, after a blank and
// near the split column.
std::vector<std::string> contexts(char b)
{
    std::string x(1, b);
    return {x + "bc de", "a" + x + "c d", "xy " + x + " z", std::string(70, 'a') + " b" + x + "c d e f g h i"};
}

struct Outcome {
    std::string rows;
    std::string complaints;
};

template <typename Step>
Outcome run4(const std::string& input, Step step)
{
    qztest::Rig4 rig;
    rig.s.inFile.openMemory(input);
    for (;;) {
        int16_t c = rig.s.nextchar();
        if (rig.s.atEnd())
            break;
        step(rig.s, c);
    }
    return {qztest::rowState(rig.s.w), rig.complaints()};
}

template <typename Step>
Outcome run5(const std::string& input, Step step)
{
    wp5test::Wp5Rig rig(input);
    for (int16_t c = rig.s.nextchar(); c != 0; c = rig.s.nextchar())
        step(rig.s, c);
    return {qztest::rowState(rig.s.w), rig.err.str()};
}

}  // namespace

TEST(FastPath, Wp42RunsPlaceEveryByteAsTheByteByBytePath)
{
    for (int v = 0; v < 256; ++v) {
        for (const std::string& input : contexts(static_cast<char>(v))) {
            Outcome slow = run4(input, perfconv::translate4);
            Outcome fast = run4(input, perfconv::translate4Run);
            EXPECT_EQ(fast.rows, slow.rows) << "byte " << v;
            EXPECT_EQ(fast.complaints, slow.complaints) << "byte " << v;
        }
    }
}

TEST(FastPath, Wp50RunsPlaceEveryByteAsTheByteByBytePath)
{
    for (int v = 0; v < 256; ++v) {
        for (const std::string& input : contexts(static_cast<char>(v))) {
            // After an extended character too, whose font the run switches back from.
            for (const std::string& lead : {std::string(), qztest::bytes({0xC0, 0x41, 0x01, 0xC0})}) {
                Outcome slow = run5(lead + input, perfconv::translate5);
                Outcome fast = run5(lead + input, perfconv::translate5Run);
                EXPECT_EQ(fast.rows, slow.rows) << "byte " << v;
                EXPECT_EQ(fast.complaints, slow.complaints) << "byte " << v;
            }
        }
    }
}
