#pragma once
// What the document generators share: the growing document, its prose,
// and the pacing of notes and page breaks.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bench/prose.h"

namespace qzbench {

class DocBuilder {
public:
    DocBuilder(size_t target, uint32_t seed);

    bool full() const { return out_.size() >= target_; }
    void put(std::initializer_list<uint8_t> bytes);
    void put(std::string_view text) { out_ += text; }
    void put(uint8_t b) { out_ += static_cast<char>(b); }
    // A 16-bit little-endian number.
    void le16(unsigned v);
    std::string take() { return std::move(out_); }

    // Notes come evenly spread, fewer than the 223 identifiers a document
    // can give them: true when the next one is due.
    bool noteDue();
    void countLine() { ++pageLines_; }
    // True when the page is full; the next page then begins.
    bool pageDue();

    // The pages of a document until it is full: a heading every twelve
    // paragraphs, a page break whenever a page is full.
    template <typename Heading, typename Paragraph, typename PageBreak>
    void pages(Heading heading, Paragraph paragraph, PageBreak pageBreak)
    {
        for (int n = 0; !full(); ++n) {
            if (n % 12 == 0)
                heading();
            paragraph();
            if (pageDue())
                pageBreak();
        }
    }

    // Lays a paragraph's words out in lines of fill's width: a blank between
    // two words, softReturn where a line breaks; word writes each word.
    template <typename Return, typename WordFn>
    void wrapWords(LineFill& fill, Return softReturn, WordFn word)
    {
        wrapWords(fill, uint8_t{' '}, softReturn, word);
    }
    // The same with `space` for the blank between two words.
    template <typename Return, typename WordFn>
    void wrapWords(LineFill& fill, uint8_t space, Return softReturn, WordFn word)
    {
        for (const Word& w : prose.paragraph()) {
            switch (fill.before(w.width())) {
            case LineFill::Sep::none: break;
            case LineFill::Sep::space: put(space); break;
            case LineFill::Sep::lineBreak:
                put(softReturn);
                countLine();
                break;
            }
            word(w);
        }
    }

    // Ends a paragraph: its note when one is due, then an empty line.
    template <typename Return, typename Note>
    void endParagraph(Return hardReturn, Note note)
    {
        if (noteDue())
            note();
        put(hardReturn);
        put(hardReturn);
        countLine();
        countLine();
    }

    Prose prose;

private:
    std::string out_;
    size_t target_;
    size_t noteEvery_;
    size_t nextNote_;
    int notes_ = 0;
    int pageLines_ = 0;
};

// The WordPerfect 5 and 6 attribute number of a style (0 for plain text).
inline uint8_t wpAttribute(Style s)
{
    switch (s) {
    case Style::bold: return 12;
    case Style::underline: return 14;
    case Style::italic: return 8;
    case Style::plain: break;
    }
    return 0;
}

// Text lines of 64 columns: the space between the default margins.
constexpr int lineWidth = 64;

}  // namespace qzbench
