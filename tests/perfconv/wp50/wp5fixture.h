#pragma once
// Helpers for the WordPerfect 5.0 translator tests: documents with a 5.0
// prefix, the lines of a converted document, the complaints of a run, and a
// translator on an in-memory input for looking at rows and margins.

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "perfconv/perfconv.h"
#include "perfconv/wp50/trans5.h"
#include "tests/support/fixtures.h"
#include "tests/support/perfconv_rig.h"

namespace wp5test {

using qztest::bytes;

// A WordPerfect 5.0 document: the 16-byte prefix and then the body.
inline std::string wp5(std::string_view body)
{
    std::string p = "\xFFWPC";
    p += bytes({16, 0, 0, 0});
    p += std::string(8, '\x01');
    return p + std::string(body);
}

// A document whose prefix names WordPerfect 5.1 (product 1, file type 0x0A,
// major version 0, minor version 1), or the Far-East 5.1 variant (file type
// 0x3A), and then the body.
inline std::string wp51(std::string_view body, int fileType = 0x0A)
{
    std::string p = "\xFFWPC";
    p += bytes({16, 0, 0, 0, 1, fileType, 0, 1, 0, 0, 0, 0});
    return p + std::string(body);
}
inline std::string wp51FarEast(std::string_view body) { return wp51(body, 0x3A); }

// The converted document: the header, the given lines, the group end.
inline std::string doc(std::initializer_list<std::string_view> lines)
{
    return qztest::perfHeader + qztest::crlfLines(lines) + "\\=\r\n";
}

// The complaints and errors of a run, one entry each, without the banner.
inline std::vector<std::string> complaints(const std::string& err)
{
    std::vector<std::string> found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("PERFCONV complaint: ", 0) == 0 || line.rfind("PERFCONV error: ", 0) == 0)
            found.push_back(line);
    return found;
}

// The complaint text of the 5.0 translator before the first page end.
inline std::string complaint(std::string_view st, int page = 1)
{
    return "PERFCONV complaint: " + std::string(st) + "  Row: 1  Page: " + std::to_string(page);
}

// A 0xC1 code: kind, four skipped bytes, a 16-bit column, the closing byte.
inline std::string tabCode(int kind, int column, int closing = 0xC1)
{
    return bytes({0xC1, kind, 0, 0, 0, 0, column & 0xFF, (column >> 8) & 0xFF, closing});
}

// A base row: the fill up to the default margin and then the text.
inline std::string F10(std::string_view text) { return qztest::fills(10) + std::string(text); }

// A document body and the whole output document worked out for it.
struct DocCase5 {
    const char* title;
    std::string body;
    std::string expected;
};

// Converts the case's body as a 5.0 document and expects a clean run that
// writes exactly the expected document.
void expectDocument(const DocCase5& c);

// The WordPerfect 5.0 translator on an in-memory document body (no prefix).
struct Wp5Rig : qztest::PerfconvRig {
    explicit Wp5Rig(std::string_view body, int margin = 10) : PerfconvRig(margin)
    {
        s.shared.placeOf = perfconv::wp5Place;
        s.inFile.openMemory(body);
    }
    // Translates the rest of the input as the driver does, up to a 0 byte.
    void run();
};

}  // namespace wp5test
