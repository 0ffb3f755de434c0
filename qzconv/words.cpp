#include "qzconv/words.h"

#include <algorithm>

#include "qzview/render.h"

namespace qzconv {

namespace {

unsigned char byteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

constexpr unsigned char TAB = 0x09, LF = 0x0A, VT = 0x0B, FF = 0x0C, CR = 0x0D;

bool isLineBreak(unsigned char b) { return b == TAB || b == LF || b == VT || b == FF || b == CR; }

// The one-byte codes of WordPerfect that stand for a blank or a hyphen
// (hard space, the spaces of math columns, the hyphens).
bool isBlankCode(unsigned char b) { return b == 0xA0 || b == 0xA2 || b == 0xA4 || (b >= 0xA9 && b <= 0xAE); }

// The longest WordPerfect 4.2 code skipped whole (a tab setting takes 105
// bytes); a longer stretch to the next byte equal to the code is a code
// that encloses text (a note, a header), whose text is read.
constexpr size_t wp42CodeReach = 128;

// Where the WordPerfect 4.2 code at i ends: at the next byte equal to it
// within reach, else right after it.
size_t pastClosingByte(std::string_view s, size_t i)
{
    size_t close = s.find(s[i], i + 1);
    return close != std::string_view::npos && close - i <= wp42CodeReach ? close + 1 : i + 1;
}

// The lengths of WordPerfect 5's fixed-length codes 0xC0 to 0xC7, the code
// byte at both ends included.
constexpr size_t fixedLengths[] = {4, 9, 11, 3, 3, 5, 6, 7};

// Where the WordPerfect 5 code at i ends: past its fixed or stored length
// where the code's last byte repeats the first, else past the code byte
// alone.
size_t pastWp5Code(std::string_view s, size_t i)
{
    unsigned char code = byteAt(s, i);
    if (code >= 0xD0) {
        if (i + 4 > s.size())
            return s.size();
        size_t end = i + 4 + (byteAt(s, i + 2) | static_cast<size_t>(byteAt(s, i + 3)) << 8);
        return end <= s.size() && byteAt(s, end - 1) == code ? end : i + 1;
    }
    if (code <= 0xC7) {
        size_t length = fixedLengths[code - 0xC0];
        if (i + length <= s.size() && byteAt(s, i + length - 1) == code)
            return i + length;
    }
    return i + 1;
}

// The offset of WordPerfect 5's document area, from its prefix.
size_t documentArea(std::string_view s)
{
    if (s.size() < 8)
        return s.size();
    size_t offset = byteAt(s, 4) | byteAt(s, 5) << 8 | byteAt(s, 6) << 16 | static_cast<size_t>(byteAt(s, 7)) << 24;
    return std::min(s.size(), std::max<size_t>(offset, 8));
}

constexpr unsigned char attributeOn = 0xC3, attributeOff = 0xC4, extendedChar = 0xC0;

}  // namespace

std::vector<uint64_t> WordList::take()
{
    end();
    std::vector<uint64_t> words = std::move(words_);
    words_.clear();
    std::sort(words.begin(), words.end());
    return words;
}

void readWordPerfect42(std::string_view s, WordList& words)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char b = byteAt(s, i);
        if (b >= 0x20 && b < 0x7F) {
            words.text(b);
            ++i;
        } else if (b >= 0xC0 && b < 0xFF) {
            words.end();
            i = pastClosingByte(s, i);
        } else {
            // Other control bytes and the one-byte codes (bold, underline
            // and the like) lie inside words as often as between them.
            if (isLineBreak(b) || isBlankCode(b))
                words.end();
            ++i;
        }
    }
}

void readWordPerfect5(std::string_view s, WordList& words)
{
    for (size_t i = documentArea(s); i < s.size();) {
        unsigned char b = byteAt(s, i);
        if (b >= 0x20 && b < 0x7F) {
            words.text(b);
            ++i;
        } else if (b >= 0xC0) {
            size_t next = pastWp5Code(s, i);
            // An attribute begins or ends inside a word as often as between
            // words; an extended character of set 0 is ASCII.
            if (b == extendedChar && next == i + 4 && byteAt(s, i + 2) == 0)
                words.text(byteAt(s, i + 1));
            else if (b != attributeOn && b != attributeOff)
                words.end();
            i = next;
        } else {
            words.end();
            ++i;
        }
    }
}

void readWordStar(std::string_view s, WordList& words)
{
    constexpr size_t ws5Header = 128;
    size_t i = s.starts_with("\x1D\x7D") ? std::min(s.size(), ws5Header) : 0;
    // A CP/M file ends at its first ^Z; what follows is the rest of its
    // last record.
    size_t end = std::min(s.size(), s.find('\x1A'));
    bool lineStart = true;
    for (; i < end; ++i) {
        auto b = static_cast<unsigned char>(byteAt(s, i) & 0x7F);
        if (lineStart && b == '.') {
            while (i + 1 < end && (byteAt(s, i + 1) & 0x7F) != LF)
                ++i;
            continue;
        }
        lineStart = b == LF;
        if (b >= 0x20 && b < 0x7F)
            words.text(b);
        else if (isLineBreak(b) || b == 0x1F)
            words.end();
    }
}

std::vector<uint64_t> inputWords(std::string_view bytes, qz::Format format)
{
    WordList words;
    switch (format) {
    case qz::Format::wp42:
    case qz::Format::wp50:
        // perfconv tells the two apart by the first byte, and so does this.
        if (!bytes.empty() && byteAt(bytes, 0) == 0xFF)
            readWordPerfect5(bytes, words);
        else
            readWordPerfect42(bytes, words);
        break;
    case qz::Format::ws: readWordStar(bytes, words); break;
    }
    return words.take();
}

std::vector<uint64_t> textWords(std::string_view text)
{
    WordList words;
    for (char c : text)
        words.text(static_cast<unsigned char>(c));
    return words.take();
}

size_t keptWords(const std::vector<uint64_t>& in, const std::vector<uint64_t>& out)
{
    size_t kept = 0;
    auto a = in.begin(), b = out.begin();
    while (a != in.end() && b != out.end()) {
        if (*a < *b) {
            ++a;
        } else if (*b < *a) {
            ++b;
        } else {
            ++kept;
            ++a;
            ++b;
        }
    }
    return kept;
}

std::string keptText(const WordCheck& check)
{
    return "its text keeps " + std::to_string(check.kept) + " of the input's " + std::to_string(check.in) + " words";
}

WordCheck checkWords(std::string_view input, qz::Format format, std::string_view document)
{
    std::vector<uint64_t> in = inputWords(input, format);
    std::vector<uint64_t> out = textWords(qzview::renderText(document).output);
    WordCheck c{in.size(), out.size(), keptWords(in, out), false};
    c.suspect = c.in >= minimumWords && static_cast<double>(c.kept) < keptShare * static_cast<double>(c.in);
    return c;
}

}  // namespace qzconv
