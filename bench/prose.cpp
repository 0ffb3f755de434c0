/*
 * Draws words, sentences and titles from one random generator, so the text depends on the order of
 * calls as well as on the seed. A paragraph is built from sentences and those from single words,
 * while titles and note sentences take vocabulary entries directly and so carry no style or
 * accent. LineFill uses no random numbers: it tracks a column and tells the caller what goes
 * before the next word.
 */
#include "bench/prose.h"

#include <array>
#include <cctype>
#include <iterator>
#include <string_view>

namespace qzbench {

namespace {

// Common words first, then the nouns and adjectives of business prose, from
// which titles are made.
constexpr size_t firstNoun = 48;
constexpr std::string_view vocabulary[] = {
    "the", "of", "and", "to", "a", "in", "is", "that", "for", "it", "as", "was",
    "with", "be", "by", "on", "not", "he", "this", "are", "or", "his", "from", "at",
    "which", "but", "have", "an", "had", "they", "you", "were", "their", "one", "all", "we",
    "can", "her", "has", "there", "been", "if", "more", "when", "will", "would", "who", "so",
    "report", "committee", "members", "annual", "meeting", "proposal", "budget", "account",
    "department", "schedule", "production", "customer", "quarter", "results", "division",
    "agreement", "contract", "delivery", "equipment", "statement", "program", "system",
    "document", "printer", "memory", "diskette", "terminal", "keyboard", "operator",
    "manager", "office", "letter", "section", "chapter", "figure", "table", "volume",
    "revision", "estimate", "shipment", "invoice", "balance", "interest", "regional",
    "satisfactory", "immediately", "quality", "service",
};

// Words that carry one accented letter, split around it.
struct AccentedWord {
    std::string_view before;
    Accent accent;
    std::string_view after;
};

constexpr std::array<AccentedWord, 6> accentedWords = {{
    {"caf", {0x82, 1, 41}, ""},        // e acute
    {"na", {0x8B, 1, 57}, "ve"},       // i diaeresis
    {"fa", {0x87, 1, 39}, "ade"},      // c cedilla
    {"clich", {0x82, 1, 41}, ""},      // e acute
    {"se", {0xA4, 1, 57}, "or"},       // n tilde
    {"m", {0x81, 1, 71}, "ller"},      // u diaeresis
}};

}  // namespace

Word plainWord(std::string_view text)
{
    Word w;
    w.text = text;
    return w;
}

Word Prose::word()
{
    // An accented word returns early, so it keeps the plain style.
    if (chance(1)) {
        const AccentedWord& a = accentedWords[below(accentedWords.size())];
        Word w = plainWord(a.before);
        w.accent = a.accent;
        w.tail = a.after;
        return w;
    }
    Word w = plainWord(vocabulary[below(std::size(vocabulary))]);
    uint32_t roll = below(100);
    // The limits are cumulative: rolls 0 to 2 give bold, 3 and 4 underline, 5 italic, and the
    // other 94 leave the word plain.
    if (roll < 3)
        w.style = Style::bold;
    else if (roll < 5)
        w.style = Style::underline;
    else if (roll < 6)
        w.style = Style::italic;
    return w;
}

void Prose::appendSentence(Paragraph& p)
{
    // The paragraph may already hold sentences, and an index stays valid when push_back moves the
    // storage.
    size_t first = p.size();
    int words = 5 + static_cast<int>(below(14));
    for (int i = 0; i < words; ++i) {
        p.push_back(word());
        // The last word is left out, since it takes the full stop below.
        if (i + 1 < words && chance(6))
            p.back().tail += ',';
    }
    Word& start = p[first];
    // Needs a non-empty text, which each vocabulary entry and each `before` part provides.
    start.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(start.text[0])));
    p.back().tail += '.';
}

Paragraph Prose::paragraph()
{
    Paragraph p;
    int sentences = 3 + static_cast<int>(below(5));
    for (int i = 0; i < sentences; ++i)
        appendSentence(p);
    return p;
}

std::string Prose::title()
{
    std::string t;
    int words = 2 + static_cast<int>(below(4));
    for (int i = 0; i < words; ++i) {
        // The offset limits the draw to entries from firstNoun on, so adding a common word to the
        // vocabulary means raising firstNoun too.
        std::string w(vocabulary[firstNoun + below(std::size(vocabulary) - firstNoun)]);
        w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
        if (i)
            t += ' ';
        t += w;
    }
    return t;
}

std::string Prose::sentence()
{
    std::string s;
    int words = 4 + static_cast<int>(below(6));
    for (int i = 0; i < words; ++i) {
        if (i)
            s += ' ';
        s += vocabulary[below(std::size(vocabulary))];
    }
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s + '.';
}

LineFill::Sep LineFill::before(int wordWidth)
{
    // The first word is placed without a width check, however long it is.
    if (first_) {
        first_ = false;
        col_ += wordWidth;
        return Sep::none;
    }
    // With width 64 and col_ at 58, a word of 5 ends at 64 and fits; a word of 6 would reach 65,
    // so it starts a new line and col_ becomes 6.
    if (col_ + 1 + wordWidth > width_) {
        col_ = wordWidth;
        return Sep::lineBreak;
    }
    col_ += 1 + wordWidth;
    return Sep::space;
}

}  // namespace qzbench
