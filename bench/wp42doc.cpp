// A WordPerfect 4.2 document: margins and tab stops, a header and a footer,
// then pages of paragraphs with soft and hard returns, tabs, indents, bold
// and underline, extended characters, centred headings and footnotes.

#include "bench/builder.h"
#include "bench/formats.h"

namespace qzbench {

namespace {

// Writes a synthetic WordPerfect 4.2 document as raw bytes, with one builder member taking the
// codes, the generated text and the line counts. make() puts the page setup first, then hands the
// builder callbacks for headings, paragraphs and page breaks, and takes the bytes last. Function
// codes that carry data open and close with the same byte, so the parts of one code must stay
// together and in order.
constexpr uint8_t softReturn = 0x0D;
constexpr uint8_t hardReturn = 0x0A;
constexpr uint8_t tab = 0x09;
constexpr int centreColumn = 42;
constexpr int indentColumn = 15;

class Wp42Doc {
public:
    Wp42Doc(size_t target, uint32_t seed) : b_(target, seed) {}

    std::string make()
    {
        prologue();
        b_.pages([this] { heading(); }, [this] { paragraph(); },
                 [this] { b_.put({0xDC, 0x00, 0x00, 0xDC, 0x8C}); });  // hard page
        return b_.take();
    }

private:
    void prologue()
    {
        b_.put({0xC0, 0x00, 0x00, 10, 74, 0xC0});  // margins 10 and 74
        b_.put(0xF1);                              // tab stops, every five columns
        // The stops run 5, 10, up to 155, 31 bytes in all; the 0xF1 after the loop closes the
        // list.
        for (int col = 5; col < 160; col += 5)
            b_.put(static_cast<uint8_t>(col));
        b_.put(0xF1);
        headFoot(0x04, b_.prose.title());  // header, every page
        headFoot(0x06, "Company Confidential");  // footer, every page
    }

    void headFoot(uint8_t type, const std::string& text)
    {
        b_.put({0xD1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
        b_.put(text);
        b_.put({0xFF, 0x00, 0x00, type, 0xD1});
    }

    void heading()
    {
        std::string t = b_.prose.title();
        // Half the title lies left of the centre: 20 characters give 42 - 10, column 32.
        int start = centreColumn - static_cast<int>(t.size()) / 2;
        b_.put({0xC3, 0x00, 0x00, static_cast<uint8_t>(start), 0xC3});
        b_.put(t);
        b_.put({0x83, hardReturn, hardReturn});
        b_.countLine();
        b_.countLine();
    }

    void paragraph()
    {
        LineFill fill(lineWidth);
        uint32_t kind = b_.prose.below(100);
        if (kind < 30) {
            b_.put(tab);
            // The tab goes from margin 10 to the stop at 15, so five columns of the first line are
            // used up.
            fill.start(5);
        } else if (kind < 35) {
            b_.put({0xCC, 0x00, indentColumn, 0xCC});
            // An indent holds for the whole paragraph, so the line width itself shrinks by 15 - 10
            // = 5 columns.
            fill = LineFill(lineWidth - (indentColumn - 10));
        }
        b_.wrapWords(fill, softReturn, [this](const Word& w) { word(w); });
        b_.endParagraph(hardReturn, [this] { note(); });
    }

    // Italic gets no code here and comes out plain. The accent goes between text and tail, inside
    // the style's codes.
    void word(const Word& w)
    {
        if (w.style == Style::bold)
            b_.put(0x9D);
        if (w.style == Style::underline)
            b_.put(0x94);
        b_.put(w.text);
        if (w.accent)
            b_.put({0xE1, w.accent->pc, 0xE1});
        b_.put(w.tail);
        if (w.style == Style::underline)
            b_.put(0x95);
        if (w.style == Style::bold)
            b_.put(0x9C);
    }

    void note()
    {
        b_.put({0xE2, 0x02, 0x00, 0x01, 0x8D});
        b_.put(b_.prose.sentence());
        b_.put(0xE2);
    }

    DocBuilder b_;
};

}  // namespace

std::string makeWp42(size_t bytes, uint32_t seed) { return Wp42Doc(bytes, seed).make(); }

}  // namespace qzbench
