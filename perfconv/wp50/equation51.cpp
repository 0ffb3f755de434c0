// Equations of 5.1 equation boxes as plain text.

#include "perfconv/wp50/equation51.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "perfconv/charpath.h"
#include "perfconv/wp50/charset5.h"

namespace perfconv {

namespace {

// The equation in the box text: a group headed by 0xDF whose 16-bit word at
// offset 10 is the length of the equation that follows at offset 12.
constexpr uint8_t equationGroup = 0xDF;
constexpr size_t equationLengthAt = 10;
constexpr size_t equationAt = 12;

constexpr uint8_t extendCode = 0xC0;
constexpr size_t extendLength = 4;

// Commands that shape the equation and write nothing themselves.
constexpr std::array<std::string_view, 28> shapingCommands = {
    "alignc", "alignl", "alignr", "bar",    "binom",      "bold",  "ddot",  "dot",   "from",  "func",
    "hat",    "ital",   "left",   "lineup", "matrix",     "nroot", "overline", "right", "size", "sqrt",
    "stack",  "stackalign", "sub", "sup",   "tilde",      "to",    "underline", "vec"};

// Commands followed by a number that is a distance, not text.
constexpr std::array<std::string_view, 2> spacingCommands = {"horz", "vert"};

// A Greek letter's name and its characters in the Greek font.
struct GreekLetter {
    std::string_view name;
    char small;
    char capital;
};

constexpr std::array<GreekLetter, 24> greekLetters = {{
    {"alpha", 'a', 'A'},   {"beta", 'b', 'B'},  {"gamma", 'Y', 'G'},  {"delta", 'd', 'D'},
    {"epsilon", 'e', 'E'}, {"zeta", 'z', 'Z'},  {"eta", 'h', 'H'},    {"theta", 'q', 'Q'},
    {"iota", 'i', 'I'},    {"kappa", 'k', 'K'}, {"lambda", 'l', 'L'}, {"mu", 'm', 'M'},
    {"nu", 'n', 'N'},      {"xi", 'x', 'X'},    {"omicron", 'o', 'O'}, {"pi", 'p', 'P'},
    {"rho", 'r', 'R'},     {"sigma", 's', 'S'}, {"tau", 't', 'T'},    {"upsilon", 'u', 'U'},
    {"phi", 'f', 'F'},     {"chi", 'c', 'C'},   {"psi", 'j', 'J'},    {"omega", 'w', 'W'},
}};

// Symbols named by a word, as numbers of the math set (6).
struct NamedSymbol {
    std::string_view name;
    uint8_t number;
};

constexpr int mathSet = 6;

constexpr std::array<NamedSymbol, 18> namedSymbols = {{
    {"approx", 13}, {"ge", 3},    {"geq", 3},       {"grad", 43},     {"inf", 19},     {"int", 40},
    {"le", 2},      {"leq", 2},   {"nabla", 43},    {"neq", 99},      {"partial", 44}, {"prod", 41},
    {"smallint", 40}, {"smallprod", 41}, {"smallsum", 18}, {"sum", 18}, {"times", 39}, {"pm", 1},
}};

bool isLetter(uint8_t b) { return std::isalpha(b) != 0 && b < 0x80; }
bool isDigit(uint8_t b) { return b >= '0' && b <= '9'; }
bool isBlankByte(uint8_t b) { return b == ' ' || b == '\t' || b == '\n' || b == '\r'; }
// The equation's own spaces, and the separators of stacks and matrices.
bool isSpaceSign(uint8_t b) { return b == '~' || b == '`' || b == '#' || b == '&'; }
// Grouping and the script signs, which write nothing.
bool isShapingSign(uint8_t b) { return b == '{' || b == '}' || b == '_' || b == '^'; }
bool isHyphenCode(uint8_t b) { return b >= 0xA9 && b <= 0xAE; }

std::string lowerCase(std::string_view w)
{
    std::string low(w);
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
}

template <size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view w)
{
    return std::find(names.begin(), names.end(), w) != names.end();
}

// Writes the equation's pieces, a blank between those the equation spaces.
class EquationText {
public:
    explicit EquationText(Perfconv& s) : s_(s) {}

