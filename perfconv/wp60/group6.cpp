// Reading WordPerfect 6 groups where they lie and checking their framing.

#include "perfconv/wp60/group6.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace perfconv {

namespace {

// Code, subgroup, size and flags.
constexpr int groupHead = 5;
// The closing size and code.
constexpr int groupTail = 3;
constexpr uint8_t hasPids = 0x80;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Copies n bytes at pos; false unless all of them lie in the file.
bool readExact(Perfconv& s, int64_t pos, uint8_t* to, size_t n)
{
    return s.inFile.readAt(pos, reinterpret_cast<char*>(to), n) == n;
}

}  // namespace

uint16_t Group6::word(int at) const
{
    if (at < 0 || at + 2 > dataSize)
        return 0;
    return le16(&data[static_cast<size_t>(at)]);
}

bool withinInput(const Perfconv& s, int64_t end) { return s.inputLimit < 0 || end <= s.inputLimit; }

namespace {

// The group's packet ids and data from its body: the bytes from behind its
// flags up to its closing size (the first bodySize of them at body).
void readBody(Group6& g, const uint8_t* body, int bodySize)
{
    int at = 0;
    if (g.flags & hasPids) {
        int count = bodySize > 0 ? body[0] : 0;
        at = 1;
        for (int i = 0; i < count && at + 2 <= bodySize; ++i, at += 2)
            if (g.pidCount < static_cast<int>(g.pids.size()))
                g.pids[static_cast<size_t>(g.pidCount++)] = le16(body + at);
    }
    at += 2;  // the size of the non-deletable data
    g.dataSize = std::clamp(bodySize - at, 0, static_cast<int>(g.data.size()));
    std::copy_n(body + std::min(at, bodySize), g.dataSize, g.data.begin());
}

// The group whose code was just read, where all of it lies in the reader's
// buffer; none when it does not lie there whole.
std::optional<Group6> bufferedGroup(Perfconv& s, uint8_t code)
{
    std::string_view ahead = s.readsTheBuffer() ? s.inFile.buffered() : std::string_view{};
    if (ahead.size() < groupHead - 1)
        return std::nullopt;
    const auto* rest = reinterpret_cast<const uint8_t*>(ahead.data());  // the group from its subgroup on
    Group6 g;
    g.code = code;
    g.sub = rest[0];
    g.size = le16(rest + 1);
    g.flags = rest[3];
    if (g.size < minGroupSize || g.size - 1U > ahead.size())
        return std::nullopt;
    readBody(g, rest + groupHead - 1, std::min(64, g.size - groupHead - groupTail));
    return g;
}

}  // namespace

std::optional<Group6> readGroup6(Perfconv& s, int64_t start, uint8_t code)
{
    if (start == s.tell() - 1) {
        if (std::optional<Group6> g = bufferedGroup(s, code)) {
            std::string_view ahead = s.inFile.buffered();
            const auto* tail = reinterpret_cast<const uint8_t*>(ahead.data()) + g->size - 1 - groupTail;
            if (le16(tail) != g->size || tail[2] != code)
                return std::nullopt;
            return g;
        }
    }
    std::array<uint8_t, groupHead> head{};
    if (!readExact(s, start, head.data(), head.size()) || head[0] != code)
        return std::nullopt;
    Group6 g;
    g.code = code;
    g.sub = head[1];
    g.size = le16(&head[2]);
    g.flags = head[4];
    int64_t end = start + g.size;
    std::array<uint8_t, groupTail> tail{};
    if (g.size < minGroupSize || !withinInput(s, end) || !readExact(s, end - groupTail, tail.data(), tail.size()) ||
        le16(tail.data()) != g.size || tail[2] != code)
        return std::nullopt;
    std::array<uint8_t, 64> body{};
    auto bodySize = static_cast<int>(std::min<size_t>(body.size(), g.size - groupHead - groupTail));
    if (!readExact(s, start + groupHead, body.data(), static_cast<size_t>(bodySize)))
        return std::nullopt;
    readBody(g, body.data(), bodySize);
    return g;
}

int fixedLength6(uint8_t code)
{
    constexpr std::array<int, 15> lengths = {4, 5, 3, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 8, 8};
    return code >= 0xF0 && code <= 0xFE ? lengths[code - 0xF0U] : 1;
}

std::optional<std::array<uint8_t, 8>> readFixed6(Perfconv& s, int64_t start, uint8_t code)
{
    std::array<uint8_t, 8> g{};
    auto n = static_cast<size_t>(fixedLength6(code));
    // The common case: the code was just read and the rest of it lies in
    // the reader's buffer.
    if (std::string_view ahead = s.readsTheBuffer() ? s.inFile.buffered() : std::string_view{};
        start == s.tell() - 1 && ahead.size() >= n - 1) {
        g[0] = code;
        std::memcpy(&g[1], ahead.data(), n - 1);
        if (g[n - 1] != code)
            return std::nullopt;
        return g;
    }
    if (!withinInput(s, start + static_cast<int64_t>(n)) || !readExact(s, start, g.data(), n) || g[0] != code ||
        g[n - 1] != code)
        return std::nullopt;
    return g;
}

}  // namespace perfconv
