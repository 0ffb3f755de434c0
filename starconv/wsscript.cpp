// WordStar superscript and subscript runs: each character of a ^T or ^V run
// placed raw one row above or below the base row, with a placeholder left
// in the row it came from.

#include "starconv/starconv.h"
#include "starconv/ws5codes.h"
#include "starconv/wsscript.h"

namespace starconv {

namespace {

constexpr uint8_t superCode = 0x14;
constexpr uint8_t subCode = 0x16;

using Placer = void (*)(Starconv&, char);

// The characters of a run: in trick mode those of the word the code came
// out of, up to the closing code or the word's end; otherwise the printable
// bytes that follow in the input, up to the first other byte, which is
// dropped. A header or footer line is read from the input, so its runs are
// too. A WordStar 5 code that ends a run is dropped whole.
void scriptRun(Starconv& s, uint8_t closer, Placer place)
{
    if (s.Trickset && s.inWord) {
        for (++s.STRINGBUFFER; s.STRINGBUFFER < s.word.size(); ++s.STRINGBUFFER) {
            char b = s.word[s.STRINGBUFFER];
            // Left on the closing code, which the word's loop steps over.
            if (static_cast<uint8_t>(b) == closer)
                return;
            place(s, b);
        }
        return;
    }
    for (;;) {
        int16_t c = s.nextChar();
        if (c < 0x20 || c > 0x7E) {
            passWS5Code(s, c);
            return;
        }
        place(s, static_cast<char>(c));
    }
}

// The script character, in the SMALL font in small mode; a backslash is
// doubled so that it begins no escape.
void placeScriptChar(Starconv& s, char ch)
{
    if (s.Ssmallset)
        s.w.emitStr("\\2");
    if (ch == '\\')
        s.w.emitChar('\\');
    s.w.emitChar(ch);
    if (s.Ssmallset)
        s.w.emitStr("\\1");
}

}  // namespace

void ws_do_superscript(Starconv& s) { scriptRun(s, superCode, doSuperScript); }

void ws_do_subscript(Starconv& s) { scriptRun(s, subCode, doSubScript); }

void doSuperScript(Starconv& s, char ch)
{
    s.w.upRow();
    s.w.setPosition();
    placeScriptChar(s, ch);
    s.w.backFromScriptChar(+1);
    s.w.emitStr("\\ ");
}

void doSubScript(Starconv& s, char ch)
{
    s.w.downRow();
    s.w.setPosition();
    placeScriptChar(s, ch);
    s.w.backFromScriptChar(-1);
    s.w.emitStr("\\ ");
}

}  // namespace starconv
