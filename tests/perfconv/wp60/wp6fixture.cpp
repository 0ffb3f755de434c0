/*
 * Checks one area case end to end; status, output and complaints are compared separately, so one
 * run shows every mismatch.
 */
#include "tests/perfconv/wp60/wp6fixture.h"

#include <gtest/gtest.h>

namespace wp6test {

void PrintTo(const DocCase6& c, std::ostream* os) { *os << c.title; }

void expectDocument(const DocCase6& c)
{
    qztest::Conversion r = qztest::perfconvBytes(wp6(c.area));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, c.expected) << c.title;
    EXPECT_EQ(complaints(r.err), c.complaints) << c.title;
}

}  // namespace wp6test
