// The trick macro file and the word path: definitions read from a DOS text
// file, and the document read word by word with each macro's word replaced
// by its character in its font slot.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "starconv/ws5codes.h"
#include "starconv/wstrans.h"

namespace starconv {

namespace {

// The trick file read as DOS text: a CR LF pair reads as LF, and a 0x1A
// byte (or a 0xFF byte, which reads as the end value) ends it.
class TrickFile {
public:
    // A folder opens as a stream but holds no text: it is refused.
    bool open(const std::string& name)
    {
        std::error_code ec;
        if (std::filesystem::is_directory(name, ec))
            return false;
        std::ifstream in(name, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream raw;
        raw << in.rdbuf();
        load(raw.str());
        return true;
    }
    // Takes the file's bytes as they would be read from it.
    void load(std::string_view bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i) {
            auto b = static_cast<uint8_t>(bytes[i]);
            if (b == EOFMARK || b == 0xFF)
                break;
            if (b == CARRETURN && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                continue;
            text_ += static_cast<char>(b);
        }
    }
    // The next byte, 0 to 255, or -1 at the end.
    int get() { return next_ < text_.size() ? static_cast<uint8_t>(text_[next_++]) : -1; }
    // Gives back the byte just read.
    void unget(int c)
    {
        if (c >= 0)
            --next_;
    }

private:
    std::string text_;
    size_t next_ = 0;
};

// Skips white space; the first other byte is given back. Returns it.
int skipWhite(TrickFile& f)
{
    int c = f.get();
    while (c >= 0 && iswhitespace(c))
        c = f.get();
    f.unget(c);
    return c;
}

// The control code after a backslash: the next two characters (fewer when a
// line end comes first) read as a decimal number with optional leading
// white space and one sign.
void readControlCode(Starconv& s, TrickFile& f, std::string& word)
{
    std::string digits;
    int c = f.get();
    if (c >= 0) {
        digits += static_cast<char>(c);
        if (c != '\n' && (c = f.get()) >= 0)
            digits += static_cast<char>(c);
    }
    size_t i = 0;
    while (i < digits.size() && std::isspace(static_cast<unsigned char>(digits[i])))
        ++i;
    int sign = 1;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-'))
        sign = digits[i++] == '-' ? -1 : 1;
    int value = 0;
    bool any = false;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        value = value * 10 + (digits[i] - '0');
        any = true;
    }
    value *= sign;
    if (!any || value < 1 || value > 31) {
        s.bitch("the control code is illegal in the\tmacro input file");
        return;
    }
    word += static_cast<char>(value);
}

// What reading one definition gave.
enum class Definition { none, complete, cutShort, wordTooLong };

Definition getmacro(Starconv& s, TrickFile& f, trickmacro& m)
{
    skipWhite(f);
    m.word.clear();
    int c = f.get();
    if (c < 0)
        return Definition::none;
    for (; c >= 0 && !iswhitespace(c); c = f.get()) {
        if (c != '\\') {
            m.word += static_cast<char>(c);
            continue;
        }
        int next = f.get();
        if (next == '\\') {
            m.word += '\\';
            continue;
        }
        f.unget(next);
        readControlCode(s, f, m.word);
    }
    int font = skipWhite(f);
    f.get();
    int ch = skipWhite(f);
    f.get();
    if (font < 0 || ch < 0)
        return Definition::cutShort;
    m.font = static_cast<int8_t>(font);
    m.ch = static_cast<char>(ch);
    skipWhite(f);
    return m.word.size() > trickWordMax ? Definition::wordTooLong : Definition::complete;
}

constexpr bool isSeparator(int16_t c) { return c == -1 || c == EOFMARK || iswhitespace(static_cast<uint8_t>(c)); }

constexpr uint8_t ws5CodeMark = 0x1D;

// The bytes of a word: all but the separators (0xFF reads as -1). In a
// WordStar 5 file a 0x1D is looked at on its own, since it may open a code.
constexpr std::array<bool, 256> wordBytesBut(int except)
{
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<size_t>(b)] = b != except && !isSeparator(static_cast<int8_t>(b));
    return table;
}
constexpr auto wordBytes = wordBytesBut(-1);
constexpr auto ws5WordBytes = wordBytesBut(ws5CodeMark);

void readDefinitions(Starconv& s, TrickFile& f)
{
    int16_t count = 0;
    for (int c = f.get(); c >= 0; c = f.get()) {
        f.unget(c);
        if (count + 1 >= trickTableSize)
            s.croak("too many trickmacros", "in input trick macro file");
        switch (getmacro(s, f, s.trickmacros[static_cast<size_t>(count)])) {
        case Definition::complete:
            ++count;
            break;
        case Definition::cutShort:
            s.bitch("a trick macro is cut short at the end of the macro input file");
            break;
        case Definition::wordTooLong:
            s.bitch("a trick macro word is longer than 29 bytes in the macro input file");
            break;
        case Definition::none:
            break;
        }
    }
    s.trickcount = count;
    s.macroScan.build(std::span(s.trickmacros).first(static_cast<size_t>(count)));
}

}  // namespace

