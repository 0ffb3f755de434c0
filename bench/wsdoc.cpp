// A WordStar document as the program writes justified text: dot commands for
// the page, a header and a footer, then paragraphs whose lines end in soft
// returns, with the last letter of a word flagged by bit 7, soft spaces,
// bold, underline and italics toggles, extended-character runs, raised note
// numbers, centred headings and page breaks; a ^Z at the end.

#include <iterator>
#include <string_view>

#include "bench/builder.h"
#include "bench/formats.h"

namespace qzbench {

namespace {

constexpr std::string_view hardReturn = "\r\n";
constexpr std::string_view softReturn = " \x8D\n";
constexpr uint8_t softSpace = 0xA0;
constexpr uint8_t endOfFile = 0x1A;

// The toggle that sets a word in its font.
uint8_t toggle(Style s)
{
    switch (s) {
    case Style::bold: return 0x02;
    case Style::underline: return 0x13;
    case Style::italic: return 0x19;
    case Style::plain: break;
    }
    return 0;
}

// Words that the trick macros turn into Greek letters.
constexpr std::string_view greek[] = {"@a", "@b", "@g", "@p", "@S"};

class WordStarDoc {
public:
    WordStarDoc(size_t target, uint32_t seed) : b_(target, seed) {}

    std::string make()
    {
        prologue();
        b_.pages([this] { heading(); }, [this] { paragraph(); }, [this] { b_.put(".PA\r\n"); });
        b_.put(endOfFile);
        return b_.take();
    }

private:
    void prologue()
    {
        b_.put(".PL 66\r\n.MT 3\r\n.MB 8\r\n.PO 8\r\n.PN 1\r\n");
        b_.put(".HE ");
        b_.put(b_.prose.title());
        b_.put("\r\n.FO Company Confidential\r\n");
    }

    void heading()
    {
        std::string t = b_.prose.title();
        for (int i = static_cast<int>(t.size()) / 2; i < lineWidth / 2; ++i)
            b_.put(' ');
        b_.put(0x02);
        b_.put(t);
        b_.put(0x02);
        b_.put(hardReturn);
        b_.put(hardReturn);
        b_.countLine();
        b_.countLine();
    }

    void paragraph()
    {
        LineFill fill(lineWidth);
        if (b_.prose.chance(30)) {
            b_.put({softSpace, softSpace, softSpace, softSpace, softSpace});
            fill.start(5);
        }
        Paragraph p = b_.prose.paragraph();
        for (size_t i = 0; i < p.size(); ++i) {
            if (b_.prose.chance(1))
                p[i] = plainWord(greek[b_.prose.below(std::size(greek))]);
            LineFill::Sep sep = fill.before(p[i].width());
            if (sep == LineFill::Sep::lineBreak) {
                b_.put(softReturn);
                b_.countLine();
            } else if (sep == LineFill::Sep::space) {
                b_.put(b_.prose.chance(10) ? softSpace : ' ');
                if (b_.prose.chance(10))
                    b_.put(' ');
            }
            word(p[i], i + 1 < p.size());
        }
        b_.endParagraph(hardReturn, [this] { b_.put("\x14" "1\x14"); });  // a raised note number
    }

    // A word; one followed by more text has its last letter flagged.
    void word(const Word& w, bool more)
    {
        uint8_t t = toggle(w.style);
        if (t)
            b_.put(t);
        std::string text = w.text;
        if (w.accent) {
            text += "\x1B";
            text += static_cast<char>(w.accent->pc);
            text += "\x1C";
        }
        text += w.tail;
        unsigned char last = static_cast<unsigned char>(text.back());
        if (more && last > 0x20 && last < 0x7F)
            text.back() = static_cast<char>(last | 0x80);
        b_.put(text);
        if (t)
            b_.put(t);
    }

    DocBuilder b_;
};

}  // namespace

std::string makeWordStar(size_t bytes, uint32_t seed) { return WordStarDoc(bytes, seed).make(); }

std::string trickMacros() { return "@a 7 a\r\n@b 7 b\r\n@g 7 g\r\n@p 7 p\r\n@S 7 S\r\n"; }

}  // namespace qzbench
