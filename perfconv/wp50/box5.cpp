// WordPerfect 5.0 boxes. The box data gives the box's place and width, its
// inner spaces, its caption and its text; the text and the caption are
// translated through the dispatcher, and the bytes that codes inside them
// read count toward their stored lengths.

#include "perfconv/wp50/box5.h"

#include <array>
#include <string>
#include <utility>

#include "perfconv/wp50/equation51.h"
#include "perfconv/wp50/span5.h"
#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"

namespace perfconv {

namespace {

constexpr uint8_t captionCode = 0x8E;
constexpr int figureBox = 0;
constexpr int tableBox = 1;
constexpr int textBox = 2;
constexpr int equationBox = 4;  // 5.1
// Box data bytes that are not box text: the fixed fields up to the caption
// length (117), and the length, subfunction and code at the end (4).
constexpr int boxDataOverhead = 121;
// Bytes of a variable-length code ahead of its data: code, subfunction, length.
constexpr int variableHead = 4;

// The fields of the box data, widths in columns and heights in lines.
struct BoxData {
    uint8_t anchor = 0;
    int width = 0;
    int xpos = 0;
    int inLeft = 0;
    int inRight = 0;
    int inTop = 0;
    int inBottom = 0;
    int capLeng = 0;
    int textLeng = 0;
};

BoxData readBoxData(Perfconv& s, int N)
{
    BoxData d;
    SkipBytes(s, 2);
    d.anchor = static_cast<uint8_t>(s.nextchar());
    SkipBytes(s, 1);
    d.width = getColSpace(s, 2);
    SkipBytes(s, 2);  // the box height
    d.xpos = wpColumn(s, getColSpace(s, 2));
    SkipBytes(s, 10);
    d.inLeft = getColSpace(s, 2);
    d.inRight = getColSpace(s, 2);
    d.inTop = getLineSpace(s, 2);
    d.inBottom = getLineSpace(s, 2);
    SkipBytes(s, 87);
    d.capLeng = getColPos(s, 2);
    d.textLeng = N - d.capLeng - boxDataOverhead;
    return d;
}

// Translates a kept caption as if its bytes stood in the input here: the
// input is the caption until its end, then the document again.
void translateCaption(Perfconv& s, const std::string& caption)
{
    qz::ByteReader document = std::move(s.inFile);
    int8_t pushed = std::exchange(s.chBuffer, int8_t{-1});
    s.inFile = qz::ByteReader{};
    s.inFile.openMemory(caption);
    for (;;) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            break;
        translate5(s, ch);
    }
    s.inFile = std::move(document);
    s.chBuffer = pushed;
}

// The number of a box label in decimal, one column a digit.
void putLabelNumber(Perfconv& s, int num)
{
    for (char digit : std::to_string(num))
        s.w.placeChar(digit);
}

// A fixed blank in the current row. On the base row it is a soft space; a
// script row gets an ordinary blank, since a soft space advances the base
// row's column and not its own.
void softBlank(Perfconv& s)
{
    if (s.w.onBaseRow())
        s.w.doSoftSpace();
    else
        s.w.doSpace();
}

void fillSoft(Perfconv& s, int column)
{
    while (s.w.column() < column)
        softBlank(s);
}

void fillBlank(Perfconv& s, int column)
{
    while (s.w.column() < column)
        s.w.doSpace();
}

// A horizontal edge: its left corner, '-' up to the column before the right
// margin and the right corner.
void putEdge(Perfconv& s, char left, char right)
{
    s.w.setPosition();
    s.w.placeChar(left);
    while (s.w.column() < s.w.margins().rMargin)
        s.w.placeChar('-');
    s.w.placeChar(right);
}

// An inner row of the frame without text: the two vertical edges around a
// fill up to the right margin.
void putInnerRow(Perfconv& s, bool soft)
{
    s.w.setPosition();
    s.w.placeChar('1');
    if (soft)
        fillSoft(s, s.w.margins().rMargin);
    else
        fillBlank(s, s.w.margins().rMargin);
    s.w.placeChar('1');
    s.w.doHardReturn();
}

bool endsBoxLine(uint8_t b) { return b == 0x0A || b == 0x90 || b == 0x93 || b == 0x94; }

// Translates box text up to its end or a line-ending byte, which is read
// but not translated. Returns that byte, or 0 when the text or the input
// ended first.
int16_t boxTextLine(Perfconv& s, int64_t end)
{
    while (s.tell() < end) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            return 0;
        if (endsBoxLine(static_cast<uint8_t>(ch)))
            return ch;
        translate5(s, ch);
    }
    return 0;
}

// The caption of a 5.1 equation box, kept whole: 5.1 writes its text (an
// equation's number, often set flush right) with or without the caption
// code 0x8E ahead of it.
std::string keepEquationCaption(Perfconv& s, int capLength)
{
    std::string caption;
    for (int i = 0; i < capLength; ++i) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            break;
        if (i > 0 || static_cast<uint8_t>(ch) != captionCode)
            caption += static_cast<char>(ch);
    }
    return caption;
}

}  // namespace

void doWP5box(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    int64_t codeStart = s.tell() - 1;
    auto sub = static_cast<int8_t>(s.nextchar());
    // The data length is unsigned, so that a box of 32 KiB or more keeps its text.
    int N = static_cast<uint16_t>(getColPos(s, 2));
    if (sub == figureBox || sub == tableBox || sub == textBox)
        doWP5TabFig(s, sub, N);
    else if (sub == equationBox && s.t5.wp51)
        doWP51equation(s, N);
    // The group ends where its length says: its data (an equation's, say)
    // and its closing length word may hold the byte 0xDA.
    skipUpTo(s, codeStart + N + variableHead);
}

