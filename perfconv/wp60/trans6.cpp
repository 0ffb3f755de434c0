// The WordPerfect 6 dispatcher: the byte classes of the document area, the
// single-byte functions, and the groups, each group's framing checked before
// its handler believes it.

#include "perfconv/wp60/trans6.h"

#include <string>
#include <string_view>

#include "io/bytes16.h"
#include "perfconv/cells.h"
#include "perfconv/charpath.h"
#include "perfconv/operands.h"
#include "perfconv/wp60/attr6.h"
#include "perfconv/wp60/charset6.h"
#include "perfconv/wp60/group6.h"
#include "perfconv/wp60/head6.h"
#include "perfconv/wp60/layout6.h"
#include "perfconv/wp60/notes6.h"
#include "perfconv/wp60/packet6.h"
#include "perfconv/wp60/prefix6.h"
#include "perfconv/wp60/report6.h"
#include "perfconv/wp60/summary6.h"

namespace perfconv {

namespace {

constexpr uint8_t wordSpace = 0x80;

// Undo codes: the start and the end of deleted text.
constexpr uint8_t deletedStart = 0;
constexpr uint8_t deletedEnd = 1;

// A byte of a word: printable ASCII other than the backslash.
bool isWordByte(unsigned char b) { return b > 0x20 && b < 0x7F && b != 0x5C; }

// Whether the text of the passage is to be written: not deleted text, and
// not the number of a note, which its mark stands for.
bool writesText(const Perfconv& s) { return s.t6.passage.deleted == 0 && !s.t6.passage.numberShown; }

// The length of the running text at the start of ahead: word bytes and
// word spaces. Sixteen bytes at a time: with each word space taken as '!'
// (a word byte), the first byte that is not text, a blank or a backslash
// ends the run.
size_t runningTextLength(std::string_view ahead)
{
    constexpr size_t width = 16;
    size_t i = 0;
    for (; ahead.size() - i >= width; i += width) {
        qz::Bytes16 x = qz::load16(ahead.data() + i);
        qz::Bytes16 y = x == wordSpace ? qz::Bytes16{} + '!' : x;
        size_t good = qz::firstSet(qz::nonText16(y) | (y == ' '));
        if (good < width)
            return i + good;
    }
    while (i < ahead.size() && (static_cast<unsigned char>(ahead[i]) == wordSpace ||
                                isWordByte(static_cast<unsigned char>(ahead[i]))))
        ++i;
    return i;
}

// A word and the words and word spaces after it in the input's buffer,
// placed in one go, each word space as the blank that doSpace places.
void placeWords(Perfconv& s, int16_t lead)
{
    std::string_view run;
    if (s.readsTheBuffer()) {
        std::string_view ahead = s.inFile.buffered();
        run = ahead.substr(0, runningTextLength(ahead));
        s.inFile.skip(run.size());
    }
    if (s.shared.extendContinue != 0) {
        s.w.setPosition();
        switchBackFont(s);
    }
    s.w.placeText(static_cast<char>(lead), run, static_cast<char>(wordSpace));
}

// Passes over the n bytes of a code that follow, at once where they lie in
// the reader's buffer.
void passOver(Perfconv& s, int n)
{
    if (s.readsTheBuffer() && s.inFile.buffered().size() >= static_cast<size_t>(n))
        s.inFile.skip(static_cast<size_t>(n));
    else
        SkipBytes(s, n);
}

void undo6(Perfconv& s, uint8_t type)
{
    int& deleted = s.t6.passage.deleted;
    if (type == deletedStart)
        ++deleted;
    else if (type == deletedEnd && deleted > 0)
        --deleted;
}

// A variable-length group: checked, passed over, then carried out. A group
// whose size does not hold is reported, and only its code byte is dropped.
void doGroup6(Perfconv& s, uint8_t code)
{
    std::optional<Group6> group = readGroup6(s, s.tell() - 1, code);
    if (!group) {
        complainOnce(s, damagedKind(code), "damaged WordPerfect 6 group " + codeName(code));
        return;
    }
    const Group6& g = *group;
    passOver(s, g.size - 1);
    if (s.t6.passage.deleted > 0)
        return;
    switch (code) {
    case 0xD0: doEOLGroup6(s, g); break;
    case 0xD2: doMarginGroup6(s, g); break;
    case 0xD4: doCharacterGroup6(s, g); break;  // fonts, comments, table definitions
    case 0xD6: doHeaderFooter6(s, g); break;
    case 0xD7: doNote6(s, g); break;
    case 0xDA: doNumberGroup6(s, g); break;
    case 0xDF: doBox6(s, g); break;
    case 0xE0: doTabGroup6(s, g); break;
    // Page, paragraph, cross-reference, numbering, style, merge, platform
    // and formatter groups: no text.
    case 0xD1: case 0xD3: case 0xD5: case 0xD8: case 0xD9: case 0xDB: case 0xDC: case 0xDD: case 0xDE:
    case 0xE1: case 0xE2: break;
    default: complainOnce(s, groupKind(code, g.sub), "unanticipated code: " + codeName(code, g.sub)); break;
    }
}

// A fixed-length group: the extended character, undo and attribute codes.
void doFixed6(Perfconv& s, uint8_t code)
{
    std::optional<std::array<uint8_t, 8>> group = readFixed6(s, s.tell() - 1, code);
    if (!group) {
        complainOnce(s, damagedKind(code), "damaged WordPerfect 6 code " + codeName(code));
        return;
    }
    const std::array<uint8_t, 8>& g = *group;
    passOver(s, fixedLength6(code) - 1);
    if (code == 0xF1) {
        undo6(s, g[1]);
        return;
    }
    if (s.t6.passage.deleted > 0)
        return;
    switch (code) {
    case 0xF0:  // the character number, then the set
        if (writesText(s))
            placeChar6(s, g[2], g[1]);
        break;
    case 0xF2: attributeOn6(s, g[1]); break;
    case 0xF3: attributeOff6(s, g[1]); break;
    case 0xFB: case 0xFC: break;  // highlight on and off: a colour
    default: complainOnce(s, codeKind(code), "unanticipated code: " + codeName(code)); break;
    }
}

// A line end also ends a note number's display that has lost its end.
void lineEnd(Perfconv& s, void (*carryOut)(Perfconv&))
{
    s.t6.passage.numberShown = false;
    carryOut(s);
}

void hardPage(Perfconv& s) { pageEnd6(s, false); }
void hardReturnAtPageEnd(Perfconv& s)
{
    hardReturn6(s);
    pageEnd6(s, true);
}
void softReturnAtPageEnd(Perfconv& s)
{
    softReturn6(s);
    pageEnd6(s, true);
}

// Single-byte functions 0x80 to 0xCF.
void singleByte6(Perfconv& s, uint8_t b)
{
    switch (b) {
    case 0x80: if (writesText(s)) s.w.doSpace(); break;  // word space
    case 0x81: if (writesText(s)) s.w.doHardSpace(); break;
    case 0x84: if (writesText(s)) placeChar(s, '-'); break;  // hard hyphen
    case 0x82: case 0x83: case 0x85: break;  // soft and automatic hyphens: the lines are made anew
    case 0x87: case 0xB5: case 0xB6: case 0xB7: case 0xB8: case 0xB9: case 0xC8: case 0xC9: case 0xCA: case 0xCC:
        lineEnd(s, hardReturn6); break;
    case 0xCB: lineEnd(s, hardReturnAtPageEnd); break;
    case 0xBA: case 0xBB: case 0xBC: case 0xCD: case 0xCF: lineEnd(s, softReturn6); break;
    case 0xCE: lineEnd(s, softReturnAtPageEnd); break;
    case 0xB4: case 0xC7: lineEnd(s, hardPage); break;
    case 0xBD: case 0xBE: case 0xBF: tableEnd(s); break;
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: tableRow6(s); break;
    case 0xC6: tableCell(s); break;
    case 0x88: case 0x8C: case 0x90: case 0xB0: case 0xB3: break;  // seen in documents, no text
    default: complainOnce(s, codeKind(b), "unanticipated code: " + codeName(b)); break;
    }
}

}  // namespace

void translate6(Perfconv& s, int16_t ch)
{
    auto b = static_cast<uint8_t>(ch);
    if (b >= 0xD0 && b <= 0xEF) {
        doGroup6(s, b);
        return;
    }
    if (b >= 0xF0 && b <= 0xFE) {
        doFixed6(s, b);
        return;
    }
    if (s.t6.passage.deleted > 0)
        return;
    if (isWordByte(b)) {
        if (writesText(s))
            placeChar(s, b);
    } else if (b == 0x5C) {
        if (writesText(s))
            s.w.placeBackslash();
    } else if (b >= 0x01 && b <= 0x20) {
        if (writesText(s))
            accentedLetter6(s, b);
    } else if (b >= 0x80 && b <= 0xCF) {
        singleByte6(s, b);
    }
    // 0x00, 0x7F and 0xFF: nothing.
}

void translate6Run(Perfconv& s, int16_t ch)
{
    auto b = static_cast<uint8_t>(ch);
    if (!isWordByte(b) || !writesText(s)) {
        translate6(s, ch);
        return;
    }
    placeWords(s, b);
}

void translateArea6(Perfconv& s)
{
    for (;;) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            return;
        translate6Run(s, ch);
    }
}

MessagePlace wp6Place(const Perfconv& s) { return {s.t6.rowNum, s.t6.pageNum}; }

void translate6Document(Perfconv& s)
{
    Prefix6 prefix = readPrefix6(s);
    if (s.opt.SummaryComment != 0)
        convertSummary6(s);
    s.seek(prefix.docStart);
    translateArea6(s);
}

}  // namespace perfconv