void readtrick(Starconv& s, const std::string& fileName)
{
    TrickFile f;
    if (!f.open(fileName))
        s.croak("can't open", fileName);
    readDefinitions(s, f);
}

void readtrickBytes(Starconv& s, std::string_view bytes)
{
    TrickFile f;
    f.load(bytes);
    readDefinitions(s, f);
}

// Reads one word of the document, up to a separator, which is given back.
// A word that reaches wordMax bytes ends there; the bytes after it begin the
// next word. A WordStar 5 code ends the word too and is left in the input.
bool getinputstring(Starconv& s, std::string& buf)
{
    buf.clear();
    const auto& bytes = s.ws5file ? ws5WordBytes : wordBytes;
    while (buf.size() < wordMax) {
        // A separator that the stream would take back is left where it lies.
        int next = s.keptNext();
        if (next >= 0 && isSeparator(static_cast<int8_t>(next)))
            break;
        if (next == ws5CodeMark && atWS5Code(s))
            break;
        // The word's bytes that lie in the reader's buffer are taken at once.
        std::string_view run = s.inFile.takeWhile([&bytes](unsigned char b) { return bytes[b]; }, wordMax - buf.size());
        if (!run.empty()) {
            buf += run;
            continue;
        }
        int16_t c = s.nextChar();
        if (s.atEnd() || isSeparator(c)) {
            s.giveBack(c);
            break;
        }
        buf += static_cast<char>(c);
    }
    return !buf.empty();
}

// Clears bit 7 of every byte but 0x8D (the soft return). 0x80, whose low
// seven bits are NUL, is taken out, so that the rest of the word stays.
std::string& low_bit_string(std::string& st)
{
    if (st.find(static_cast<char>(0x80)) != std::string::npos)
        std::erase(st, static_cast<char>(0x80));
    // Without branches, so that the compiler widens the loop.
    for (char& c : st) {
        auto b = static_cast<uint8_t>(c);
        bool clear = b > 0x80 && b != 0x8D;
        c = static_cast<char>(b & (clear ? OFFHIGHBIT : 0xFF));
    }
    return st;
}

