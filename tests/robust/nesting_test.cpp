// Text-carrying codes nested a hundred thousand deep: each document converts
// quickly, with exit status 0, and the text at the bottom of the nest
// arrives in the output.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

using qztest::perfconvBytes;
using qztest::repeated;
using qztest::wp5Prefix;

constexpr int deep = 100000;

enum class Version { wp42, wp50 };

struct NestCase {
    const char* name;
    Version version;
    std::string open;
    std::string close;
};

class Nested : public ::testing::TestWithParam<NestCase> {};

TEST_P(Nested, HundredThousandLevelsConvert)
{
    const NestCase& c = GetParam();
    std::string body = repeated(c.open, deep) + "Marker" + repeated(c.close, deep) + "\n";
    auto out = perfconvBytes(c.version == Version::wp50 ? wp5Prefix() + body : body);
    EXPECT_EQ(out.status, 0);
    EXPECT_NE(out.output.find("Marker"), std::string::npos);
    EXPECT_TRUE(out.output.ends_with("\\=\r\n"));
}

// Operands hold no 0x00 byte: past the nesting bound a refused code's
// operands are dispatched as text, where 0x00 would end the document.
INSTANTIATE_TEST_SUITE_P(
    Perfconv, Nested,
    ::testing::Values(
        NestCase{"centre42", Version::wp42, "\xC3\x01\x01\x0F\xC3", "\x83"},
        NestCase{"flushRight42", Version::wp42, "\xC4\x01\x01\x0F\xC4", "\x84"},
        NestCase{"bold50", Version::wp50, "\xC3\x0C\xC3", "\xC4\x0C\xC4"},
        NestCase{"underline50", Version::wp50, "\xC3\x0E\xC3", "\xC4\x0E\xC4"},
        NestCase{"superOfSub50", Version::wp50, "\xC3\x05\xC3\xC3\x06\xC3", "\xC4\x06\xC4\xC4\x05\xC4"},
        NestCase{"centre50", Version::wp50, "\xC1\xE0\x01\x01\x01\x01\x02\x01\xC1", "\x83"},
        NestCase{"indent50", Version::wp50, "\xC2\x01\x58\x02\x01\x01\x01\x01\x0F\x01\xC2", "\xC6\x01\x01\x01\x01\xC6"},
        NestCase{"noteInNote50", Version::wp50, "\xD6\x01\x7F\x01\x8D", "\x7F\x01\x01\xD6"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
