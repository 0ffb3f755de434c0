// WordPerfect 5.0 attributes and scripts. Nested attributes: an attribute
// opened inside another clears attr when it ends, which ends the outer loop;
// the outer attribute's off code is then closed by the dispatcher.

#include "perfconv/wp50/attr5.h"

#include <algorithm>

#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"

namespace perfconv {

namespace {

constexpr uint8_t attrOnCode = 0xC3;
constexpr uint8_t attrOffCode = 0xC4;
constexpr int superscript = 5;
constexpr int subscript = 6;
constexpr uint8_t lastAttribute = 15;

// Translates the attributed text. Returns the byte that ended it, or -1 when
// the loop found attr cleared by a nested attribute.
int attributedText(Perfconv& s)
{
    while (s.t5.attr) {
        auto b = static_cast<uint8_t>(s.nextchar());
        if (b == attrOffCode || endsDocument(b))
            return b;
        translate5Run(s, b);
    }
    return -1;
}

}  // namespace

std::optional<qz::QZfont> attrFont(uint8_t number)
{
    switch (number) {
    case 3: return qz::SMALL;
    case 8: return qz::ITALIC;
    case 12: return qz::BOLD;
    case 14: return qz::UNDERLIN;
    default: return std::nullopt;
    }
}

void endExtendRun(Perfconv& s, bool escapeWritten)
{
    if (!escapeWritten)
        switchBackFont(s);
    s.shared.extendContinue = 0;
}

void AttrOn(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    s.t5.attr = 1;
    auto number = static_cast<uint8_t>(s.nextchar());
    if (number == superscript || number == subscript) {
        endExtendRun(s, false);
        doWP5Script(s, number);
        return;
    }
    if (number > lastAttribute)
        complain(s, "Unrecognize font attribute");
    std::optional<qz::QZfont> font = attrFont(number);
    bool convert = font.has_value();
    endExtendRun(s, convert && s.w.pushFont(*font));
    if (static_cast<uint8_t>(s.nextchar()) != attrOnCode)
        complain(s, "bad attribute on sequence");
    int end = attributedText(s);
    if (end == attrOffCode) {
        s.t5.attr = 0;
        endExtendRun(s, convert && s.w.popFont());
        SkipBytes(s, 2);
    } else if (end >= 0) {
        complain(s, "Do not set attribute off");
    }
}

void doWP5Script(Perfconv& s, int script)
{
    if (static_cast<uint8_t>(s.nextchar()) != attrOnCode)
        complain(s, "bad attribute on sequence");
    if (script == superscript)
        s.w.upRow();
    else
        s.w.downRow();
    int scriptRow = s.w.currentRow();
    uint8_t b = 0;
    for (;;) {
        b = static_cast<uint8_t>(s.nextchar());
        if (b == attrOffCode || endsDocument(b))
            break;
        translate5Run(s, b);
    }
    if (b != attrOffCode)
        return;
    SkipBytes(s, 2);
    // An extended character's font switched back in the script's own row:
    // the row is written as a line of its own, and the font it ended in
    // would hold for the text after it.
    endExtendRun(s, false);
    // Text that ended the line (a soft return) has left the writer on a new
    // line's base row, where it stays.
    s.w.endScriptRow(scriptRow, script == superscript ? +1 : -1);
}

}  // namespace perfconv
