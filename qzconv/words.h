#pragma once
// The self-check of every conversion: the words a document's bytes hold, by
// a simple reading of its own for each format (never the converters'), and
// the words of the output's text as qzview --text gives it. A word is a
// maximal run of ASCII letters or digits, case ignored; each is kept as a
// 64-bit hash, so that the two lists are compared without a copy of a word.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <qz/format.h>

namespace qzconv {

// Gathers the words of a stream of bytes: letters and digits extend the
// word under way, every other byte of text ends it. A byte the reading
// drops is simply not given, so a word that a code interrupts stays whole.
class WordList {
public:
    void text(unsigned char b)
    {
        unsigned char lower = b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            hash_ = (hash_ ^ lower) * prime;
            inWord_ = true;
        } else {
            end();
        }
    }
    // Ends the word under way, as a blank, a line end or a code does.
    void end()
    {
        if (inWord_)
            words_.push_back(hash_);
        hash_ = basis;
        inWord_ = false;
    }
    // The words, sorted; the list is empty afterwards.
    std::vector<uint64_t> take();

private:
    static constexpr uint64_t basis = 0xCBF29CE484222325u;
    static constexpr uint64_t prime = 0x100000001B3u;
    uint64_t hash_ = basis;
    bool inWord_ = false;
    std::vector<uint64_t> words_;
};

// The words of a document's bytes, one reading for each format.
std::vector<uint64_t> inputWords(std::string_view bytes, qz::Format format);
// WordPerfect 4.2: printable characters; control bytes and one-byte codes
// dropped or taken as blanks; multi-byte codes skipped to their closing byte
// where it lies within reach.
void readWordPerfect42(std::string_view bytes, WordList& words);
// WordPerfect 5.x: the document area's printable characters; one-byte codes
// taken as blanks; fixed-length and variable-length codes skipped whole.
void readWordPerfect5(std::string_view bytes, WordList& words);
// WordStar: up to the first ^Z, bit 7 cleared; dot-command lines and control
// bytes dropped, line ends taken as blanks; the WordStar 5 header skipped.
void readWordStar(std::string_view bytes, WordList& words);

// The words of UTF-8 text (qzview's text of an output).
std::vector<uint64_t> textWords(std::string_view text);

// How many words of the input the output holds, each word counted as often
// as both hold it; both lists sorted.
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
// Quazel document written for it.
WordCheck checkWords(std::string_view input, qz::Format format, std::string_view document);

}  // namespace qzconv
