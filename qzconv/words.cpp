#include "qzconv/words.h"

#include <algorithm>
#include <cstring>

#include "qzview/glyphs.h"
#include "qzview/outline.h"
#include "qzview/row.h"
#include "qzview/sections.h"

namespace qzconv {

namespace {

unsigned char byteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// About how many bytes of a document hold a word, for the room its list
// takes at once.
constexpr size_t averageWordBytes = 6;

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
    size_t close = s.substr(i + 1, wp42CodeReach).find(s[i]);
    return close != std::string_view::npos ? i + close + 2 : i + 1;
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

// The Far-East variant (file type 0x3A) stores each printable character as
// a lead byte and a second byte; the lead byte 0x21 holds ASCII, the others
// characters outside it. How many bytes the pair at i takes: 2, or 1 where
// the byte after the lead is none of a pair's.
size_t readFarEastPair(std::string_view s, size_t i, WordList& words)
{
    constexpr unsigned char asciiRow = 0x21;
    unsigned char lead = byteAt(s, i);
    if (i + 1 >= s.size())
        return 1;
    unsigned char second = byteAt(s, i + 1);
    if (second < 0x20 || second > 0x7E || (lead != asciiRow && second == ' '))
        return 1;
    if (lead == asciiRow)
        words.text(second);
    else
        words.end();
    return 2;
}

bool isFarEast(std::string_view s) { return s.size() > 9 && byteAt(s, 9) == 0x3A; }

}  // namespace

namespace {

// A 64-bit mix of the bits of x (the finaliser of MurmurHash3).
uint64_t mix(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDu;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53u;
    x ^= x >> 33;
    return x;
}

// The first n bytes of p (up to eight) as a number, the others zero.
uint64_t firstBytes(const unsigned char* p, size_t n)
{
    uint64_t v = 0;
    std::memcpy(&v, p, 8);
    return n >= 8 ? v : v & ((uint64_t{1} << (8 * n)) - 1);
}

}  // namespace

void WordList::foldPiece()
{
    hash_ = mix(hash_ ^ firstBytes(word_.data(), 8)) ^ mix(firstBytes(word_.data() + 8, 8) + length_);
    hash_ = hash_ == 0 ? 1 : hash_;
    length_ = 0;
}

void WordList::finishWord()
{
    uint64_t low = firstBytes(word_.data(), std::min<size_t>(length_, 8));
    uint64_t high = length_ > 8 ? firstBytes(word_.data() + 8, length_ - 8) : 0;
    // Two products side by side and one mixing step: a word is hashed once,
    // for every word of every document, so this stays short.
    uint64_t word = low * 0x9E3779B97F4A7C15u ^ high * 0xC2B2AE3D27D4EB4Fu ^ (hash_ + length_);
    word ^= word >> 32;
    word *= 0xD6E8FEB86659FD93u;
    word ^= word >> 29;
    length_ = 0;
    hash_ = 0;
    if (from_ == nullptr) {
        words_.push_back(word);
        return;
    }
    ++counted_;
    kept_ += from_->take(word) ? 1 : 0;
}

WordTable::WordTable(const std::vector<uint64_t>& words)
{
    size_t size = 16;
    while (size < 2 * words.size())
        size *= 2;
    slots_.resize(size);
    for (uint64_t w : words) {
        Slot& s = find(w);
        s.word = key(w);
        ++s.count;
    }
}

bool WordTable::take(uint64_t word)
{
    Slot& s = find(word);
    if (s.count == 0)
        return false;
    --s.count;
    return true;
}

WordTable::Slot& WordTable::find(uint64_t word)
{
    uint64_t k = key(word);
    size_t mask = slots_.size() - 1;
    for (size_t i = k & mask;; i = (i + 1) & mask)
        if (slots_[i].word == k || slots_[i].word == 0)
            return slots_[i];
}

std::vector<uint64_t> WordList::take()
{
    end();
    std::vector<uint64_t> words = std::move(words_);
    words_.clear();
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
    const bool farEast = isFarEast(s);
    for (size_t i = documentArea(s); i < s.size();) {
        unsigned char b = byteAt(s, i);
        if (farEast && b > 0x20 && b < 0x7F) {
            size_t taken = readFarEastPair(s, i, words);
            if (taken == 1)
                words.text(b);
            i += taken;
        } else if (b >= 0x20 && b < 0x7F) {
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

namespace {

// The length of the WordPerfect 6 variable-length group at i when its
// framing holds (its size, at least 10, ends within the file on the size
// and the code again); 0 otherwise.
size_t wp6GroupLength(std::string_view s, size_t i)
{
    constexpr size_t smallest = 10;
    if (i + 4 > s.size())
        return 0;
    size_t size = byteAt(s, i + 2) | byteAt(s, i + 3) << 8;
    if (size < smallest || i + size > s.size() || byteAt(s, i + size - 1) != byteAt(s, i) ||
        static_cast<size_t>(byteAt(s, i + size - 3) | byteAt(s, i + size - 2) << 8) != size)
        return 0;
    return size;
}

// The total length of a WordPerfect 6 fixed-length group (0xF0 to 0xFE).
size_t wp6FixedLength(unsigned char code)
{
    constexpr std::array<unsigned char, 15> lengths = {4, 5, 3, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 8, 8};
    return lengths[code - 0xF0U];
}

}  // namespace

void readWordPerfect6(std::string_view s, WordList& words)
{
    constexpr unsigned char extendedChar6 = 0xF0, undo = 0xF1, lineEnds = 0xD0, tabs = 0xE0;
    int deleted = 0;  // open undo codes of deleted text
    for (size_t i = documentArea(s); i < s.size();) {
        unsigned char b = byteAt(s, i);
        size_t next = i + 1;
        if (b > 0x20 && b < 0x7F) {
            if (deleted == 0)
                words.text(b);
        } else if (b >= 0xD0 && b <= 0xEF) {
            if (size_t n = wp6GroupLength(s, i); n > 0) {
                next = i + n;
                if (b == lineEnds || b == tabs)
                    words.end();
            }
        } else if (b >= 0xF0 && b <= 0xFE && i + wp6FixedLength(b) <= s.size() &&
                   byteAt(s, i + wp6FixedLength(b) - 1) == b) {
            next = i + wp6FixedLength(b);
            if (b == undo && byteAt(s, i + 1) == 0)
                ++deleted;
            else if (b == undo && byteAt(s, i + 1) == 1 && deleted > 0)
                --deleted;
            else if (b == extendedChar6 && deleted == 0 && byteAt(s, i + 2) == 0)
                words.text(byteAt(s, i + 1));
            else if (b == extendedChar6 && deleted == 0)
                words.end();
        } else if (b != 0x00 && b != 0x7F && b != 0xFF && deleted == 0) {
            // Word spaces, returns and the other one-byte functions, and the
            // one-byte accented letters, whose glyphs end a word of the text.
            words.end();
        }
        i = next;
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

std::optional<std::vector<uint64_t>> inputWords(std::string_view bytes, qz::Format format)
{
    WordList words;
    words.reserve(bytes.size() / averageWordBytes);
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
    case qz::Format::wp6: readWordPerfect6(bytes, words); break;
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

namespace {

bool isSlotChar(char c) { return (c >= '0' && c <= '9') || c == '!' || c == '"' || c == '#' || c == '$'; }

// The font slot in force, and whether the glyph table maps its characters
// (looked up once a font change, not once a character).
struct Font {
    char slot = '1';
    bool mapped = false;

    void change(char to)
    {
        slot = to;
        mapped = qzview::isMappedSlot(to);
    }
};

void glyphWords(const Font& font, char ch, WordList& words)
{
    if (!font.mapped) {
        words.text(static_cast<unsigned char>(ch));
        return;
    }
    for (char g : qzview::glyphOf(font.slot, ch))
        words.text(static_cast<unsigned char>(g));
}

// The escape at text[i] (a backslash) as its text has it; returns the bytes
// it takes. A blank, a tab, a mark the reader does not know end a word; an
// alignment mark, a paragraph end, a page break and a font change leave it
// whole; a note mark shows its identifier.
size_t escapeWords(std::string_view text, size_t i, Font& font, WordList& words)
{
    if (i + 1 >= text.size()) {
        words.end();
        return 1;
    }
    char c = text[i + 1];
    switch (c) {
    case ' ':
    case '\\': glyphWords(font, c, words); return 2;
    case '[': words.end(); return 2;
    case ']':
    case ',':
    case '/': return 2;
    case 'F':
        if (i + 2 < text.size() && text[i + 2] >= 0x20 && text[i + 2] <= 0x7E) {
            words.text(static_cast<unsigned char>(text[i + 2]));
            return 3;
        }
        words.end();
        return 2;
    default:
        if (isSlotChar(c))
            font.change(c);
        else
            words.end();
        return 2;
    }
}

// One row line of a section; the font slot carries over to the next.
void rowWords(std::string_view line, Font& font, WordList& words)
{
    constexpr char formFeed = 0x0C;
    std::string_view text = qzview::placeOf(line) == qzview::RowPlace::Base ? line : line.substr(2);
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\\') {
            i += escapeWords(text, i, font, words);
            continue;
        }
        if (c >= 0x20 && c <= 0x7E)
            glyphWords(font, c, words);
        else if (c != formFeed)
            words.end();
        ++i;
    }
    words.end();
}

void titleWords(const std::string& title, WordList& words)
{
    for (char c : title)
        words.text(static_cast<unsigned char>(c));
    words.end();
}

}  // namespace

bool readDocument(std::string_view document, WordList& words)
{
    qzview::Outline o = qzview::readOutline(document);
    if (!o.ok)
        return false;
    for (const qzview::Section* s : qzview::showingOrder(o)) {
        if (s->kind != qzview::SectionKind::Main)
            titleWords(qzview::sectionTitle(*s), words);
        Font font;
        font.change('1');
        qzview::forEachLine(s->body, [&](std::string_view line) { rowWords(line, font, words); });
        if (!s->closed)
            titleWords(qzview::sectionTitle(*s) + " ends without its closing line", words);
    }
    words.end();
    return true;
}

std::vector<uint64_t> documentWords(std::string_view document)
{
    WordList words;
    words.reserve(document.size() / averageWordBytes);
    readDocument(document, words);
    return words.take();
}

size_t keptWords(const std::vector<uint64_t>& in, const std::vector<uint64_t>& out)
{
    WordTable table(in);
    size_t kept = 0;
    for (uint64_t w : out)
        kept += table.take(w) ? 1 : 0;
    return kept;
}

std::string keptText(const WordCheck& check)
{
    return "its text keeps " + std::to_string(check.kept) + " of the input's " + std::to_string(check.in) + " words";
}

std::optional<WordCheck> checkWords(std::string_view input, qz::Format format, std::string_view document)
{
    std::optional<std::vector<uint64_t>> in = inputWords(input, format);
    if (!in)
        return std::nullopt;
    // The output's words are taken out of a table of the input's as they
    // come, never listed: an output may be far larger than its input.
    WordTable table(*in);
    WordList out(&table);
    if (!readDocument(document, out))
        return std::nullopt;
    WordCheck c{in->size(), out.counted(), out.kept(), false};
    c.suspect = c.in >= minimumWords && static_cast<double>(c.kept) < keptShare * static_cast<double>(c.in);
    return c;
}

}  // namespace qzconv
