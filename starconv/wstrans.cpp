// The WordStar character translator: one byte of the document turned into
// writer operations, by the table of control codes and their bit-7 forms.

#include "starconv/dotcmd.h"
#include "starconv/starconv.h"
#include "starconv/ws5codes.h"
#include "starconv/wsscript.h"
#include "starconv/wstrans.h"

namespace starconv {

namespace {

constexpr uint8_t extCharEnd = 0x1C;
constexpr uint8_t softReturn = 0x8D;

// The byte after the one being translated: the word's next byte on the word
// path, else the input's next byte (-1 at its end).
int byteAfter(Starconv& s)
{
    size_t next = s.STRINGBUFFER + 1;
    if (s.inWord && next < s.word.size())
        return static_cast<uint8_t>(s.word[next]);
    return s.keptNext();
}

// Whether a byte inside an extended-character run is the end of its line,
// which closes a run that nothing else closes: CR, CR with bit 7 or an LF
// alone. A line end that a 0x1C follows is the run's own character.
bool endsOpenRun(Starconv& s, uint8_t b)
{
    bool lineEnd = b == CARRETURN || b == softReturn || (b == NEWLINE && !s.inWord && lineFeedAlone(s));
    return lineEnd && byteAfter(s) != extCharEnd;
}

// The character path: text with bit 7 cleared; a control code that reaches
// it is reported and dropped. The runs of text bytes (isRunText) that the
// reading loop and the word path place in one go come out as this places
// their bytes one by one.
void placeChar(Starconv& s, uint8_t b)
{
    s.w.setPosition();
    if (b < STARTBIT) {
        s.bitch("unanticipated Wordstar code");
        return;
    }
    s.w.placeChar(static_cast<char>(b & OFFHIGHBIT));
}

// The bit-7 form of ^D or ^X, as WordStar writes the code that closes a
// span at a word's end: it closes the open span; with no span open it is
// text like any other byte with bit 7.
void closeSpan(Starconv& s, int16_t& flag, uint8_t b)
{
    if (flag != 0)
        flag = 0;
    else
        placeChar(s, b);
}

// A 0x1D that opens a WordStar 5 code of the input is passed over with the
// code; any other is reported.
void ws5Code(Starconv& s, uint8_t b)
{
    if (s.inWord || !passWS5Code(s, b))
        placeChar(s, b);
}

void toggle(Starconv& s, int16_t& flag, qz::QZfont font)
{
    if (flag == 0) {
        s.w.pushFont(font);
        flag = 1;
    } else {
        s.w.popFont();
        flag = 0;
    }
}

}  // namespace

void ws_doExtendedChar(Starconv& s, uint8_t b) { s.w.placeInFontUnpadded(qz::extendedPCchar(b)); }

void wstranslate(Starconv& s, int16_t c)
{
    auto b = static_cast<uint8_t>(c & 0xFF);
    if (s.extcharset && b != extCharEnd) {
        if (!endsOpenRun(s, b)) {
            ws_doExtendedChar(s, b);
            return;
        }
        s.extcharset = 0;  // the line end closes the run, then acts as outside one
    }
    switch (b) {
    case 0x00: case 0x01: case 0x03:                              break;  // nothing
    case 0x02: case 0x82:                 dobold(s);              break;  // ^B
    case 0x04:                            dodoublestrike(s);      break;  // ^D
    case 0x84:                closeSpan(s, s.doublestrikeset, b); break;  // ^D with bit 7
    case 0x05: case 0x06: case 0x07: case 0x08:                   break;  // nothing
    case 0x09:                            s.w.doTab();            break;  // tab
    case 0x0B: case 0x10: case 0x15: case 0x1A:
                                          placeChar(s, b);        break;  // complaint
    case 0x0A:                if (lineFeedAlone(s)) ws_doLineFeed(s); break;  // LF
    case 0x8A:                                                    break;  // LF with bit 7
    case 0x0C:                            doformfeed(s);          break;  // form feed
    case 0x0D:                            ws_doHardReturn(s);     break;  // CR
    case 0x8D:                            s.w.doSoftReturn();     break;  // CR with bit 7
    case 0x0E: case 0x0F: case 0x11: case 0x12: case 0x17:        break;  // nothing
    case 0x13: case 0x93:                 dounderline(s);         break;  // ^S
    case 0x14: case 0x94:                 ws_do_superscript(s);   break;  // ^T
    case 0x16: case 0x96:                 ws_do_subscript(s);     break;  // ^V
    case 0x18:                            dostrikeout(s);         break;  // ^X
    case 0x98:                   closeSpan(s, s.strikeoutset, b); break;  // ^X with bit 7
    case 0x19:                            doitalic(s);            break;  // ^Y
    case 0x1B: case 0x9B:                 s.extcharset = 1;       break;  // ESC opens a run
    case 0x1C:                            s.extcharset = 0;       break;  // closes a run
    case 0x1D:                            ws5Code(s, b);          break;  // a WordStar 5 code, or a complaint
    case 0x1E:                                                    break;  // nothing
    case 0x1F: case 0x9F:                 wstranslate(s, '-');    break;  // hyphen code
    case 0x5C: case 0xDC:                 s.w.placeBackslash();   break;  // backslash
    case 0x80:                                                    break;  // bit 7 of NUL: nothing to place
    default:                              placeChar(s, b);        break;  // text
    }
}

void dobold(Starconv& s) { toggle(s, s.boldset, qz::BOLD); }

void dounderline(Starconv& s) { toggle(s, s.underlineset, qz::UNDERLIN); }

void doitalic(Starconv& s) { toggle(s, s.italicset, qz::ITALIC); }

// Double strike and strike-out are print effects the output has no font
// for: the codes write nothing, and the text between them stays.
void dodoublestrike(Starconv& s) { s.doublestrikeset = s.doublestrikeset == 0 ? 1 : 0; }

void dostrikeout(Starconv& s) { s.strikeoutset = s.strikeoutset == 0 ? 1 : 0; }

// A form feed goes straight into the group's stream, past the rows.
void doformfeed(Starconv& s) { s.w.putLine(s.w.currentGroup(), "\f"); }

void ws_doHardReturn(Starconv& s)
{
    s.w.doHardReturn();
    s.nextChar();  // the LF of the line end, whatever it is
    checkdotcommand(s);
}

bool lineFeedAlone(Starconv& s)
{
    int64_t lineFeed = s.inFile.tell() - 1;
    char before = 0;
    if (lineFeed < 1 || s.inFile.readAt(lineFeed - 1, &before, 1) != 1)
        return true;
    auto b = static_cast<uint8_t>(before);
    return b != CARRETURN && b != softReturn;
}

void ws_doLineFeed(Starconv& s)
{
    s.w.doHardReturn();
    checkdotcommand(s);
}

}  // namespace starconv