namespace {

bool startsAMacro(const Starconv& s, char b) { return s.macroScan.startsAMacro(b); }

// A text byte of the word that begins no macro goes through the character
// path of wstranslate, and so do the text bytes after it up to one that
// begins a macro: they are placed in one go, and the word's position is left
// on the last of them. False, with nothing done, when the byte at the word's
// position is not such a byte (or an extended-character run is open).
bool placeTextRun(Starconv& s)
{
    auto plain = [&s](char c) { return isRunText(static_cast<uint8_t>(c)) && !startsAMacro(s, c); };
    size_t at = s.STRINGBUFFER;
    if (s.extcharset || !plain(s.word[at]))
        return false;
    size_t end = at + 1;
    while (end < s.word.size() && plain(s.word[end]))
        ++end;
    placeLowBits(s, s.word[at], std::string_view(s.word).substr(at + 1, end - at - 1));
    s.STRINGBUFFER = end - 1;
    return true;
}

// Whether one of the macros matches at `at` the run of text bytes
// (isRunText) that `ahead` begins with, the bytes compared with bit 7
// cleared as low_bit_string would leave them. A macro that runs past the end
// of the run (or of `ahead`) may match what follows it, so it counts.
bool matchesAt(const Starconv& s, std::string_view ahead, size_t at)
{
    for (int i = 0; i < s.trickcount; ++i) {
        const std::string& word = s.trickmacros[static_cast<size_t>(i)].word;
        if (word.empty())
            continue;
        size_t k = 0;
        for (; k < word.size(); ++k) {
            size_t p = at + k;
            if (p == ahead.size() || !isRunText(static_cast<uint8_t>(ahead[p])))
                return true;
            if (static_cast<char>(ahead[p] & OFFHIGHBIT) != word[k])
                break;
        }
        if (k == word.size())
            return true;
    }
    return false;
}

// How many bytes from the start of `ahead` (which begins a word) are whole
// words of text bytes (isRunText) and the blanks between them, none of
// which any macro matches in: the word path would place each of them
// through the character path, as one run of text does. The part ends before
// the word of the first byte a macro may match at, and before a word that
// reaches the end of the text bytes without a separator that stays in the
// input after it. One pass over the run finds both its end and the first
// match.
size_t plainWords(const Starconv& s, std::string_view ahead)
{
    size_t at = s.macroScan.next(ahead, 0);
    while (at < ahead.size() && isRunText(static_cast<uint8_t>(ahead[at])) && !matchesAt(s, ahead, at))
        at = s.macroScan.next(ahead, at + 1);
    bool runEnds = at == ahead.size() || !isRunText(static_cast<uint8_t>(ahead[at]));
    size_t end = at;
    // Near the run's end a macro may match by running past it, where the
    // scan does not look.
    if (runEnds) {
        for (size_t k = std::min(end, MacroScan::prefixMax - 1); k > 0; --k) {
            if (matchesAt(s, ahead, end - k)) {
                end -= k;
                runEnds = false;
                break;
            }
        }
    }
    // A word that ends at 0xFF takes that byte with it (it cannot be given
    // back), so only a separator that stays in the input ends a plain word.
    bool wordEnds = runEnds && end < ahead.size() && static_cast<uint8_t>(ahead[end]) != 0xFF &&
                    isSeparator(static_cast<int8_t>(ahead[end]));
    if (wordEnds)
        return end;
    const void* blank = end == 0 ? nullptr : memrchr(ahead.data(), ' ', end);
    return blank == nullptr ? 0 : static_cast<size_t>(static_cast<const char*>(blank) - ahead.data()) + 1;
}

}  // namespace

bool placePlainWords(Starconv& s)
{
    if (s.extcharset)
        return false;
    std::string_view ahead = s.inFile.buffered();
    size_t n = plainWords(s, ahead);
    if (n == 0)
        return false;
    placeLowBits(s, ahead[0], ahead.substr(1, n - 1));
    s.inFile.skip(n);
    return true;
}

void process_buffer(Starconv& s)
{
    s.inWord = true;
    while (s.STRINGBUFFER < s.word.size()) {
        if (!placeTextRun(s) && ismacro(s) == 0)
            wstranslate(s, static_cast<int8_t>(s.word[s.STRINGBUFFER]));
        if (s.STRINGBUFFER < s.word.size())
            ++s.STRINGBUFFER;
    }
    s.inWord = false;
}

int ismacro(Starconv& s)
{
    std::string_view rest = std::string_view(s.word).substr(s.STRINGBUFFER);
    // Most positions of a word begin no macro: one look in the table of
    // first bytes spares the search of the macros for each.
    if (rest.empty() || !startsAMacro(s, rest[0]))
        return 0;
    for (int i = 0; i < s.trickcount; ++i) {
        const trickmacro& m = s.trickmacros[static_cast<size_t>(i)];
        if (m.word.empty() || !rest.starts_with(m.word))
            continue;
        s.w.pushFont(static_cast<qz::QZfont>(static_cast<uint16_t>(m.font)));
        s.w.setPosition();
        s.w.placeChar(m.ch);
        s.w.popFont();
        s.STRINGBUFFER += m.word.size() - 1;
        return 1;
    }
    return 0;
}

}  // namespace starconv
