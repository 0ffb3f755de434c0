// The deadline is looked at as the input is read: a conversion past it stops
// and fails with "timed out", even on an input that never ends.

#include <gtest/gtest.h>

#include "bench/docgen.h"
#include "qz/convert.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FormatCase {
    qz::Format format;
    qzbench::Format generated;
};

constexpr FormatCase formats[] = {
    {qz::Format::wp42, qzbench::Format::wp42},
    {qz::Format::wp50, qzbench::Format::wp50},
    {qz::Format::ws, qzbench::Format::wordstar},
};

TEST(Deadline, PastItTheConversionFails)
{
    for (const FormatCase& f : formats)
        for (size_t size : {size_t{200}, size_t{1} << 20}) {
            SCOPED_TRACE(std::string(qzbench::formatName(f.generated)) + " " + std::to_string(size));
            qz::Options options;
            options.deadline = Clock::now() - std::chrono::seconds(1);
            qz::Result r = qz::convert(qzbench::generate(f.generated, size), f.format, options);
            EXPECT_EQ(r.status, qz::Status::failed);
            EXPECT_EQ(r.error, "timed out");
            EXPECT_TRUE(r.output.empty());
        }
}

TEST(Deadline, BeforeItNothingChanges)
{
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(qzbench::formatName(f.generated));
        std::string doc = qzbench::generate(f.generated, 100000);
        qz::Options options;
        options.deadline = Clock::now() + std::chrono::hours(24);
        qz::Result r = qz::convert(doc, f.format, options);
        EXPECT_NE(r.status, qz::Status::failed) << r.error;
        EXPECT_EQ(r.output, qz::convert(doc, f.format).output);
    }
}

// WordStar's plain reading passes over 0x00 bytes, so an endless file of
// them is read until the deadline ends it.
TEST(Deadline, EndsAnEndlessInput)
{
    qz::Options options;
    options.deadline = Clock::now() + std::chrono::milliseconds(200);
    qz::Result r = qz::convertFile("/dev/zero", qz::Format::ws, options);
    EXPECT_EQ(r.status, qz::Status::failed);
    EXPECT_EQ(r.error, "timed out");
    EXPECT_TRUE(r.output.empty());
}

}  // namespace
