// WordPerfect 5.0 layout handlers: they place text on the line and set the
// margins, the line spacing and the page.

#include "perfconv/wp50/layout5.h"

#include <initializer_list>

#include "perfconv/wp50/notes5.h"
#include "perfconv/wp50/span5.h"
#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"
#include "perfconv/wp50/varcode5.h"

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

// The rest of a 0xC1 code after its kind byte: returns the output column.
int openTabCode(Perfconv& s, std::string_view message)
{
    SkipBytes(s, 4);
    int newPos = wpColumn(s, getColPos(s, 2));
    if (readByte(s) != tabCode)
        complain(s, message);
    return newPos;
}

// Translates bytes until one of `ends` or the end of the document; that
// byte is consumed and returned.
uint8_t translateUntil(Perfconv& s, std::initializer_list<uint8_t> ends)
{
    for (;;) {
        uint8_t b = readByte(s);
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
    s.w.setLineLeft(openTabCode(s, "bad center/align/tab/left margin release text sequence"));
    translateUntil(s, {hardReturn, endOfText});
}

// The alignment character behind aligned text, written untranslated. A
// backslash is doubled so it starts no escape; a 0 byte (also the end of
// the input) writes nothing.
void placeAlignChar(Perfconv& s, uint8_t b)
{
    if (b != 0)
        s.w.placeChar(static_cast<char>(b));
}

// Dots from the current column up to newPos - 1; pos ends one past newPos.
void dotLeader(Perfconv& s, int newPos)
{
    s.w.setPosition();
    while (s.w.column() < newPos)
        s.w.placeChar('.');
    s.w.placeEscape("", 1);
}

// Indented text: ends at 0xC6 or the end of the document, when a nested
// indent has cleared indent, or at a hard return. Returns the ending byte.
uint8_t indentedText(Perfconv& s)
{
    for (;;) {
        uint8_t b = readByte(s);
        if (b == endIndentCode || endsDocument(b) || s.t5.indent == 0 || b == hardReturn)
            return b;
        translate5Run(s, b);
    }
}

}  // namespace

void doCnAgTabLm(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    // The low three bits of the kind byte are flags; the kind is the rest.
    auto kind = static_cast<uint8_t>(readByte(s) & kindMask);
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
    s.w.setLineLeft(openTabCode(s, "bad centered text sequence"));
    int lMargin = s.w.margins().lMargin;
    if (s.w.column() > lMargin)
        s.w.takeBackBlanks(s.w.column() - lMargin);
    s.w.setPosition();
    for (;;) {
        uint8_t b = readByte(s);
        if (b == endOfText || endsDocument(b) || s.t5.center == 0)
            return;
        translate5Run(s, b);
    }
}

void doWP5Tab(Perfconv& s) { tabToColumn(s, openTabCode(s, "bad tab text sequence")); }

void tabToColumn(Perfconv& s, int newPos)
{
    if (s.w.onBaseRow()) {
        s.w.setLineLeft(newPos - 1);
        s.w.setPosition();
        s.w.placeEscape("\\[", 1);
        return;
    }
    do
        s.w.doSpace();
    while (s.w.column() < newPos);
}

void doWP5Align(Perfconv& s)
{
    s.w.setLineLeft(openTabCode(s, "bad tab alignment text sequence"));
    translateUntil(s, {endOfText});
    s.w.placeEscape("\\]", 1);
    placeAlignChar(s, readByte(s));
}

void doWP5flushRight(Perfconv& s, uint8_t flag)
{
    int newPos = openTabCode(s, "bad flush right text sequence");
    if (flag == 0x70)
        dotLeader(s, newPos);
    else
        s.w.setLineLeft(newPos);
    translateUntil(s, {endOfText});
}

void doWP5LMrelease(Perfconv& s)
{
    s.w.setLineLeft(openTabCode(s, "bad flush right text sequence"));
    translateUntil(s, {hardReturn});
    s.w.doHardReturn();
}

