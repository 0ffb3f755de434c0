// Layout codes of a WordPerfect 4.2 document. Each handler reads the rest of
// its code; the codes that carry text hand it back to the dispatcher.

#include "perfconv/wp42/layout.h"

#include <algorithm>

#include "perfconv/wp42/operands4.h"
#include "perfconv/wp42/trans4.h"

namespace perfconv {

namespace {
// Carries out the codes that move margins, set spacing, position text and break pages, mostly by
// passing operands to the writer. Each handler starts just after its opening byte, so operands
// must be read in stored order, including the skipped ones. Fixed-length codes finish with a
// closing-byte check that only reports a mismatch, so the setting still takes effect. Centred,
// flush-right and comment text runs through a shared loop that calls the dispatcher, which may
// call these handlers again.
constexpr uint8_t marginSetCode = 0xC0;
constexpr uint8_t spacingSetCode = 0xC1;
constexpr uint8_t marginReleaseCode = 0xC2;
constexpr uint8_t centerCode = 0xC3;
constexpr uint8_t flushRightCode = 0xC4;
constexpr uint8_t indentLeftCode = 0xCC;
constexpr uint8_t newPageCode = 0xDC;
constexpr uint8_t indentBothCode = 0xE0;
constexpr uint8_t tabSetCode = 0xF1;
constexpr uint8_t summaryCode = 0xF2;
constexpr uint8_t endOfCenter = 0x83;
constexpr uint8_t endOfFlushRight = 0x84;
constexpr uint8_t dotLeader = 0x8A;
constexpr uint8_t hardPageBreak = 0x8C;
constexpr char formFeed = 0x0C;

bool isByte(int16_t c, uint8_t b) { return static_cast<uint8_t>(c) == b; }

// Translates the text that follows a code up to its end byte (consumed) or
// the end of the input.
template <typename IsEnd>
void translateText(Perfconv& s, IsEnd isEnd)
{
    // The end test comes before dispatch, so a closing 0x83 never reaches the dispatcher, which
    // would complain of an end-of-center without a begin.
    for (;;) {
        int16_t c = s.nextchar();
        if (s.atEnd() || isEnd(c))
            return;
        translate4Run(s, c);
    }
}
}  // namespace

void doMarginSet(Perfconv& s)
{
    SkipBytes(s, 2);
    int left = readColumn(s);
    int right = readColumn(s);
    s.w.setHardMargins(left, right);
    checkClose(s, marginSetCode, "bad margin-set sequence");
}

void doSpacingSet(Perfconv& s)
{
    SkipBytes(s, 1);
    // The operand counts half lines: 3 gives 1.5, while 1 would give 0.5 and is raised to 1.0, as
    // are zero and negative values.
    double spacing = std::max(readSigned(s) / 2.0, 1.0);
    checkClose(s, spacingSetCode, "bad spacing-set sequence");
    s.w.setLineSpacing(spacing);
}

void doMarginRelease(Perfconv& s)
{
    int release = readSigned(s);
    s.w.setLineLeft(s.w.margins().lMargin - release);
    checkClose(s, marginReleaseCode, "bad margin release sequence");
}

void doIndentLeft(Perfconv& s)
{
    SkipBytes(s, 1);
    s.w.setSoftLeft(readColumn(s));
    checkClose(s, indentLeftCode, "bad indent-left sequence");
}

void doIndentBoth(Perfconv& s)
{
    SkipBytes(s, 1);
    // One signed amount narrows both sides: with soft margins 10 and 74, an operand of 5 gives 15
    // and 69.
    int n = readSigned(s);
    s.w.setSoftLeft(s.w.margins().softLmargin + n);
    s.w.setSoftRight(s.w.margins().softRmargin - n);
    checkClose(s, indentBothCode, "bad indent-both sequence");
}

void doCenter(Perfconv& s)
{
    SkipBytes(s, 2);
    s.w.setLineLeft(readColumn(s));
    checkClose(s, centerCode, "bad centered text sequence");
    int lMargin = s.w.margins().lMargin;
    // Fills already written past the left margin are taken back before positioning, so the centred
    // text can start further left.
    if (s.w.column() > lMargin)
        s.w.takeBackFills(s.w.column() - lMargin);
    s.w.setPosition();
    translateText(s, [](int16_t c) { return isByte(c, endOfCenter) || isByte(c, 0xFF) || c == 0; });
}

void doFlushRight(Perfconv& s)
{
    s.w.setPosition();
    uint8_t alignChar = readByte(s);
    SkipBytes(s, 1);
    int limit = readColumn(s);
    checkClose(s, flushRightCode, "bad TabAlign/FlushRight sequence");
    // Dots go only in odd columns: from column 10 to a limit of 14 the fill is blank, dot, blank,
    // dot. A line already at the limit gets none.
    while (s.w.column() < limit)
        s.w.placeChar(alignChar == dotLeader && s.w.column() % 2 == 1 ? '.' : ' ');
    translateText(s, [](int16_t c) { return isByte(c, endOfFlushRight); });
}

void doNewPage(Perfconv& s)
{
    qz::Writer& w = s.w;
    findNext(s, static_cast<char>(newPageCode));
    // This byte follows the code's closing byte and is consumed here, so the dispatcher never sees
    // it.
    uint8_t pageBreak = readByte(s);
    w.placeOnBaseRow();
    if (pageBreak == hardPageBreak)
        w.emitStr("\\/");
    w.emitChar(formFeed);
    w.newPage();
    w.flush();
    // Both flags are per page, so they are cleared once the new page has begun.
    s.t4.headerSet = 0;
    s.t4.footerSet = 0;
}

// Tab stops are not interpreted: tabs always use tabSize.
void doTabSet(Perfconv& s) { findNext(s, static_cast<char>(tabSetCode)); }

void doSummaryComment(Perfconv& s)
{
    if (s.opt.SummaryComment == 0) {
        findNext(s, static_cast<char>(summaryCode));
        return;
    }
    // Everything through the first zero byte is dropped; the text after it is translated up to the
    // closing code.
    findNext(s, 0);
    translateText(s, [](int16_t c) { return isByte(c, summaryCode); });
    s.w.doSoftReturn();
    s.w.doSoftReturn();
}

}  // namespace perfconv
