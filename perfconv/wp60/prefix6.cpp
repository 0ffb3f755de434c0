// The WordPerfect 6 prefix: every offset and size in it is checked against
// the file before it is followed.

#include "perfconv/wp60/prefix6.h"

#include <array>

#include "perfconv/wp60/report6.h"

namespace perfconv {

namespace {

constexpr size_t headSize = 16;
constexpr size_t indexHeadSize = 14;
constexpr size_t descriptorSize = 14;
// The index header lies at the offset stored here; a value below the head's
// size means directly behind the head.
constexpr size_t indexPointerAt = 0x0E;
// Ids of sub-document blocks: a count, four bytes not used, a size for each.
constexpr int64_t blockTableHead = 6;

uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const unsigned char* p) { return le16(p) | static_cast<uint32_t>(le16(p + 2)) << 16; }

bool readExact(Perfconv& s, int64_t pos, unsigned char* to, size_t n)
{
    return fileOf(s).readAt(pos, reinterpret_cast<char*>(to), n) == n;
}

// Whether the file holds the byte just before end.
bool reaches(Perfconv& s, int64_t end)
{
    unsigned char b = 0;
    return end > 0 && readExact(s, end - 1, &b, 1);
}

}  // namespace

qz::ByteReader& fileOf(Perfconv& s) { return s.t6.file != nullptr ? *s.t6.file : s.inFile; }

Prefix6 readPrefix6(Perfconv& s)
{
    std::array<unsigned char, headSize> head{};
    Prefix6 p;
    if (!readExact(s, 0, head.data(), head.size())) {
        complainOnce(s, damagedPrefix, "damaged WordPerfect 6 prefix: the file ends inside its head");
        return p;
    }
    p.docStart = le32(&head[4]);
    p.indexStart = std::max<uint32_t>(le16(&head[indexPointerAt]), headSize);
    std::array<unsigned char, indexHeadSize> index{};
    if (!readExact(s, p.indexStart, index.data(), index.size())) {
        complainOnce(s, damagedPrefix, "damaged WordPerfect 6 prefix: no packet index");
        return p;
    }
    // The count includes the index header itself.
    int entries = le16(&index[2]);
    std::vector<Packet6>& packets = s.t6.packets;
    for (int id = 1; id < entries; ++id) {
        std::array<unsigned char, descriptorSize> d{};
        if (!readExact(s, p.indexStart + static_cast<int64_t>(id) * descriptorSize, d.data(), d.size())) {
            complainOnce(s, damagedPrefix, "damaged WordPerfect 6 prefix: the packet index is cut short");
            break;
        }
        packets.push_back({d[1], le32(&d[6]), le32(&d[10])});
    }
    s.t6.packetUsed.assign(packets.size(), false);
    return p;
}

std::optional<Packet6> packet6(Perfconv& s, uint16_t pid)
{
    if (pid == 0 || pid > s.t6.packets.size())
        return std::nullopt;
    const Packet6& p = s.t6.packets[pid - 1U];
    if (p.type == 0 || p.size == 0 || !reaches(s, static_cast<int64_t>(p.offset) + p.size))
        return std::nullopt;
    return p;
}

std::optional<std::vector<Span6>> packetBlocks(Perfconv& s, const Packet6& p)
{
    const int64_t end = static_cast<int64_t>(p.offset) + p.size;
    std::array<unsigned char, 2> count{};
    if (p.size < blockTableHead || !readExact(s, p.offset, count.data(), count.size()))
        return std::vector<Span6>{};
    int n = le16(count.data());
    int64_t at = p.offset + blockTableHead + static_cast<int64_t>(n) * 4;
    std::vector<Span6> blocks;
    for (int i = 0; i < n && at <= end; ++i) {
        std::array<unsigned char, 4> size{};
        if (!readExact(s, p.offset + blockTableHead + static_cast<int64_t>(i) * 4, size.data(), size.size()) ||
            le32(size.data()) > end - at)
            break;
        blocks.push_back({at, at + le32(size.data())});
        at += le32(size.data());
    }
    if (at > end || blocks.size() != static_cast<size_t>(n)) {
        complainOnce(s, damagedPacket, "damaged WordPerfect 6 packet: its text does not fit in it");
        return std::nullopt;
    }
    return blocks;
}

}  // namespace perfconv