    // Blanks of the source separate pieces, except around "over", which
    // joins the numerator to the denominator.
    void blank()
    {
        if (!joined_ && started_)
            blank_ = true;
    }
    // "~", "`" and the like space the equation wherever they stand after
    // its first piece.
    void space()
    {
        blank_ = started_;
        joined_ = false;
    }
    void join()
    {
        blank_ = false;
        joined_ = true;
    }
    void put(uint8_t c)
    {
        open();
        placeChar(s_, c);
    }
    void putInFont(const qz::extendedPCcharacter& e)
    {
        open();
        s_.w.setPosition();
        switchBackFont(s_);
        s_.w.placeInFont(e);
    }
    void word(std::string_view w);
    // Whether a number is to be written, or dropped as the distance that a
    // spacing command takes.
    bool keepsNumber() { return !std::exchange(dropNumber_, false); }

private:
    void open()
    {
        if (blank_)
            s_.w.doSpace();
        blank_ = false;
        joined_ = false;
        started_ = true;
    }

    Perfconv& s_;
    bool started_ = false;  // a piece has been written
    bool blank_ = false;
    bool joined_ = false;
    bool dropNumber_ = false;  // the next number is a distance
};

void EquationText::word(std::string_view w)
{
    std::string low = lowerCase(w);
    if (low == "over") {
        join();
        return;
    }
    if (among(spacingCommands, low)) {
        dropNumber_ = true;
        return;
    }
    if (among(shapingCommands, low))
        return;
    if (low == "lbrace" || low == "rbrace") {
        put(low == "lbrace" ? '{' : '}');
        return;
    }
    for (const NamedSymbol& m : namedSymbols) {
        if (m.name == low) {
            if (const qz::extendedPCcharacter* e = ext5char(mathSet, m.number))
                putInFont(*e);
            return;
        }
    }
    for (const GreekLetter& g : greekLetters) {
        if (g.name == low) {
            bool small = std::islower(static_cast<unsigned char>(w[0])) != 0;
            putInFont({qz::GREEK, small ? g.small : g.capital});
            return;
        }
    }
    for (char c : w)
        put(static_cast<uint8_t>(c));
}

size_t runEnd(std::string_view eq, size_t i, bool (*in)(uint8_t))
{
    while (i < eq.size() && in(static_cast<uint8_t>(eq[i])))
        ++i;
    return i;
}

// The piece at eq[i]; returns the offset after it.
size_t writePiece(EquationText& out, std::string_view eq, size_t i)
{
    auto c = static_cast<uint8_t>(eq[i]);
    if (isLetter(c)) {
        size_t end = runEnd(eq, i, isLetter);
        out.word(eq.substr(i, end - i));
        return end;
    }
    if (isDigit(c)) {
        size_t end = runEnd(eq, i, isDigit);
        if (out.keepsNumber())
            for (size_t k = i; k < end; ++k)
                out.put(static_cast<uint8_t>(eq[k]));
        return end;
    }
    if (c == '\\' && i + 1 < eq.size()) {  // the next character stands for itself
        auto next = static_cast<uint8_t>(eq[i + 1]);
        if (next >= 0x20 && next < 0x7F)
            out.put(next);
        return i + 2;
    }
    if (c == extendCode && i + extendLength <= eq.size() && static_cast<uint8_t>(eq[i + 3]) == extendCode) {
        if (const qz::extendedPCcharacter* e =
                ext5char(static_cast<int8_t>(eq[i + 2]), static_cast<uint8_t>(eq[i + 1])))
            out.putInFont(*e);
        return i + extendLength;
    }
    if (isBlankByte(c))
        out.blank();
    else if (isSpaceSign(c) || c == 0xA0)
        out.space();
    else if (isHyphenCode(c))
        out.put('-');
    else if (c >= 0x20 && c < 0x7F && !isShapingSign(c))
        out.put(c);
    return i + 1;
}

uint16_t wordAt(std::string_view t, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(t[at]) | static_cast<uint8_t>(t[at + 1]) << 8);
}

}  // namespace

void writeEquation(Perfconv& s, std::string_view eq)
{
    EquationText out(s);
    for (size_t i = 0; i < eq.size();)
        i = writePiece(out, eq, i);
}

void putEquation(Perfconv& s, int textLeng)
{
    std::string text;
    for (int i = 0; i < textLeng; ++i) {
        int16_t ch = s.nextchar();
        if (s.atEnd())
            break;
        text += static_cast<char>(ch);
    }
    if (text.size() < equationAt || static_cast<uint8_t>(text[0]) != equationGroup)
        return;
    size_t length = wordAt(text, equationLengthAt);
    if (length <= text.size() - equationAt)
        writeEquation(s, std::string_view(text).substr(equationAt, length));
}

}  // namespace perfconv
