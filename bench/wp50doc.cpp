// A WordPerfect 5.0 document: the file prefix, page format codes for the
// margins and the line spacing, a header and a footer, then pages of
// paragraphs with soft and hard returns, tabs, indents, bold, underline and
// italics, characters of the multinational set, centred headings and
// footnotes.

#include <algorithm>

#include "bench/builder.h"
#include "bench/formats.h"

namespace qzbench {

namespace {

constexpr uint8_t softReturn = 0x0D;
constexpr uint8_t hardReturn = 0x0A;
constexpr unsigned prefixSize = 256;
constexpr unsigned unitsPerColumn = 120;
constexpr int centreColumn = 42;
constexpr int tabColumn = 15;
constexpr int indentColumn = 15;
// The bytes that close a variable-length code: the length again, the
// subfunction and the code.
constexpr unsigned trailerSize = 4;

class Wp50Doc {
public:
    Wp50Doc(size_t target, uint32_t seed) : b_(target, seed) {}

    std::string make()
    {
        prefix();
        pageFormat();
        headFoot(0, b_.prose.title());
        headFoot(2, "Company Confidential");
        b_.pages([this] { heading(); }, [this] { paragraph(); }, [this] { pageEnd(); });
        return b_.take();
    }

private:
    void prefix()
    {
        b_.put({0xFF, 'W', 'P', 'C'});
        b_.le16(prefixSize);
        b_.le16(0);
        b_.put({0x01, 0x0A, 0x00, 0x00});
        for (unsigned i = 12; i < prefixSize; ++i)
            b_.put(0x00);
    }

    // A variable-length code whose data is given; the length counts the
    // closing bytes too.
    void variable(uint8_t code, uint8_t sub, std::initializer_list<uint8_t> data)
    {
        unsigned n = static_cast<unsigned>(data.size()) + trailerSize;
        b_.put({code, sub});
        b_.le16(n);
        b_.put(data);
        b_.le16(n);
        b_.put({sub, code});
    }

    void pageFormat()
    {
        // Margins of one inch on either side, single spacing.
        variable(0xD0, 1, {0xB0, 0x04, 0xB0, 0x04, 0xB0, 0x04, 0xB0, 0x04});
        variable(0xD0, 2, {0x00, 0x01, 0x00, 0x01});
    }

    // A header (sub 0) or footer (sub 2) on every page. Its text ends at the
    // first byte equal to the low byte of the length, so the text is
    // widened until no byte of it has that value.
    void headFoot(uint8_t sub, std::string text)
    {
        constexpr unsigned head = 7 + 1 + 10;
        auto length = [&] { return head + static_cast<unsigned>(text.size()) + trailerSize; };
        while (text.find(static_cast<char>(length() & 0xFF)) != std::string::npos)
            text += ' ';
        b_.put({0xD5, sub});
        b_.le16(length());
        b_.put({0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        b_.put(text);
        b_.le16(length());
        b_.put({sub, 0xD5});
    }

    // Code 0xC1 of the given kind at an output column.
    void lineCode(uint8_t kind, int column)
    {
        b_.put({0xC1, kind, 0, 0, 0, 0});
        b_.le16(static_cast<unsigned>(column));
        b_.put(0xC1);
    }

    void heading()
    {
        std::string t = b_.prose.title();
        lineCode(0xE0, centreColumn - static_cast<int>(t.size()) / 2);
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
            lineCode(0x00, tabColumn);
            fill.start(tabColumn - 10);
        } else if (kind < 35) {
            b_.put({0xC2, 0x00});
            b_.le16((indentColumn - 10) * unitsPerColumn);
            b_.put({0, 0, 0, 0});
            b_.le16(indentColumn);
            b_.put(0xC2);
            fill = LineFill(lineWidth - (indentColumn - 10));
        }
        b_.wrapWords(fill, softReturn, [this](const Word& w) { word(w); });
        b_.endParagraph(hardReturn, [this] { note(); });
    }

    void word(const Word& w)
    {
        uint8_t a = wpAttribute(w.style);
        if (a)
            b_.put({0xC3, a, 0xC3});
        b_.put(w.text);
        if (w.accent)
            b_.put({0xC0, w.accent->wp5char, w.accent->wp5set, 0xC0});
        b_.put(w.tail);
        if (a)
            b_.put({0xC4, a, 0xC4});
    }

    // A footnote: its text ends at the first byte equal to the low byte of
    // the length, so the text is widened until none has that value.
    void note()
    {
        std::string text = b_.prose.sentence();
        constexpr unsigned head = 3;  // the note number and the 0x8D that ends the head
        auto length = [&] { return head + static_cast<unsigned>(text.size()) + trailerSize; };
        while (text.find(static_cast<char>(length() & 0xFF)) != std::string::npos ||
               (length() & 0xFF) == 0x8D)
            text += ' ';
        b_.put({0xD6, 0x00});
        b_.le16(length());
        b_.put({0x01, 0x00, 0x8D});
        b_.put(text);
        b_.le16(length());
        b_.put({0x00, 0xD6});
    }

    void pageEnd()
    {
        variable(0xD4, 0, {0, 0, 0, 0, 0, 0});
        b_.put(0x0B);  // soft page
    }

    DocBuilder b_;
};

}  // namespace

std::string makeWp50(size_t bytes, uint32_t seed) { return Wp50Doc(bytes, seed).make(); }

}  // namespace qzbench
