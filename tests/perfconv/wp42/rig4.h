#pragma once
// A WordPerfect 4.2 translator on in-memory input, with its group streams
// opened anonymously, for tests that look at rows, streams and state.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/fixtures.h"
#include "perfconv/perfconv.h"
#include "tests/support/perfconv_rig.h"
#include "perfconv/wp42/trans4.h"

namespace qztest {

struct Rig4 : PerfconvRig {
    using PerfconvRig::PerfconvRig;

    // Hands every byte to the dispatcher, 0x00 bytes included, up to the end.
    void feed(std::string_view bytes)
    {
        s.inFile.openMemory(bytes);
        for (;;) {
            int16_t c = s.nextchar();
            if (s.atEnd())
                return;
            perfconv::translate4(s, c);
        }
    }

    std::string written(qz::groupType t) { return qztest::written(s.w, t); }
    std::string complaints() const { return err.str(); }
};

// A 4.2 input and the row it leaves: its text, its column and the
// complaints of the run.
struct RowCase {
    const char* title;
    std::string input;
    std::string row;
    int pos;
    std::string complaints;
};

// Expects the row the case looks at to hold its text and column, and the
// run to have made its complaints.
inline void expectRow(const RowCase& c, const qz::row& row, const Rig4& rig)
{
    EXPECT_EQ(row.line, c.row) << c.title;
    EXPECT_EQ(row.pos, c.pos) << c.title;
    EXPECT_EQ(rig.complaints(), c.complaints) << c.title;
}

// A complaint as perfconv writes it, with the 4.2 row and page.
inline std::string complaint(std::string_view st, int row = 1, int page = 1)
{
    return "\nPERFCONV complaint: " + std::string(st) + "  Row: " + std::to_string(row) + "  Page: " +
           std::to_string(page);
}

}  // namespace qztest
