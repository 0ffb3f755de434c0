// WordPerfect 6 attributes. The fonts of the font attributes that are on
// stand on the writer's font stack in the order they came on, so that an
// attribute switched off in the order they were switched on pops its own
// font, as nested 5.0 attributes do; one switched off out of that order
// takes the fonts above it off the stack and puts them back.

#include "perfconv/wp60/attr6.h"

#include "perfconv/wp50/attr5.h"
#include "perfconv/wp60/report6.h"

namespace perfconv {

namespace {

constexpr uint8_t superscript = 5;
constexpr uint8_t subscript = 6;
constexpr uint8_t lastAttribute = 16;
constexpr uint32_t unrecognizedAttribute = 0x300;

uint32_t bit(uint8_t number) { return 1U << number; }

void scriptOn(Perfconv& s, uint8_t number)
{
    Attributes6& a = s.t6.attrs;
    if (a.script != 0)
        attributeOff6(s, static_cast<uint8_t>(a.script));
    if (number == superscript)
        s.w.upRow();
    else
        s.w.downRow();
    a.script = number;
    a.scriptRow = s.w.currentRow();
}

void scriptOff(Perfconv& s, uint8_t number)
{
    Attributes6& a = s.t6.attrs;
    if (a.script != number)
        return;
    s.w.endScriptRow(a.scriptRow, number == superscript ? +1 : -1);
    a.script = 0;
}

// Takes the font of the font attribute at place `at` off the stack, with
// the fonts above it, and puts those back. Says whether an escape was
// written.
bool removeFont(Perfconv& s, int at)
{
    Attributes6& a = s.t6.attrs;
    bool wrote = false;
    for (int i = a.fontCount - 1; i >= at; --i)
        wrote = s.w.popFont() || wrote;
    for (int i = at + 1; i < a.fontCount; ++i) {
        a.fonts[static_cast<size_t>(i - 1)] = a.fonts[static_cast<size_t>(i)];
        wrote = s.w.pushFont(*attrFont6(a.fonts[static_cast<size_t>(i)])) || wrote;
    }
    --a.fontCount;
    return wrote;
}

}  // namespace

std::optional<qz::QZfont> attrFont6(uint8_t number)
{
    constexpr uint8_t doubleUnderline = 11;
    if (number == doubleUnderline)
        return qz::UNDERLIN;
    return attrFont(number);
}

void attributeOn6(Perfconv& s, uint8_t number)
{
    Attributes6& a = s.t6.attrs;
    if (number > lastAttribute) {
        complainOnce(s, unrecognizedAttribute, "Unrecognize font attribute");
        return;
    }
    if (a.on & bit(number))
        return;
    a.on |= bit(number);
    if (number == superscript || number == subscript) {
        endExtendRun(s, false);
        scriptOn(s, number);
        return;
    }
    std::optional<qz::QZfont> font = attrFont6(number);
    bool wrote = false;
    if (font && a.fontCount < static_cast<int>(a.fonts.size())) {
        a.fonts[static_cast<size_t>(a.fontCount++)] = number;
        wrote = s.w.pushFont(*font);
    }
    endExtendRun(s, wrote);
}

void attributeOff6(Perfconv& s, uint8_t number)
{
    Attributes6& a = s.t6.attrs;
    if (number > lastAttribute || !(a.on & bit(number)))
        return;
    a.on &= ~bit(number);
    if (number == superscript || number == subscript) {
        scriptOff(s, number);
        return;
    }
    bool wrote = false;
    for (int i = 0; i < a.fontCount; ++i)
        if (a.fonts[static_cast<size_t>(i)] == number) {
            wrote = removeFont(s, i);
            break;
        }
    endExtendRun(s, wrote);
}

void restoreAttributes6(Perfconv& s, const Attributes6& saved)
{
    Attributes6& a = s.t6.attrs;
    if (a.script != 0)
        attributeOff6(s, static_cast<uint8_t>(a.script));
    for (uint8_t n = 0; n <= lastAttribute; ++n)
        if ((a.on & bit(n)) && !(saved.on & bit(n)))
            attributeOff6(s, n);
    for (int i = 0; i < saved.fontCount; ++i)
        attributeOn6(s, saved.fonts[static_cast<size_t>(i)]);
    a.on = saved.on;
    a.script = saved.script;
    a.scriptRow = saved.scriptRow;
}

}  // namespace perfconv
