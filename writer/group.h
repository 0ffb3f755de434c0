#pragma once
// The records that collect one output line at a time: eleven rows per group,
// the base row with five rows above it and five below it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/stream.h"

namespace qz {

enum groupType : uint16_t { MAIN = 0, NOTE = 1, HEAD = 2, FOOT = 3 };

constexpr int rowCount = 11;
constexpr int baseRow = 5;
constexpr int maxScriptRows = 5;
// A row whose column reaches this is long and is split by flush.
constexpr int splitColumn = 78;

// One row buffer. The text grows as needed, so no text is ever cut.
struct row {
    std::string line;      // the row's text, escapes included
    std::string_view fmt;  // the row's prefix in its text line: "\+", "" or "\-"
    int pos = 0;           // columns the content occupies; escapes take none
    int whPos = 0;         // column of the last recorded break point
    size_t whPtr = 0;      // byte offset in line where that break point begins; 0 when none
};

struct group {
    groupType type = MAIN;
    TextStream file;
    std::string fname;  // name of the temporary file, e.g. "main.TMP"
    std::array<row, rowCount> Rows;
    int used = 0;    // set when the group receives content
    int Supers = 1;  // rows above the base row in the current line
    int Subs = 0;    // rows below the base row in the current line
    int CurRow = baseRow;
    double LineSpacing = 1.0;  // 1.0 single spacing; with ReturnEnd::lineEndAbove, flushes per return
    int NewLine = 1;           // no line started since the last flush
    int ColMode = 0;
    int MathMode = 0;
    long linesWritten = 0;  // lines flushed so far

    row& cur() { return Rows[static_cast<size_t>(CurRow)]; }
    const row& cur() const { return Rows[static_cast<size_t>(CurRow)]; }
    row& base() { return Rows[baseRow]; }
    const row& base() const { return Rows[baseRow]; }
    int firstRowInUse() const { return baseRow - Supers; }
    int lastRowInUse() const { return baseRow + Subs; }
};

void initGroup(group& g, groupType t);

}  // namespace qz
