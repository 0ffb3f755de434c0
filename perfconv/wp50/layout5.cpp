// WordPerfect 5.0 layout handlers: they place text on the line and set the
// margins, the line spacing and the page.

#include "wp50/layout5.h"

#include <initializer_list>

#include "wp50/notes5.h"
#include "wp50/span5.h"
#include "wp50/trans5.h"
#include "wp50/units5.h"
#include "wp50/varcode5.h"

namespace perfconv {

namespace {

constexpr uint8_t tabCode = 0xC1;
constexpr uint8_t indentCode = 0xC2;
constexpr uint8_t endIndentCode = 0xC6;
constexpr uint8_t pageFormatCode = 0xD0;
constexpr uint8_t definitionCode = 0xD2;
constexpr uint8_t endOfText = 0x83;  // ends centred, aligned and flush-right text
constexpr uint8_t hardReturn = 0x0A;
constexpr uint8_t kindMask = 0xF8;  // the kind of a 0xC1 code without its flag bits

uint8_t nextByte(Perfconv& s) { return static_cast<uint8_t>(s.nextchar()); }

void advance(Perfconv& s) { ++s.w.curRow().pos; }

// The rest of a 0xC1 code after its kind byte: returns the output column.
int openTabCode(Perfconv& s, std::string_view message)
{
    SkipBytes(s, 4);
    int newPos = wpColumn(s, getColPos(s, 2));
    if (nextByte(s) != tabCode)
        complain5(s, message);
    return newPos;
}

// Translates bytes until one of `ends` or the end of the document; that
// byte is consumed and returned.
uint8_t translateUntil(Perfconv& s, std::initializer_list<uint8_t> ends)
{
    for (;;) {
        uint8_t b = nextByte(s);
        if (endsDocument(b))
            return b;
        for (uint8_t e : ends)
            if (b == e)
                return b;
        translate5Run(s, b);
    }
}

// The general branch of 0xC1 for a kind byte none of the handlers takes.
void otherTabKind(Perfconv& s)
{
    s.w.lMargin = openTabCode(s, "bad center/align/tab/left margin release text sequence");
    translateUntil(s, {hardReturn, endOfText});
}

// The bytes of a one-column blank at the end of the text, 0 if it does not
// end in one. A backslash that is the second of a doubled backslash starts
// no escape, so the number of backslashes before the last byte decides.
size_t trailingBlank(const std::string& line)
{
    if (line.empty())
        return 0;
    char last = line.back();
    size_t backslashes = 0;
    for (size_t i = line.size() - 1; i > 0 && line[i - 1] == '\\'; --i)
        ++backslashes;
    bool escaped = backslashes % 2 == 1;
    if (escaped && (last == ' ' || last == '['))
        return 2;
    return !escaped && last == ' ' ? 1 : 0;
}

// The alignment character behind aligned text, written untranslated. A
// backslash is doubled so it starts no escape; a 0 byte (also the end of
// the input) writes nothing.
void placeAlignChar(Perfconv& s, uint8_t b)
{
    if (b == 0)
        return;
    s.w.emitChar(static_cast<char>(b));
    if (b == '\\')
        s.w.emitChar('\\');
    advance(s);
}

// Dots from the current column up to newPos - 1; pos ends one past newPos.
void dotLeader(Perfconv& s, int newPos)
{
    s.w.setPosition();
    for (;;) {
        int taken = s.w.curRow().pos++;
        if (taken >= newPos)
            return;
        s.w.emitChar('.');
    }
}

// Indented text: ends at 0xC6 or the end of the document, when a nested
// indent has cleared indent, or at a hard return. Returns the ending byte.
uint8_t indentedText(Perfconv& s)
{
    for (;;) {
        uint8_t b = nextByte(s);
        if (b == endIndentCode || endsDocument(b) || s.t5.indent == 0 || b == hardReturn)
            return b;
        translate5Run(s, b);
    }
}

}  // namespace

int takeBackBlanks(qz::row& r, int columns)
{
    int taken = 0;
    for (size_t n = 0; taken < columns && (n = trailingBlank(r.line)) > 0; ++taken)
        r.line.resize(r.line.size() - n);
    if (r.whPtr > r.line.size()) {
        r.whPtr = 0;
        r.whPos = 0;
    }
    return taken;
}

void doCnAgTabLm(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    // The low three bits of the kind byte are flags; the kind is the rest.
    auto kind = static_cast<uint8_t>(nextByte(s) & kindMask);
    switch (kind) {
    case 0x00: doWP5Tab(s); break;
    case 0x40: doWP5Align(s); break;
    case 0x60: case 0x70: doWP5flushRight(s, kind); break;
    case 0x80: doWP5LMrelease(s); break;
    case 0xE0: doWP5Center(s); break;
    default: otherTabKind(s); break;
    }
}

void doWP5Center(Perfconv& s)
{
    s.t5.center = 1;
    s.w.lMargin = openTabCode(s, "bad centered text sequence");
    qz::row& r = s.w.curRow();
    if (r.pos > s.w.lMargin)
        r.pos -= takeBackBlanks(r, r.pos - s.w.lMargin);
    s.w.setPosition();
    for (;;) {
        uint8_t b = nextByte(s);
        if (b == endOfText || endsDocument(b) || s.t5.center == 0)
            return;
        translate5Run(s, b);
    }
}

void doWP5Tab(Perfconv& s)
{
    int newPos = openTabCode(s, "bad tab text sequence");
    if (s.w.curGroup->CurRow == qz::baseRow) {
        s.w.lMargin = newPos - 1;
        s.w.setPosition();
        s.w.emitStr("\\[");
        advance(s);
        return;
    }
    do
        s.w.doSpace();
    while (s.w.curRow().pos < newPos);
}

void doWP5Align(Perfconv& s)
{
    s.w.lMargin = openTabCode(s, "bad tab alignment text sequence");
    translateUntil(s, {endOfText});
    s.w.emitStr("\\]");
    advance(s);
    placeAlignChar(s, nextByte(s));
}

void doWP5flushRight(Perfconv& s, uint8_t flag)
{
    int newPos = openTabCode(s, "bad flush right text sequence");
    if (flag == 0x70)
        dotLeader(s, newPos);
    else
        s.w.lMargin = newPos;
    translateUntil(s, {endOfText});
}

void doWP5LMrelease(Perfconv& s)
{
    s.w.lMargin = openTabCode(s, "bad flush right text sequence");
    translateUntil(s, {hardReturn});
    s.w.doHardReturn();
}

void doWP5Indent(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    uint8_t kind = nextByte(s);
    if (kind == 0 || kind == 1)
        IndentLeftBoth(s, kind);
    else
        complain5(s, "bad indent sequence");
}

// The margins found when the indent began come back when it ends; the hard
// margins stay as they are, so a tab column before the indent does not
// become the left margin of the rest of the document.
void IndentLeftBoth(Perfconv& s, int indentFlag)
{
    qz::Writer& w = s.w;
    int diffCol = getColSpace(s, 2);
    SkipBytes(s, 4);
    s.t5.indent = 1;
    w.softLmargin = wpColumn(s, getColPos(s, 2));
    int dfRmargin = w.rMargin;
    if (indentFlag == 1) {
        w.softRmargin -= diffCol;
        w.rMargin = w.softRmargin;
    }
    int dfLmargin = w.lMargin;
    w.lMargin = w.softLmargin;
    if (nextByte(s) != indentCode)
        complain5(s, "bad indent sequence");
    uint8_t end = indentedText(s);
    if (end == endIndentCode) {
        s.t5.indent = 0;
        SkipBytes(s, 4);
        if (nextByte(s) != endIndentCode)
            complain5(s, "bad end of indent sequence");
    } else if (!endsDocument(end)) {
        translate5(s, end);
    }
    w.lMargin = w.softLmargin = dfLmargin;
    if (indentFlag == 1)
        w.rMargin = w.softRmargin = dfRmargin;
}

void doEndIndent(Perfconv& s)
{
    qz::Writer& w = s.w;
    w.rMargin = w.softRmargin = w.hardRmargin = wpColumn(s, getColSpace(s, 2));
    w.lMargin = w.softLmargin = w.hardLmargin = getColSpace(s, 2);
    s.t5.indent = 0;
    w.findNext(static_cast<char>(endIndentCode));
}

void doWP5pgFormat(Perfconv& s)
{
    uint8_t sub = nextByte(s);
    int16_t N = getColPos(s, 2);
    switch (sub) {
    case 1: setLRmargin(s); break;
    case 2: doWP5setSpace(s); break;
    default: skipLength(s, N); break;
    }
}

void setLRmargin(Perfconv& s)
{
    qz::Writer& w = s.w;
    SkipBytes(s, 4);
    int newLmargin = getColPos(s, 2);
    int newRmargin = getColPos(s, 2);
    w.lMargin = wpColumn(s, newLmargin / unitsPerColumn);
    w.rMargin = wpColumn(s, w.rMargin - newRmargin / unitsPerColumn);
    w.hardLmargin = w.softLmargin = w.lMargin;
    w.hardRmargin = w.softRmargin = w.rMargin;
    w.findNext(static_cast<char>(pageFormatCode));
}

// The spacing is an integer byte and a fraction of 256ths, taken unsigned
// and added: 0x40 0x01 is 1.25, 0x80 0x01 is 1.5.
void doWP5setSpace(Perfconv& s)
{
    SkipBytes(s, 2);
    uint8_t F = nextByte(s);
    auto I = static_cast<int8_t>(s.nextchar());
    s.w.curGroup->LineSpacing = I + F / 256.0;
    s.w.updateLineSpace();
    s.w.findNext(static_cast<char>(pageFormatCode));
}

void doWP5def(Perfconv& s)
{
    int64_t codeStart = inputOffset(s) - 1;
    auto sub = static_cast<int8_t>(s.nextchar());
    switch (sub) {
    case 0: case 1: case 2: case 5: case 6: case 7: case 8: skipData(s); break;
    case 3: case 4: doWP5noteOption(s); break;
    default:
        // A whole code is skipped by its stored length: dispatched as bytes,
        // a 0x00 byte in its data would end the whole conversion. Anything
        // else after the subfunction is dispatched as it stands.
        complain5(s, "Unrecognized WordPerfect definition code");
        if (wholeVariableCode(s, codeStart, definitionCode))
            skipData(s);
        break;
    }
}

void doWP5format(Perfconv& s)
{
    s.w.curGroup->CurRow = qz::baseRow;
    s.w.setPosition();
    uint8_t sub = nextByte(s);
    skipData(s);
    if (sub != 0)
        return;
    // The byte behind the page end (the page break that goes with it) is
    // consumed; the first byte of a code standing there instead is given
    // back, so that the code is read whole and its operands are not text.
    uint8_t next = nextByte(s);
    if (next >= 0xC0 && next <= 0xFE)
        s.pushBackChar(static_cast<int8_t>(next));
    if (next == 0x0B || next == 0x8C || next == 0x91) {
        s.w.emitStr("\\/");
        advance(s);
    }
    s.w.emitChar('\x0C');
    advance(s);
    ++s.t5.pageNum;
    s.t5.rowNum = 1;
    s.w.doHardReturn();
    s.w.flush();
}

}  // namespace perfconv
