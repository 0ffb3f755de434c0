#pragma once
// The trick path's search for where a macro may begin in a run of text: the
// bytes that cannot begin one are passed over sixteen at a time, without a
// look-up for each, in the same pass that finds the end of the run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "io/bytes16.h"

namespace starconv {

struct trickmacro;

class MacroScan {
public:
    // The bytes of a macro's word looked for: its first ones, up to three.
    static constexpr size_t prefixMax = 3;

    // Learns the macros' words.
    void build(std::span<const trickmacro> macros);
    // Whether a byte begins the word of a macro.
    bool startsAMacro(char b) const { return start_[static_cast<uint8_t>(b)]; }
    // The first position from `from` on in `text` that holds a byte whose
    // low seven bits are not text (isRunText), or at which, the bytes taken
    // with bit 7 cleared, the first bytes of a macro's word (up to
    // prefixMax) stand; text.size() when there is none. A position may be
    // given that holds neither: the caller looks at it. The last
    // prefixMax - 1 positions of a run, where a macro may match by running
    // past the run, are the caller's to look at.
    size_t next(std::string_view text, size_t from) const;

private:
    static constexpr size_t slots = 4;
    // The search a byte at a time, when the macros begin in more ways than
    // there are slots: it stops at every byte that begins a macro.
    size_t nextByByte(std::string_view text, size_t from) const;

    std::array<bool, 256> start_{};
    // The first bytes of a word in each slot, and for each of them whether
    // it is compared; an unused slot holds a byte no text byte can be.
    std::array<std::array<uint8_t, prefixMax>, slots> prefix_{};
    std::array<std::array<bool, prefixMax>, slots> compared_{};
    bool bySlots_ = true;
    // The slots' bytes in sixteen copies, and all ones where a byte is not
    // compared, so that its comparison holds whatever the text.
    std::array<std::array<qz::Bytes16, prefixMax>, slots> want_{};
    std::array<std::array<qz::Flags16, prefixMax>, slots> always_{};
};

}  // namespace starconv
