// Hostile nesting: codes whose text goes through the dispatcher again are
// followed only so deep; beyond that they are refused, and a crafted file of
// 100 000 nested codes finishes.

#include <gtest/gtest.h>

#include <algorithm>

#include "perfconv/wp50/trans5.h"
#include "tests/perfconv/wp50/wp5fixture.h"

using qztest::perfconvBytes;
using qztest::repeated;
using namespace wp5test;

namespace {

long countOf(const std::vector<std::string>& found, const std::string& message)
{
    return std::count(found.begin(), found.end(), message);
}

constexpr int deep = 100000;
// A nest whose complaints all fit under the limit of those shown, so that
// every refusal can be counted.
constexpr int countedDeep = perfconv::maxNesting + 100;
const std::string tooDeep = complaint("codes nested too deeply");

// Each code beyond the bound is refused, and so is the closing byte of its
// code, which is an opening byte again.
void expectRefusals(const std::string& err, int depth)
{
    EXPECT_EQ(countOf(complaints(err), tooDeep), 2L * (depth - perfconv::maxNesting));
}

// Nests made by a function of their depth: the deep one finishes with its
// text, the counted one shows every refusal.
template <typename Nest>
void expectNestFinishes(Nest nest, bool textArrives)
{
    qztest::Conversion r = perfconvBytes(wp5(nest(deep)));
    EXPECT_EQ(r.status, 0);
    if (textArrives) {
        EXPECT_NE(r.output.find('x'), std::string::npos);
    }
    expectRefusals(perfconvBytes(wp5(nest(countedDeep))).err, countedDeep);
}

TEST(Wp5Nesting, OneHundredThousandNestedAttributesFinish)
{
    expectNestFinishes(
        [](int n) { return repeated(bytes({0xC3, 7, 0xC3}), n) + "x" + repeated(bytes({0xC4, 7, 0xC4}), n); }, true);
}

TEST(Wp5Nesting, OneHundredThousandNestedBoldAttributesFinish)
{
    expectNestFinishes(
        [](int n) { return repeated(bytes({0xC3, 12, 0xC3}), n) + "x" + repeated(bytes({0xC4, 12, 0xC4}), n); }, false);
}

TEST(Wp5Nesting, OneHundredThousandNestedCentresFinish)
{
    // Column 0x0202 and skipped bytes 0x02: the refused codes' bytes are
    // ignored codes, apart from the kind byte 0xE0.
    const std::string centre = bytes({0xC1, 0xE0, 2, 2, 2, 2, 2, 2, 0xC1});
    expectNestFinishes([&](int n) { return repeated(centre, n) + "x" + std::string(n, '\x83'); }, true);
}

TEST(Wp5Nesting, OneHundredThousandNestedIndentsFinish)
{
    const std::string indent = bytes({0xC2, 1, 2, 2, 2, 2, 2, 2, 15, 1, 0xC2});
    expectNestFinishes([&](int n) { return repeated(indent, n) + "x"; }, false);
}

TEST(Wp5Nesting, ARefusedCodeDropsItsOpeningByteOnly)
{
    Wp5Rig rig("\x0C\xC3" "a");
    rig.s.shared.nesting = perfconv::maxNesting;
    perfconv::translate5(rig.s, static_cast<int16_t>(static_cast<int8_t>(0xC3)));
    EXPECT_EQ(complaints(rig.err.str()), std::vector<std::string>{tooDeep});
    EXPECT_EQ(rig.s.nextchar(), 0x0C);
    EXPECT_EQ(rig.s.shared.nesting, perfconv::maxNesting);
}

TEST(Wp5Nesting, LevelsAreGivenBackWhenTheirCodesEnd)
{
    Wp5Rig rig(bytes({0xC3, 12, 0xC3, 0xC3, 14, 0xC3}) + "y" + bytes({0xC4, 14, 0xC4}) + "z" + bytes({0xC4, 12, 0xC4}));
    rig.run();
    EXPECT_EQ(rig.s.shared.nesting, 0);
}

}  // namespace
