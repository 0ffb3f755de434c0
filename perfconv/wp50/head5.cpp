// WordPerfect 5.0 headers and footers. Every "A" definition is written, with
// a page selector taken from the translator's page counter; "B" definitions
// are dropped.

#include "perfconv/wp50/head5.h"

#include <string>

#include "perfconv/hoofer.h"
#include "perfconv/wp50/span5.h"
#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"

namespace perfconv {

namespace {

constexpr uint8_t headerCode = 0xD5;
// Bytes of the closing length word, subfunction and code.
constexpr int closingBytes = 4;
// Pages from this one on get no header or footer line: the selector is one digit.
constexpr int firstUnselectablePage = 10;

// The selector of a header on the first page: 'D' when it stands on every
// page (occurrence 0, 1 or 2), 'E' otherwise.
char firstPageSelector(uint8_t page) { return page <= 2 ? 'D' : 'E'; }

}  // namespace

void doHdFter(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    qz::GroupScope header(s.w, qz::HEAD);
    HdFtHead h = getHdFtType(s);
    if (h.AorB == 'A') {
        if (h.page == 0)
            setNoHF(s, h.hdft);
        else
            setHF(s, h.hdft, h.page, h.text);
    }
    // A whole code is skipped by its length: its closing length word may
    // hold the byte 0xD5, and a dropped definition's text the operands of
    // codes.
    if (h.text.confirmed())
        skipUpTo(s, h.text.end + closingBytes);
    else
        findNext(s, static_cast<char>(headerCode));
}

HdFtHead getHdFtType(Perfconv& s)
{
    HdFtHead h;
    int64_t codeStart = s.tell() - 1;
    int16_t sub = s.nextchar();
    switch (sub) {
    case 0: h.hdft = 0; h.AorB = 'A'; break;
    case 1: h.hdft = 0; h.AorB = 'B'; break;
    case 2: h.hdft = 1; h.AorB = 'A'; break;
    case 3: h.hdft = 1; h.AorB = 'B'; break;
    default: s.bitchX("unrecognized symbol - ", sub); break;
    }
    auto LengWord1 = static_cast<uint8_t>(s.nextchar());
    auto LengWord2 = static_cast<uint8_t>(s.nextchar());
    h.text = codeText(s, codeStart, headerCode, LengWord1, LengWord2);
    SkipBytes(s, 7);
    h.page = static_cast<uint8_t>(s.nextchar());
    SkipBytes(s, h.page == 0 ? 6 : 10);
    return h;
}

void setHF(Perfconv& s, int16_t hdft, uint8_t page, const CodeText& text)
{
    int pageNum = s.t5.pageNum;
    if (pageNum >= firstUnselectablePage)
        return;
    startHoofer(s, hdft != 0, pageNum == 1 ? firstPageSelector(page) : pageDigit(pageNum));
    for (int16_t ch = 0; nextTextByte(s, text, ch);)
        translate5(s, ch);
    endHoofer(s);
}

void setNoHF(Perfconv& s, int16_t hf)
{
    int pageNum = s.t5.pageNum;
    if (pageNum >= firstUnselectablePage)
        return;
    startHoofer(s, hf != 0, pageNum == 1 ? 'D' : pageDigit(pageNum));
    s.w.flush();
    endHoofer(s);
}

}  // namespace perfconv
