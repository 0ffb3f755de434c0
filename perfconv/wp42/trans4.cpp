// The WordPerfect 4.2 dispatcher: every byte value is text, a control
// character, a one-byte function code or the opening byte of a multi-byte
// code, and each is carried out by one writer operation or handler.

#include "perfconv/wp42/trans4.h"

#include "perfconv/charpath.h"
#include "perfconv/nesting.h"
#include "perfconv/wp42/head.h"
#include "perfconv/wp42/items.h"
#include "perfconv/wp42/layout.h"
#include "perfconv/wp42/notes.h"
#include "perfconv/wp42/operands4.h"

namespace perfconv {

namespace {

// A byte no action expects: the character path with a byte that is not
// printable, so the row is still padded to the margin.
void unanticipated(Perfconv& s, uint8_t b) { placeChar(s, b); }

// A multi-byte code read and dropped up to its closing byte.
void skipped(Perfconv& s, uint8_t b) { findNext(s, static_cast<char>(b)); }

void hyphenAtLineEnd(Perfconv& s)
{
    placeChar(s, '-');
    s.w.doSoftReturn();
}

void endOfCenter(Perfconv& s) { complain(s, "end-of-center with no begin"); }

// Runs a handler that translates text of its own, unless codes are already
// nested as deep as allowed: then the opening byte is dropped with a
// complaint and the bytes after it are dispatched as usual.
template <typename Handler>
void nested(Perfconv& s, Handler handler)
{
    NestLevel level(s);
    if (!level.refused())
        handler(s);
}

}  // namespace

MessagePlace wp42Place(const Perfconv& s) { return {s.w.rowNum(), s.w.pageNum()}; }

void translate4(Perfconv& s, int16_t ch)
{
    uint8_t b = static_cast<uint8_t>(ch);
    switch (b) {
    // Control characters and text, 0x00 to 0x7F.
    case 0x09: s.w.doTab(); break;
    case 0x0A: s.w.doHardReturn(); break;
    case 0x0D: s.w.doSoftReturn(); break;
    case 0x20: s.w.doSpace(); break;
    case 0x5C: s.w.placeBackslash(); break;
    case 0x03: case 0x04: case 0x06: case 0x07: case 0x0E: case 0x0F:
    case 0x10: case 0x11: case 0x13: case 0x14: case 0x15: case 0x16:
        break;  // ignored
    case 0x00: case 0x01: case 0x02: case 0x05: case 0x08: case 0x0B: case 0x0C: case 0x12:
    case 0x17: case 0x18: case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D: case 0x1E:
    case 0x1F: case 0x7F:
        unanticipated(s, b); break;

    // One-byte function codes, 0x80 to 0xBF.
    case 0x80: unanticipated(s, b); break;
    case 0x81: case 0x82: break;
    case 0x83: endOfCenter(s); break;
    case 0x84: case 0x85: unanticipated(s, b); break;
    case 0x86: break;
    case 0x87: s.w.startColumns(); break;
    case 0x88: s.w.endColumns(); break;
    case 0x89: case 0x8A: case 0x8B: break;
    case 0x8C: case 0x8D: case 0x8E: case 0x8F: unanticipated(s, b); break;
    case 0x90: case 0x91: case 0x92: case 0x93: break;
    case 0x94: s.w.pushFont(qz::UNDERLIN); break;
    case 0x95: s.w.popFont(); break;
    case 0x96: case 0x97: case 0x98: unanticipated(s, b); break;
    case 0x99: case 0x9A: case 0x9B: break;
    case 0x9C: s.w.popFont(); break;
    case 0x9D: s.w.pushFont(qz::BOLD); break;
    case 0x9E: case 0x9F: unanticipated(s, b); break;
    case 0xA0: s.w.doHardSpace(); break;
    case 0xA1: case 0xA3: case 0xA5: case 0xA6: mathChar(s); break;
    case 0xA2: case 0xA4: s.w.doSpace(); break;
    case 0xA7: s.w.startMath(); break;
    case 0xA8: s.w.endMath(); break;
    case 0xA9: case 0xAA: case 0xAC: case 0xAE: placeChar(s, '-'); break;
    case 0xAB: unanticipated(s, b); break;
    case 0xAD: hyphenAtLineEnd(s); break;
    case 0xAF: case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB4: case 0xB5:
    case 0xB6: case 0xB7: case 0xB8: case 0xB9: case 0xBA: case 0xBB:
        unanticipated(s, b); break;
    case 0xBC: nested(s, doSuperScript); break;
    case 0xBD: nested(s, doSubScript); break;
    case 0xBE: s.w.upRow(); break;
    case 0xBF: s.w.downRow(); break;

    // Multi-byte function codes, 0xC0 to 0xFF.
    case 0xC0: doMarginSet(s); break;
    case 0xC1: doSpacingSet(s); break;
    case 0xC2: doMarginRelease(s); break;
    case 0xC3: nested(s, doCenter); break;
    case 0xC4: nested(s, doFlushRight); break;
    case 0xC5: case 0xC6: case 0xC7: case 0xC8: case 0xC9: case 0xCA: case 0xCB:
        skipped(s, b); break;
    case 0xCC: doIndentLeft(s); break;
    case 0xCD: unanticipated(s, b); break;
    case 0xCE: case 0xCF: case 0xD0: skipped(s, b); break;
    case 0xD1: nested(s, doHeadFoot); break;
    case 0xD2: case 0xD3: case 0xD4: unanticipated(s, b); break;
    case 0xD5: skipped(s, b); break;
    case 0xD6: unanticipated(s, b); break;
    case 0xD7: case 0xD8: skipped(s, b); break;
    case 0xD9: unanticipated(s, b); break;
    case 0xDA: case 0xDB: skipped(s, b); break;
    case 0xDC: doNewPage(s); break;
    case 0xDD: unanticipated(s, b); break;
    case 0xDE: case 0xDF: skipped(s, b); break;
    case 0xE0: doIndentBoth(s); break;
    case 0xE1: doExtendedChar(s); break;
    case 0xE2: doNote(s); break;
    case 0xE3: doNoteOption(s); break;
    case 0xE4: skipped(s, b); break;
    case 0xE5: case 0xE6: unanticipated(s, b); break;
    case 0xE7: case 0xE8: case 0xE9: case 0xEA: case 0xEB: case 0xEC: case 0xED:
    case 0xEE: case 0xEF: case 0xF0:
        skipped(s, b); break;
    case 0xF1: doTabSet(s); break;
    case 0xF2: nested(s, doSummaryComment); break;
    case 0xF3: skipped(s, b); break;
    case 0xF4: case 0xF5: case 0xF6: case 0xF7: case 0xF8: case 0xF9:
    case 0xFA: case 0xFB: case 0xFC: case 0xFD: case 0xFE: case 0xFF:
        unanticipated(s, b); break;

    // Text: 0x21 to 0x5B and 0x5D to 0x7E.
    default: placeChar(s, b); break;
    }
}

void translate4Run(Perfconv& s, int16_t ch)
{
    if (startsTextRun(ch))
        placeTextRun(s, ch);
    else
        translate4(s, ch);
}

}  // namespace perfconv
