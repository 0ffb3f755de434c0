#pragma once
// The prose the generated documents are made of: words in sentences and
// paragraphs, some set in bold, underline or italics, some carrying an
// accented letter, and the line filling that decides where soft returns go.
// The same seed gives the same text.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qzbench {

enum class Style { plain, bold, underline, italic };

// An accented letter in the encodings of the three formats.
struct Accent {
    uint8_t pc;       // the PC character code (WordPerfect 4.2, WordStar)
    uint8_t wp5set;   // the WordPerfect 5.0 character set
    uint8_t wp5char;  // the character's number within that set
};

// One word: its letters, its font and, where it has one, an accented letter
// standing between `text` and `tail` (which also carries the punctuation).
struct Word {
    std::string text;
    std::optional<Accent> accent;
    std::string tail;
    Style style = Style::plain;

    int width() const
    {
        return static_cast<int>(text.size() + (accent ? 1 : 0) + tail.size());
    }
};

Word plainWord(std::string_view text);

using Paragraph = std::vector<Word>;

class Prose {
public:
    explicit Prose(uint32_t seed) : rng_(seed) {}

    // A number from 0 to n - 1.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    bool chance(uint32_t percent) { return below(100) < percent; }

    // Three to seven sentences of running text.
    Paragraph paragraph();
    // A short title of capitalised words, for headings and headers.
    std::string title();
    // One short plain sentence, for notes.
    std::string sentence();

private:
    Word word();
    void appendSentence(Paragraph& p);

    std::mt19937 rng_;
};

// Where the lines of a paragraph end: before each word, whether it goes on
// the current line after a space or begins a new line.
class LineFill {
public:
    enum class Sep { none, space, lineBreak };

    explicit LineFill(int width) : width_(width) {}
    // Starts the paragraph's first line at column col (after an indent).
    void start(int col) { col_ = col; first_ = true; }
    Sep before(int wordWidth);

private:
    int width_;
    int col_ = 0;
    bool first_ = true;
};

}  // namespace qzbench
