// The search for where a trick macro may begin in a run of text.

#include "starconv/macroscan.h"


#include "starconv/starconv.h"

namespace starconv {

namespace {

using qz::Bytes16;
using qz::Flags16;
constexpr size_t width = sizeof(Bytes16);

// An unused slot looks for this byte; no byte with bit 7 cleared is it.
constexpr uint8_t noByte = 0x80;

// Sixteen bytes from p, bit 7 cleared.
Bytes16 load(const char* p) { return qz::load16(p) & OFFHIGHBIT; }

}  // namespace

void MacroScan::build(std::span<const trickmacro> macros)
{
    *this = MacroScan{};
    for (auto& p : prefix_)
        p.fill(noByte);
    size_t used = 0;
    for (const trickmacro& m : macros) {
        if (m.word.empty())
            continue;
        start_[static_cast<uint8_t>(m.word[0])] = true;
        std::array<uint8_t, prefixMax> p{};
        std::array<bool, prefixMax> c{};
        for (size_t k = 0; k < prefixMax; ++k) {
            c[k] = k < m.word.size();
            p[k] = c[k] ? static_cast<uint8_t>(m.word[k]) : 0;
        }
        bool known = false;
        for (size_t i = 0; i < used; ++i)
            known = known || (prefix_[i] == p && compared_[i] == c);
        if (known)
            continue;
        if (used == slots) {
            bySlots_ = false;
            continue;
        }
        prefix_[used] = p;
        compared_[used++] = c;
    }
    for (size_t s = 0; s < slots; ++s) {
        for (size_t k = 0; k < prefixMax; ++k) {
            want_[s][k] = Bytes16{} + prefix_[s][k];
            always_[s][k] = compared_[s][k] ? Flags16{} : ~Flags16{};
        }
    }
}

size_t MacroScan::next(std::string_view text, size_t from) const
{
    if (!bySlots_)
        return nextByByte(text, from);
    const char* t = text.data();
    size_t i = from;
    // Each step reads the sixteen bytes and the two after them, where the
    // words that begin in the last of the sixteen go on.
    while (text.size() - i >= width + prefixMax - 1) {
        std::array<Bytes16, prefixMax> at{};
        for (size_t k = 0; k < prefixMax; ++k)
            at[k] = load(t + i + k);
        Flags16 flags = qz::nonText16(at[0]);
        for (size_t s = 0; s < slots; ++s) {
            Flags16 hit = at[0] == want_[s][0];
            for (size_t k = 1; k < prefixMax; ++k)
                hit &= (at[k] == want_[s][k]) | always_[s][k];
            flags |= hit;
        }
        size_t first = qz::firstSet(flags);
        if (first < width)
            return i + first;
        i += width;
    }
    return nextByByte(text, i);
}

size_t MacroScan::nextByByte(std::string_view text, size_t from) const
{
    for (size_t i = from; i < text.size(); ++i) {
        auto b = static_cast<uint8_t>(text[i]);
        if (!isRunText(b) || startsAMacro(static_cast<char>(b & OFFHIGHBIT)))
            return i;
    }
    return text.size();
}

}  // namespace starconv
