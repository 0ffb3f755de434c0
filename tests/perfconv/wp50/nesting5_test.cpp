// Hostile nesting: codes whose text goes through the dispatcher again are
// followed only so deep; beyond that they are refused, and a crafted file of
// 100 000 nested codes finishes.

#include <gtest/gtest.h>

#include <algorithm>

#include "wp50/trans5.h"
#include "wp5fixture.h"

using qztest::perfconvBytes;
using qztest::repeated;
using namespace wp5test;

namespace {

long countOf(const std::vector<std::string>& found, const std::string& message)
{
    return std::count(found.begin(), found.end(), message);
}

constexpr int deep = 100000;
const std::string tooDeep = complaint("codes nested too deeply");
// Each code beyond the bound is refused, and so is the closing byte of its
// code, which is an opening byte again.
constexpr long refusals = 2L * (deep - perfconv::maxNesting);

TEST(Wp5Nesting, OneHundredThousandNestedAttributesFinish)
{
    std::string body = repeated(bytes({0xC3, 7, 0xC3}), deep) + "x" + repeated(bytes({0xC4, 7, 0xC4}), deep);
    qztest::Conversion r = perfconvBytes(wp5(body));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(countOf(complaints(r.err), tooDeep), refusals);
    EXPECT_NE(r.output.find('x'), std::string::npos);
}

TEST(Wp5Nesting, OneHundredThousandNestedBoldAttributesFinish)
{
    std::string body = repeated(bytes({0xC3, 12, 0xC3}), deep) + "x" + repeated(bytes({0xC4, 12, 0xC4}), deep);
    qztest::Conversion r = perfconvBytes(wp5(body));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(countOf(complaints(r.err), tooDeep), refusals);
}

TEST(Wp5Nesting, OneHundredThousandNestedCentresFinish)
{
    // Column 0x0202 and skipped bytes 0x02: the refused codes' bytes are
    // ignored codes, apart from the kind byte 0xE0.
    std::string centre = bytes({0xC1, 0xE0, 2, 2, 2, 2, 2, 2, 0xC1});
    qztest::Conversion r = perfconvBytes(wp5(repeated(centre, deep) + "x" + std::string(deep, '\x83')));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(countOf(complaints(r.err), tooDeep), refusals);
    EXPECT_NE(r.output.find('x'), std::string::npos);
}

TEST(Wp5Nesting, OneHundredThousandNestedIndentsFinish)
{
    std::string indent = bytes({0xC2, 1, 2, 2, 2, 2, 2, 2, 15, 1, 0xC2});
    qztest::Conversion r = perfconvBytes(wp5(repeated(indent, deep) + "x"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(countOf(complaints(r.err), tooDeep), refusals);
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
