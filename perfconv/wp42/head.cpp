// Headers and footers of a WordPerfect 4.2 document. The code 0xD1 holds six
// leading bytes, the text up to an 0xFF, bytes not interpreted, the type byte
// and the closing 0xD1; the type byte is found by reading ahead to the
// closing byte and going back to the text.

#include "perfconv/wp42/head.h"

#include "perfconv/hoofer.h"
#include "perfconv/wp42/notes.h"
#include "perfconv/wp42/operands4.h"
#include "perfconv/wp42/trans4.h"

namespace perfconv {

namespace {
constexpr uint8_t headFootCode = 0xD1;
constexpr uint8_t endOfText = 0xFF;
constexpr int leadingBytes = 6;
constexpr int lastSelectorPage = 9;

// The selector of a header or footer that is switched on.
char pageSelector(Perfconv& s, int16_t page)
{
    if (s.w.pageNum() != 1)
        return pageDigit(s.w.pageNum());
    return page == 4 || page == 8 ? 'D' : 'E';
}

int16_t& kindFlag(Perfconv& s, int16_t hoofer) { return hoofer != 0 ? s.t4.footerSet : s.t4.headerSet; }
}  // namespace

void doHeadFoot(Perfconv& s)
{
    qz::GroupScope header(s.w, qz::HEAD);
    HooferType t = getHooferType(s);
    if (!t.complete) {
        complain(s, "bad header/footer sequence");
    } else if (kindFlag(s, t.hoofer) == 0 && t.AorB == 0) {
        s.limitInput(t.textEnd);
        if (t.page == 0)
            setNoHoofer(s, t.hoofer);
        else
            setHoofer(s, t.hoofer, t.page);
        s.limitInput(-1);
        kindFlag(s, t.hoofer) = 1;
    }
    s.runBefore(headFootCode);
    findNext(s, static_cast<char>(headFootCode));
}

// Reads ahead to the closing 0xD1 (or the end of the input) for the type
// byte, then goes back to the first byte of the text. A code too short to
// hold its six leading bytes is left at its closing byte, to be skipped.
HooferType getHooferType(Perfconv& s)
{
    HooferType t;
    int64_t start = s.tell();
    uint8_t type = 0;
    int64_t typePos = start - 1;
    for (;;) {
        // The bytes before the closing byte that lie in the reader's buffer
        // are passed over at once.
        std::string_view run = s.runBefore(headFootCode);
        if (!run.empty()) {
            type = static_cast<uint8_t>(run.back());
            typePos = s.tell() - 1;
        }
        int64_t at = s.tell();
        uint8_t b = readByte(s);
        if (s.atEnd() || b == headFootCode)
            break;
        type = b;
        typePos = at;
    }
    int64_t closePos = typePos + 1;
    t.complete = closePos >= start + leadingBytes;
    if (!t.complete) {
        s.seek(closePos);
        return t;
    }
    t.hoofer = static_cast<int16_t>(type & 0x02);
    t.AorB = static_cast<int16_t>(type & 0x01);
    t.page = static_cast<int16_t>(type & 0x1C);
    t.textEnd = typePos;
    s.seek(start + leadingBytes);
    return t;
}

void setHoofer(Perfconv& s, int16_t hoofer, int16_t page)
{
    if (s.w.pageNum() > lastSelectorPage)
        return;
    startHoofer(s, hoofer != 0, pageSelector(s, page));
    for (;;) {
        int16_t c = s.nextchar();
        if (s.atEnd() || static_cast<uint8_t>(c) == endOfText)
            break;
        translate4Run(s, c);
    }
    // A note opened in the text ends with it.
    if (s.w.currentGroup() == qz::NOTE)
        doNote(s);
    endHoofer(s);
}

void setNoHoofer(Perfconv& s, int16_t hoofer)
{
    if (s.w.pageNum() > lastSelectorPage)
        return;
    startHoofer(s, hoofer != 0, s.w.pageNum() == 1 ? 'D' : pageDigit(s.w.pageNum()));
    s.w.flush();
    endHoofer(s);
}

}  // namespace perfconv
