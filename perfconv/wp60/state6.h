#pragma once
// State of the WordPerfect 6 translator that lives for the whole run: the
// packets of the prefix, what the text in hand has switched on, and which
// kinds of code have been reported.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace qz {
class ByteReader;
}

namespace perfconv {

// A packet of the prefix, as its descriptor gives it.
struct Packet6 {
    uint8_t type = 0;
    uint32_t size = 0;
    uint32_t offset = 0;  // from the start of the file
};

// What one passage of text (the document area or a packet's text) has in
// hand; a packet's text starts afresh and the passage around it is put
// back after it.
struct Passage6 {
    int deleted = 0;             // open undo codes of deleted text
    bool numberShown = false;    // between a note number's display on and off
};

// The attributes that are on, the order the font attributes came on in and
// the fonts pushed for them, and the script row in use.
struct Attributes6 {
    uint32_t on = 0;                 // bit n: attribute n is on
    std::array<uint8_t, 8> fonts{};  // font attributes in the order they came on
    int fontCount = 0;
    int script = 0;                  // 5 superscript, 6 subscript, 0 none
    int scriptRow = 0;               // the row the script's text began in
};

struct Trans6State {
    int rowNum = 1;   // line counter for messages; only a page end resets it
    int pageNum = 1;  // page counter for messages and page selectors

    // The reader of the file while a packet's text is the input in hand;
    // none while the file itself is.
    qz::ByteReader* file = nullptr;
    std::vector<Packet6> packets;   // by packet id less one
    std::vector<bool> packetUsed;   // a packet's text has been converted
    Passage6 passage;
    Attributes6 attrs;

    // A kind of code reported already: 0x0000 to 0x00FF single bytes and
    // fixed-length groups, code << 8 | subgroup for variable-length groups.
    std::bitset<0x10000> reported;
};

}  // namespace perfconv
