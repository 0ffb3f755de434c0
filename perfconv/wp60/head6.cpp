// WordPerfect 6 headers and footers.

#include "perfconv/wp60/head6.h"

#include "perfconv/hoofer.h"
#include "perfconv/nesting.h"
#include "perfconv/wp60/packet6.h"

namespace perfconv {

namespace {

constexpr uint8_t headerA = 0x00;
constexpr uint8_t footerA = 0x02;
// Occurrence bits: odd pages, even pages.
constexpr uint8_t evenPages = 0x02;
// Pages from this one on get no header or footer line: the selector is one digit.
constexpr int firstUnselectablePage = 10;

// The selector of a header on the first page: 'E' for even pages only,
// 'D' otherwise.
char firstPageSelector(uint8_t occurrence) { return occurrence == evenPages ? 'E' : 'D'; }

}  // namespace

void doHeaderFooter6(Perfconv& s, const Group6& g)
{
    if (g.sub != headerA && g.sub != footerA)
        return;
    int pageNum = s.t6.pageNum;
    if (pageNum >= firstUnselectablePage)
        return;
    NestLevel level(s);
    if (level.refused())
        return;
    bool footer = g.sub == footerA;
    uint8_t occurrence = g.dataSize > 0 ? g.data[0] : 0;
    qz::GroupScope header(s.w, qz::HEAD);
    if (occurrence == 0 || g.pidCount == 0) {
        // Switched off: an empty section.
        startHoofer(s, footer, pageNum == 1 ? 'D' : pageDigit(pageNum));
        s.w.flush();
        endHoofer(s);
        return;
    }
    std::optional<std::vector<Span6>> text = packetText6(s, g.pid());
    if (!text)
        return;
    startHoofer(s, footer, pageNum == 1 ? firstPageSelector(occurrence) : pageDigit(pageNum));
    translatePacket6(s, *text);
    endHoofer(s);
}

}  // namespace perfconv
