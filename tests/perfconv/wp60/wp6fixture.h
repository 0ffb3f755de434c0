#pragma once
// A builder of WordPerfect 6 documents for the 6.x translator tests: the
// 16-byte head, the packet index and its packets, and the document area,
// with the groups and codes of the area built from their fields.

#include <string>
#include <string_view>
#include <vector>

#include "tests/perfconv/wp50/codes5_fixture.h"
#include "tests/perfconv/wp50/wp5fixture.h"

namespace wp6test {

using qztest::bytes;
using qztest::word;

inline std::string dword(uint32_t v) { return word(static_cast<int>(v & 0xFFFF)) + word(static_cast<int>(v >> 16)); }

// A packet of the prefix: its type and its data.
struct Packet {
    int type = 0x08;
    std::string data;
};

// The whole file: head, index header at 16, one descriptor per packet (ids
// 1, 2, ... in order), the packets' data, then the document area.
inline std::string wp6(std::string_view area, const std::vector<Packet>& packets = {}, int minor = 1)
{
    const size_t indexAt = 16;
    size_t dataAt = indexAt + 14 * (packets.size() + 1);
    std::string descriptors;
    std::string data;
    for (const Packet& p : packets) {
        descriptors += bytes({0x08, p.type}) + word(1) + word(0) + dword(static_cast<uint32_t>(p.data.size())) +
                       dword(static_cast<uint32_t>(dataAt + data.size()));
        data += p.data;
    }
    auto docAt = static_cast<uint32_t>(dataAt + data.size());
    std::string head = "\xFFWPC" + dword(docAt) + bytes({1, 0x0A, 2, minor}) + word(0) + word(indexAt);
    std::string index = bytes({0x02, 0}) + word(static_cast<int>(packets.size() + 1)) + std::string(10, '\0');
    return head + index + descriptors + data + std::string(area);
}

// A sub-document packet's data: one block holding the text.
inline Packet subDocument(std::string_view text)
{
    return {0x08, word(1) + std::string(4, '\0') + dword(static_cast<uint32_t>(text.size())) + std::string(text)};
}

// A variable-length group: code, subgroup, size, flags (bit 7 when it refers
// to packets), the packet ids, the size of its data, the data, the size and
// the code again.
inline std::string group(int code, int sub, std::string_view data = {}, const std::vector<int>& pids = {}, int flags = 0)
{
    std::string body;
    if (!pids.empty()) {
        flags |= 0x80;
        body += static_cast<char>(pids.size());
        for (int pid : pids)
            body += word(pid);
    }
    body += word(static_cast<int>(data.size()));
    body += data;
    int size = static_cast<int>(body.size()) + 8;
    return bytes({code, sub}) + word(size) + static_cast<char>(flags) + body + word(size) + static_cast<char>(code);
}

// Fixed-length groups.
inline std::string attrOn(int a) { return bytes({0xF2, a, 0xF2}); }
inline std::string attrOff(int a) { return bytes({0xF3, a, 0xF3}); }
inline std::string extChar(int set, int number) { return bytes({0xF0, number, set, 0xF0}); }
inline std::string deletedStart() { return bytes({0xF1, 0, 1, 0, 0xF1}); }
inline std::string deletedEnd() { return bytes({0xF1, 1, 1, 0, 0xF1}); }

// Text with its word spaces as 6.x writes them: 0x80 for each blank.
inline std::string text(std::string_view t)
{
    std::string out(t);
    for (char& c : out)
        if (c == ' ')
            c = '\x80';
    return out;
}

const std::string hardReturn = "\xCC";
const std::string softReturn = "\xCF";

// A tab group of kind `sub` with a position in WordPerfect units.
inline std::string tabGroup(int sub, int position) { return group(0xE0, sub, word(position)); }
inline std::string tabGroup(int sub) { return group(0xE0, sub); }

// The converted document: the header, the given lines, the group end.
using wp5test::complaint;
using wp5test::complaints;
using wp5test::doc;
using wp5test::F10;

// A 6.x document area and the whole output document worked out for it.
struct DocCase6 {
    const char* title;
    std::string area;
    std::string expected;
    std::vector<std::string> complaints = {};
};

void PrintTo(const DocCase6& c, std::ostream* os);

// Converts the case's area as a 6.x document without packets and expects
// exactly its document and complaints.
void expectDocument(const DocCase6& c);

}  // namespace wp6test
