// The document summary. It is a run of fields, each a 16-bit size (the
// whole field), a 16-bit tag, a 16-bit kind, two bytes not used and the
// value; values of kinds 1 and 2 are texts of 16-bit characters ending with
// a 0 character. Dates and numbers are left out.

#include "perfconv/wp60/summary6.h"

#include <string>

#include "perfconv/wp60/prefix6.h"
#include "perfconv/wp60/report6.h"

namespace perfconv {

namespace {

constexpr uint16_t fieldHead = 8;
constexpr uint16_t textKind = 1;
constexpr uint16_t longTextKind = 2;

uint16_t le16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// A text value: ASCII characters as they are, word spaces as spaces, every
// other character as a blank.
void placeSummaryText(Perfconv& s, const std::string& field)
{
    for (size_t at = fieldHead; at + 1 < field.size(); at += 2) {
        uint16_t c = le16(field, at);
        if (c == 0)
            break;
        if (c > 0x20 && c < 0x7F) {
            s.w.setPosition();
            s.w.placeChar(static_cast<char>(c));
        } else {
            s.w.doSpace();
        }
    }
    s.w.doSoftReturn();
}

}  // namespace

void convertSummary6(Perfconv& s)
{
    for (size_t id = 1; id <= s.t6.packets.size(); ++id) {
        std::optional<Packet6> p = packet6(s, static_cast<uint16_t>(id));
        if (!p || p->type != summaryPacket)
            continue;
        int64_t at = p->offset;
        const int64_t end = at + p->size;
        bool wrote = false;
        while (end - at >= fieldHead) {
            std::string head(fieldHead, '\0');
            fileOf(s).readAt(at, head.data(), head.size());
            uint16_t size = le16(head, 0);
            if (size < fieldHead || size > end - at) {
                complainOnce(s, damagedPacket, "damaged WordPerfect 6 packet: its text does not fit in it");
                break;
            }
            uint16_t kind = le16(head, 4);
            if (kind == textKind || kind == longTextKind) {
                std::string field(size, '\0');
                fileOf(s).readAt(at, field.data(), field.size());
                placeSummaryText(s, field);
                wrote = true;
            }
            at += size;
        }
        if (wrote)
            s.w.doSoftReturn();
        return;
    }
}

}  // namespace perfconv
