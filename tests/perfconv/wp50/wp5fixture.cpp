/*
 * Checks a whole conversion against a case's expected document, and separately feeds the
 * translator one code at a time until a 0 is read.
 */
#include "tests/perfconv/wp50/wp5fixture.h"

#include <gtest/gtest.h>

#include "perfconv/wp50/trans5.h"

namespace wp5test {

void expectDocument(const DocCase5& c)
{
    qztest::Conversion r = qztest::perfconvBytes(wp5(c.body));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, c.expected) << c.title;
    EXPECT_EQ(complaints(r.err), std::vector<std::string>{}) << c.title;
}

void Wp5Rig::run()
{
    for (int16_t ch = s.nextchar(); ch != 0; ch = s.nextchar())
        perfconv::translate5(s, ch);
}

}  // namespace wp5test
