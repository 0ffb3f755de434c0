// The WordPerfect 5.0 dispatcher: every byte value is a printable character,
// a one-byte function code, the first byte of a fixed-length code
// (0xC0 to 0xCF) or the first byte of a variable-length code (0xD0 to 0xFF).

#include "perfconv/wp50/trans5.h"

#include <string>
#include <string_view>

#include "perfconv/wp50/attr5.h"
#include "perfconv/wp50/box5.h"
#include "perfconv/wp50/charset5.h"
#include "perfconv/wp50/codes51.h"
#include "perfconv/wp50/fareast5.h"
#include "perfconv/wp50/head5.h"
#include "perfconv/wp50/layout5.h"
#include "perfconv/wp50/notes5.h"
#include "perfconv/wp50/span5.h"
#include "perfconv/wp50/units5.h"
#include "perfconv/wp50/varcode5.h"

namespace perfconv {

namespace {

constexpr uint8_t attrOffCode = 0xC4;

// The first variable-length code the dispatcher does not know.
constexpr uint8_t firstUnknownVariableCode = 0xDC;

// An unanticipated byte is reported, unless it is a code of a 5.1 file. A
// whole variable-length code that this translator does not know (later
// versions write them) is then skipped by its stored length: read as text,
// its operands, which hold 0x00 bytes, would end the conversion and lose the
// rest of the document. Anything else goes on with the next byte.
void unanticipated(Perfconv& s, uint8_t b)
{
    if (doWP51code(s, b))
        return;
    placeChar(s, b);
    if (b >= firstUnknownVariableCode && wholeVariableCode(s, s.tell() - 1, b))
        skipVariable(s);
}

// An attribute-off code that no attribute loop consumed: the outer one of
// two nested attributes.
void attrOff(Perfconv& s)
{
    s.t5.attr = 0;
    auto number = static_cast<uint8_t>(s.nextchar());
    bool wrote = attrFont(number).has_value() && s.w.popFont();
    endExtendRun(s, wrote);
    findNext(s, static_cast<char>(attrOffCode));
}

}  // namespace

MessagePlace wp5Place(const Perfconv& s) { return {s.t5.rowNum, s.t5.pageNum}; }

void translate5(Perfconv& s, int16_t ch)
{
    auto b = static_cast<uint8_t>(ch);
    if (startsTextRun(b)) {
        if (s.t5.farEast)
            farEastChar(s, b);
        else
            placeChar(s, b);
        return;
    }
    switch (b) {
    case 0x20: s.w.doSpace(); break;
    case 0x5C: s.w.placeBackslash(); break;  // a backslash of the text takes no column
    case 0x0A: s.w.doHardReturn(); s.t5.indent = 0; break;
    case 0x0D: case 0x90: case 0x91: s.w.doSoftReturn(); break;
    case 0xA0: s.w.doHardSpace(); break;
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07: case 0x0B: case 0x0C:
    case 0x0E: case 0x0F: case 0x10: case 0x11: case 0x12: case 0x13: case 0x14: case 0x15:
    case 0x16: case 0x80: case 0x81: case 0x82: case 0x86: case 0x8A: case 0x8B: case 0x8C:
    case 0x8E: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97: case 0x98:
    case 0x9A: case 0x9B: case 0x9E: case 0x9F: case 0xB1: break;  // ignored
    case 0x83: s.t5.center = 0; break;  // end of centred or aligned text
    case 0x87: s.w.startColumns(); break;
    case 0x88: case 0xAF: case 0xB0: s.w.endColumns(); break;
    case 0x8D: complain(s, "Unrecognized note code"); break;
    case 0xA1: case 0xA3: case 0xA5: case 0xA6: mathChar(s); break;
    case 0xA2: case 0xA4: translate5(s, 0x20); break;
    case 0xA7: s.w.startMath(); break;
    case 0xA8: s.w.endMath(); break;
    case 0xA9: case 0xAA: case 0xAB: case 0xAC: case 0xAE: translate5(s, 0x2D); break;  // hyphens
    case 0xAD: translate5(s, 0x2D); s.w.doSoftReturn(); break;  // hyphen at a line end
    case 0xC0: doWP5extendChar(s); break;
    case 0xC1: doCnAgTabLm(s); break;  // centre, align, tab, flush right, margin release
    case 0xC2: doWP5Indent(s); break;
    case 0xC3: AttrOn(s); break;
    case 0xC4: attrOff(s); break;
    case 0xC5: case 0xC7:
        if (!skipWP51fixed(s, b))
            findNext(s, static_cast<char>(b));
        break;
    case 0xC6: doEndIndent(s); break;
    case 0xD0: doWP5pgFormat(s); break;
    case 0xD1: case 0xD7: case 0xD8: case 0xD9: case 0xDB: skipVariable(s); break;
    case 0xD2: doWP5def(s); break;
    case 0xD3: doWP5setNoteNum(s); break;  // note number setting
    case 0xD4: doWP5format(s); break;
    case 0xD5: doHdFter(s); break;  // header or footer
    case 0xD6: doWP5note(s); break;  // footnote or endnote
    case 0xDA: doWP5box(s); break;  // box: figure, table or text box
    // Unanticipated: 0x00, 0x01, 0x08, 0x09, 0x17 to 0x1F, 0x7F, 0x84, 0x85,
    // 0x89, 0x8F, 0x99, 0x9C, 0x9D, 0xB2 to 0xBF, 0xC8 to 0xCF, 0xDC to 0xFF.
    default: unanticipated(s, b); break;
    }
}

void translate5Run(Perfconv& s, int16_t ch)
{
    if (startsTextRun(ch) && !s.t5.farEast)
        placeTextRun(s, ch);
    else
        translate5(s, ch);
}

bool endsDocument(uint8_t b) { return b == 0xFF || b == 0x1A || b == 0x00; }

}  // namespace perfconv
