#pragma once
// Sixteen bytes looked at side by side, through the compiler's vector
// extension: the target's vector instructions where it has them, plain code
// where it has none. The searches over runs of text use it to pass over the
// bytes that end nothing without a test for each.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qz {

using Bytes16 = uint8_t __attribute__((vector_size(16)));
// What comparing two Bytes16 gives: each byte all ones where the comparison
// holds, else 0.
using Flags16 = signed char __attribute__((vector_size(16)));

inline Bytes16 load16(const char* p)
{
    Bytes16 x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The position of the first byte of flags that is set, or 16. Without a
// branch: one would be missed at the end of nearly every run searched.
inline size_t firstSet(Flags16 flags)
{
    std::array<uint64_t, 2> halves{};
    std::memcpy(halves.data(), &flags, sizeof flags);
    constexpr bool little = std::endian::native == std::endian::little;
    // Bytes before the first set one in each half: 8 when none is set.
    auto before = [](uint64_t h) {
        return static_cast<size_t>(little ? std::countr_zero(h) : std::countl_zero(h)) / 8;
    };
    size_t low = before(halves[0]);
    return low < 8 ? low : 8 + before(halves[1]);
}

// The bytes that are not text: below 0x20, above 0x7E, and the backslash.
inline Flags16 nonText16(Bytes16 x) { return (x < 0x20) | (x > 0x7E) | (x == 0x5C); }

}  // namespace qz
