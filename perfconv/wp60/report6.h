#pragma once
// Complaints of the WordPerfect 6 translator, made once for each kind of
// code or damage: a document full of codes this translator does not carry
// over, or a damaged one, draws a line for each kind, not for each
// occurrence.

#include <cstdint>
#include <string>
#include <string_view>

#include "perfconv/perfconv.h"

namespace perfconv {

// Kinds of complaint: a code (a single byte or fixed-length group by its
// byte, a variable-length group by its code and subgroup) or a damage.
constexpr uint32_t codeKind(uint8_t code) { return code; }
constexpr uint32_t groupKind(uint8_t code, uint8_t sub) { return static_cast<uint32_t>(code) << 8 | sub; }
constexpr uint32_t damagedKind(uint8_t code) { return 0x100U + code; }
enum : uint32_t {
    damagedPrefix = 0x200,
    missingPacket,
    packetAgain,
    damagedPacket,
    badMargins,
};

// The complaint st, unless one of its kind has been made already.
void complainOnce(Perfconv& s, uint32_t kind, std::string_view st);
// "0xD4" or "0xD4 0x1D": a code as a complaint names it.
std::string codeName(uint8_t code);
std::string codeName(uint8_t code, uint8_t sub);

}  // namespace perfconv
