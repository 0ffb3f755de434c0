#pragma once
// The text that WordPerfect 6 keeps in prefix packets, converted where the
// code that refers to it stands: each packet's text at most once, read
// through the dispatcher as a passage of its own, after which the reader is
// put back behind the code.

#include <cstdint>
#include <optional>
#include <vector>

#include "perfconv/perfconv.h"
#include "perfconv/wp60/group6.h"
#include "perfconv/wp60/prefix6.h"

namespace perfconv {

// The blocks of the text packet pid, which is then taken as converted;
// none, with a complaint, when there is no such packet of text or its text
// has been converted already.
std::optional<std::vector<Span6>> packetText6(Perfconv& s, uint16_t pid);
// Translates the blocks of a packet's text.
void translatePacket6(Perfconv& s, const std::vector<Span6>& blocks);

// The character group 0xD4: a comment (subgroup 0x1D) with the -s option.
void doCharacterGroup6(Perfconv& s, const Group6& g);
// The box group 0xDF: the text of its contents and caption, each ended by
// a soft return.
void doBox6(Perfconv& s, const Group6& g);

}  // namespace perfconv