void doWP51equation(Perfconv& s, int N)
{
    BoxData d = readBoxData(s, N);
    bool inLine = ifChar(d.anchor) != 0;
    if (!inLine && s.w.lineStarted())
        s.w.doSoftReturn();
    std::string caption = keepEquationCaption(s, d.capLeng);
    putEquation(s, d.textLeng);
    if (!caption.empty()) {
        s.w.doSpace();
        translateCaption(s, caption);
    }
    if (!inLine)
        s.w.doSoftReturn();
}

void doWP5TabFig(Perfconv& s, int option, int N)
{
    BoxData d = readBoxData(s, N);
    const qz::Margins& m = s.w.margins();
    int oldLmargin = m.hardLmargin;
    int oldRmargin = m.hardRmargin;
    if (option == tableBox) {
        s.w.setHardMargins(d.xpos, d.xpos + d.width);
        ++s.t5.TableNum;
        doTableCap(s, d.capLeng);
        for (int i = 0; i < d.inTop; ++i)
            s.w.doHardReturn();
        s.w.setHardMargins(m.lMargin + d.inLeft, m.rMargin - d.inRight);
        s.w.setPosition();
        translateSpan(s, d.textLeng);
        for (int i = 0; i < d.inBottom; ++i)
            s.w.doHardReturn();
        s.w.setHardMargins(m.lMargin - d.inLeft, m.rMargin + d.inRight);
        drawThickLine(s);
    } else {
        s.w.setHardMargins(d.xpos - 1, d.xpos + d.width);
        if (option == figureBox)
            ++s.t5.FigureNum;
        else
            ++s.t5.TextNum;
        // Each box keeps its own caption: a box inside the text of another
        // does not replace the outer box's caption.
        std::string caption;
        storeCap(s, d.capLeng, caption);
        drawBox(s, d.textLeng, d.inLeft, d.inTop, d.inBottom);
        putCap(s, caption, option);
    }
    if (ifChar(d.anchor) == 0)
        s.w.doSoftReturn();
    s.w.setHardMargins(oldLmargin, oldRmargin);
}

int ifChar(uint8_t type)
{
    constexpr std::array<uint8_t, 10> inLine{2, 3, 10, 14, 18, 34, 35, 42, 46, 50};
    for (uint8_t t : inLine)
        if (t == type)
            return 1;
    return 0;
}

void doTableCap(Perfconv& s, int capLength)
{
    if (capLength <= 0) {
        drawThickLine(s);
        return;
    }
    if (static_cast<uint8_t>(s.nextchar()) != captionCode) {
        complain(s, "Unanticipated WordPerfect 5.0 table caption code");
        return;
    }
    s.w.setPosition();
    s.w.pushFont(qz::BOLD);
    s.w.placeEscape("Table ", 6);
    putLabelNumber(s, s.t5.TableNum);
    s.w.popFont();
    translateSpan(s, capLength - 1);
    drawThickLine(s);
}

// The whole caption is kept, however long, so that none of it is lost.
void storeCap(Perfconv& s, int capLength, std::string& capString)
{
    capString.clear();
    if (capLength <= 0)
        return;
    if (static_cast<uint8_t>(s.nextchar()) != captionCode) {
        complain(s, "Unanticipated WordPerfect figure caption code");
        return;
    }
    for (int i = 1; i < capLength; ++i) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            return;
        capString += static_cast<char>(ch);
    }
}

void drawBox(Perfconv& s, int textLeng, int inLeft, int inTop, int inBottom)
{
    s.w.setPosition();
    s.w.pushFont(qz::LINEDRAW);
    putEdge(s, 'u', 'o');
    s.w.doHardReturn();
    for (int i = 0; i < inTop; ++i)
        putInnerRow(s, true);
    int64_t end = s.tell() + textLeng;
    while (s.tell() < end && !s.atEnd()) {
        s.w.setPosition();
        s.w.placeChar('1');
        for (int i = 0; i < inLeft; ++i)
            softBlank(s);
        s.w.popFont();
        int16_t lineEnd = boxTextLine(s, end);
        fillSoft(s, s.w.margins().rMargin);
        s.w.pushFont(qz::LINEDRAW);
        s.w.placeChar('1');
        if (lineEnd != 0 && s.tell() < end)
            translate5(s, lineEnd);
    }
    s.w.doHardReturn();
    for (int i = 0; i < inBottom; ++i)
        putInnerRow(s, false);
    putEdge(s, 'm', '.');
    s.w.popFont();
    s.w.doHardReturn();
}

void putCap(Perfconv& s, const std::string& caption, int option)
{
    s.w.setPosition();
    s.w.pushFont(qz::BOLD);
    if (option == figureBox) {
        s.w.placeEscape("Figure ", 7);
        putLabelNumber(s, s.t5.FigureNum);
    } else {
        putLabelNumber(s, s.t5.TextNum);
    }
    s.w.popFont();
    translateCaption(s, caption);
}

// The line ends one column past the right margin, so the column counter
// matches the characters the row holds.
void drawThickLine(Perfconv& s)
{
    s.w.doSoftReturn();
    s.w.setPosition();
    s.w.pushFont(qz::LINEDRAW);
    while (s.w.column() <= s.w.margins().rMargin)
        s.w.placeChar('=');
    s.w.popFont();
}

}  // namespace perfconv
