#pragma once
// The prefix of a WordPerfect 6 file: the 16-byte head, the index of packet
// descriptors it points at, and the packets that hold the text of notes,
// headers, footers, comments and boxes, and the document summary.

#include <cstdint>
#include <optional>
#include <vector>

#include "perfconv/perfconv.h"

namespace perfconv {

// The head of the file: the offset of the document area and of the index.
struct Prefix6 {
    uint32_t docStart = 0;
    uint32_t indexStart = 0;
};

// Packet types that hold text.
constexpr uint8_t textPacket = 0x08;      // a sub-document: note, header, box text
constexpr uint8_t summaryPacket = 0x12;   // the extended document summary
constexpr uint8_t commentPacket = 0x1B;   // a comment

// The reader of the file itself, which a packet's text read as the input
// in hand puts aside.
qz::ByteReader& fileOf(Perfconv& s);

// Reads the head and the packet descriptors into the translator's state.
// A damaged index is reported; the descriptors read before the damage are
// kept.
Prefix6 readPrefix6(Perfconv& s);

// The packet of id pid when the descriptor is there and its data lies
// within the file; none otherwise.
std::optional<Packet6> packet6(Perfconv& s, uint16_t pid);

// A stretch of the file: [start, end).
struct Span6 {
    int64_t start = 0;
    int64_t end = 0;
};
// The blocks of a sub-document packet, each checked to lie within the
// packet; none (and a complaint) when its block table does not hold.
std::optional<std::vector<Span6>> packetBlocks(Perfconv& s, const Packet6& p);

}  // namespace perfconv
