#pragma once
// The self-check of every conversion: the words a document's bytes hold, by
// a simple reading of its own for each format (never the converters'), and
// the words of the output's text as qzview --text gives it. A word is a
// maximal run of ASCII letters or digits, case ignored; each is kept as a
// 64-bit hash, so that the two lists are compared without a copy of a word,
// through a hash table rather than by sorting (the check runs for every
// document of an archive and must cost little beside the conversion).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <qz/format.h>

namespace qzconv {

// The words of a list with a count each, to take the words of another list
// out of (open addressing; 0 marks a free slot, so a word of 0 is kept as 1).
class WordTable {
public:
    explicit WordTable(const std::vector<uint64_t>& words);
    // Takes one of the word out; false where none is left.
    bool take(uint64_t word);

private:
    struct Slot {
        uint64_t word = 0;
        uint32_t count = 0;
    };
    static uint64_t key(uint64_t word) { return word == 0 ? 1 : word; }
    Slot& find(uint64_t word);
    std::vector<Slot> slots_;
};

// Gathers the words of a stream of bytes: letters and digits extend the
// word under way, every other byte of text ends it. A byte the reading
// drops is simply not given, so a word that a code interrupts stays whole.
class WordList {
public:
    // Words listed; or, with a table, taken out of it as they come and
    // counted, none listed.
    explicit WordList(WordTable* from = nullptr) : from_(from) {}
    void text(unsigned char b)
    {
        if (unsigned char folded = foldTable[b]) {
            word_[length_++] = folded;
            if (length_ == word_.size())
                foldPiece();
        } else {
            end();
        }
    }
    // Ends the word under way, as a blank, a line end or a code does.
    void end()
    {
        if (length_ > 0 || hash_ != 0)
            finishWord();
    }
    // Room for about this many words.
    void reserve(size_t words) { words_.reserve(words); }
    // The words, in their order; the list is empty afterwards.
    std::vector<uint64_t> take();
    // With a table: the words met, and those of them the table held.
    size_t counted() const { return counted_; }
    size_t kept() const { return kept_; }

private:
    // Each byte's letter or digit in lower case; 0 for every other byte.
    static constexpr std::array<unsigned char, 256> foldTable = [] {
        std::array<unsigned char, 256> t{};
        for (int c = '0'; c <= '9'; ++c)
            t[c] = static_cast<unsigned char>(c);
        for (int c = 'a'; c <= 'z'; ++c)
            t[c] = t[c - 32] = static_cast<unsigned char>(c);
        return t;
    }();
    // A word's letters are gathered, then hashed whole, sixteen at a time:
    // no hash step for each letter.
    void foldPiece();
    void finishWord();
    std::array<unsigned char, 16> word_{};
    size_t length_ = 0;
    uint64_t hash_ = 0;  // the pieces of a long word hashed so far
    std::vector<uint64_t> words_;
    WordTable* from_;
    size_t counted_ = 0;
    size_t kept_ = 0;
};

// The words of a document's bytes, one reading for each format.
std::optional<std::vector<uint64_t>> inputWords(std::string_view bytes, qz::Format format);
// WordPerfect 4.2: printable characters; control bytes and one-byte codes
// dropped or taken as blanks; multi-byte codes skipped to their closing byte
// where it lies within reach.
void readWordPerfect42(std::string_view bytes, WordList& words);
// WordPerfect 5.x: the document area's printable characters (in the
// Far-East variant, pairs of bytes); one-byte codes taken as blanks;
// fixed-length and variable-length codes skipped whole.
void readWordPerfect5(std::string_view bytes, WordList& words);
// WordPerfect 6: the document area's ASCII characters, deleted text left
// out; word spaces, one-byte functions and accented letters taken as
// blanks; groups skipped by their size, fixed-length groups by their length.
void readWordPerfect6(std::string_view bytes, WordList& words);
// WordStar: up to the first ^Z, bit 7 cleared; dot-command lines and control
// bytes dropped, line ends taken as blanks; the WordStar 5 header skipped.
void readWordStar(std::string_view bytes, WordList& words);

// The words of UTF-8 text.
std::vector<uint64_t> textWords(std::string_view text);
// The words of a Quazel document's text as qzview --text gives it (section
// titles, fonts, glyphs, note marks and all), read straight from the
// document without building the text; false for what is no Quazel document.
bool readDocument(std::string_view document, WordList& words);
std::vector<uint64_t> documentWords(std::string_view document);

// How many words of the input the output holds, each word counted as often
// as both hold it.
size_t keptWords(const std::vector<uint64_t>& in, const std::vector<uint64_t>& out);

struct WordCheck {
    size_t in = 0;
    size_t out = 0;
    size_t kept = 0;
    bool suspect = false;  // at least minimumWords in, less than keptShare of them kept
};
inline constexpr size_t minimumWords = 20;
inline constexpr double keptShare = 0.9;

// "its text keeps 3 of the input's 524 words"
std::string keptText(const WordCheck& check);

// The self-check of one conversion: the input's bytes, its format and the
// Quazel document written for it; none where the format has no reading or
// the output is no Quazel document (one that could not be read back).
std::optional<WordCheck> checkWords(std::string_view input, qz::Format format, std::string_view document);

}  // namespace qzconv