void doWP5Indent(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    uint8_t kind = readByte(s);
    if (kind == 0 || kind == 1)
        IndentLeftBoth(s, kind);
    else
        complain(s, "bad indent sequence");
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
    int dfLmargin = w.margins().lMargin;
    int dfRmargin = w.margins().rMargin;
    w.setSoftLeft(wpColumn(s, getColPos(s, 2)));
    if (indentFlag == 1)
        w.setSoftRight(w.margins().softRmargin - diffCol);
    if (readByte(s) != indentCode)
        complain(s, "bad indent sequence");
    uint8_t end = indentedText(s);
    if (end == endIndentCode) {
        s.t5.indent = 0;
        SkipBytes(s, 4);
        if (readByte(s) != endIndentCode)
            complain(s, "bad end of indent sequence");
    } else if (!endsDocument(end)) {
        translate5(s, end);
    }
    w.setSoftLeft(dfLmargin);
    if (indentFlag == 1)
        w.setSoftRight(dfRmargin);
}

void doEndIndent(Perfconv& s)
{
    int right = wpColumn(s, getColSpace(s, 2));
    int left = getColSpace(s, 2);
    s.w.setHardMargins(left, right);
    s.t5.indent = 0;
    findNext(s, static_cast<char>(endIndentCode));
}

void doWP5pgFormat(Perfconv& s)
{
    uint8_t sub = readByte(s);
    int16_t N = getColPos(s, 2);
    switch (sub) {
    case 1: setLRmargin(s); break;
    case 2: doWP5setSpace(s); break;
    default: skipLength(s, N); break;
    }
}

void setLRmargin(Perfconv& s)
{
    SkipBytes(s, 4);
    int newLmargin = getColPos(s, 2);
    int newRmargin = getColPos(s, 2);
    s.w.setHardMargins(wpColumn(s, newLmargin / unitsPerColumn),
                       wpColumn(s, s.w.margins().rMargin - newRmargin / unitsPerColumn));
    findNext(s, static_cast<char>(pageFormatCode));
}

// The spacing is an integer byte and a fraction of 256ths, taken unsigned
// and added: 0x40 0x01 is 1.25, 0x80 0x01 is 1.5.
void doWP5setSpace(Perfconv& s)
{
    SkipBytes(s, 2);
    uint8_t F = readByte(s);
    auto I = static_cast<int8_t>(s.nextchar());
    s.w.setLineSpacing(I + F / 256.0);
    findNext(s, static_cast<char>(pageFormatCode));
}

void doWP5def(Perfconv& s)
{
    int64_t codeStart = s.tell() - 1;
    auto sub = static_cast<int8_t>(s.nextchar());
    switch (sub) {
    case 0: case 1: case 2: case 5: case 6: case 7: case 8: skipData(s); break;
    case 3: case 4: doWP5noteOption(s); break;
    default: {
        // A whole code is skipped by its stored length: dispatched as bytes,
        // a 0x00 byte in its data would end the whole conversion. Anything
        // else after the subfunction is dispatched as it stands. 5.1 adds
        // definitions (a table's among them), which are no fault there.
        bool whole = wholeVariableCode(s, codeStart, definitionCode);
        if (!whole || !s.t5.wp51)
            complain(s, "Unrecognized WordPerfect definition code");
        if (whole)
            skipData(s);
        break;
    }
    }
}

void doWP5format(Perfconv& s)
{
    s.w.placeOnBaseRow();
    uint8_t sub = readByte(s);
    skipData(s);
    if (sub != 0)
        return;
    // The byte behind the page end (the page break that goes with it) is
    // consumed; the first byte of a code standing there instead is given
    // back, so that the code is read whole and its operands are not text.
    uint8_t next = readByte(s);
    if (next >= 0xC0 && next <= 0xFE)
        s.pushBackChar(static_cast<int8_t>(next));
    if (next == 0x0B || next == 0x8C || next == 0x91)
        s.w.placeEscape("\\/", 1);
    s.w.placeEscape("\x0C", 1);
    ++s.t5.pageNum;
    s.t5.rowNum = 1;
    s.w.doHardReturn();
    s.w.flush();
}

}  // namespace perfconv
