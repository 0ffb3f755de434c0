// A WordPerfect 6 document with the content of the 5.0 one of the same seed:
// the margins, a header and a footer, then pages of paragraphs with soft and
// hard returns, tabs, indents, bold, underline and italics, characters of
// the multinational set, centred headings and footnotes. Word spaces are
// 0x80; the text of the header, footer and notes lives in packets of the
// prefix, which the document area refers to by number.

#include <vector>

#include "bench/builder.h"
#include "bench/formats.h"

namespace qzbench {

namespace {

constexpr uint8_t wordSpace = 0x80;
constexpr uint8_t softReturn = 0xCF;
constexpr uint8_t hardReturn = 0xCC;
constexpr unsigned unitsPerColumn = 120;
constexpr unsigned tabColumn = 15;
constexpr unsigned indentColumn = 15;
constexpr unsigned headSize = 16;
constexpr unsigned indexEntrySize = 14;
constexpr uint8_t textPacket = 0x08;

void le16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void le32(std::string& s, size_t v)
{
    le16(s, static_cast<unsigned>(v & 0xFFFF));
    le16(s, static_cast<unsigned>((v >> 16) & 0xFFFF));
}

// A variable-length group: code, subgroup, size, flags, the packet ids, the
// size of the data, the data, the size and the code again.
std::string group(uint8_t code, uint8_t sub, std::string_view data, std::initializer_list<unsigned> pids = {})
{
    std::string body;
    if (pids.size() > 0) {
        body += static_cast<char>(pids.size());
        for (unsigned pid : pids)
            le16(body, pid);
    }
    le16(body, static_cast<unsigned>(data.size()));
    body += data;
    auto size = static_cast<unsigned>(body.size() + 8);
    std::string g{static_cast<char>(code), static_cast<char>(sub)};
    le16(g, size);
    g += static_cast<char>(pids.size() > 0 ? 0x80 : 0x00);
    g += body;
    le16(g, size);
    g += static_cast<char>(code);
    return g;
}

std::string position(unsigned units)
{
    std::string p;
    le16(p, units);
    return p;
}

// Text with its blanks as word spaces.
std::string words(std::string_view text)
{
    std::string t(text);
    for (char& c : t)
        if (c == ' ')
            c = static_cast<char>(wordSpace);
    return t;
}

class Wp6Doc {
public:
    Wp6Doc(size_t target, uint32_t seed) : b_(target, seed) {}

    std::string make()
    {
        margins();
        headFoot(0, b_.prose.title());
        headFoot(2, "Company Confidential");
        b_.pages([this] { heading(); }, [this] { paragraph(); }, [this] { pageEnd(); });
        std::string area = b_.take();
        return prefix(area.size()) + area;
    }

private:
    // The head, the index and the packets, ahead of an area of areaSize bytes.
    std::string prefix(size_t areaSize)
    {
        size_t dataAt = headSize + indexEntrySize * (packets_.size() + 1);
        size_t docAt = dataAt;
        for (const std::string& p : packets_)
            docAt += p.size();
        std::string p = "\xFFWPC";
        le32(p, docAt);
        p += std::string{0x01, 0x0A, 0x02, 0x01};
        le16(p, 0);
        le16(p, headSize);
        le32(p, docAt + areaSize);
        p.resize(headSize, '\0');
        p += std::string{0x02, 0x00};
        le16(p, static_cast<unsigned>(packets_.size() + 1));
        p += std::string(10, '\0');
        size_t at = dataAt;
        for (const std::string& packet : packets_) {
            p += std::string{0x08, static_cast<char>(textPacket), 0x01, 0x00, 0x00, 0x00};
            le32(p, packet.size());
            le32(p, at);
            at += packet.size();
        }
        for (const std::string& packet : packets_)
            p += packet;
        return p;
    }

    // A packet of text, one block; returns its id.
    unsigned packet(std::string_view text)
    {
        std::string p;
        le16(p, 1);
        p += std::string(4, '\0');
        le32(p, text.size());
        p += text;
        packets_.push_back(std::move(p));
        return static_cast<unsigned>(packets_.size());
    }

    void margins()
    {
        // Margins of one inch on either side: the old value, then the new.
        b_.put(group(0xD2, 0x00, position(1200) + position(1200)));
        b_.put(group(0xD2, 0x01, position(1200) + position(1200)));
    }

    // A header (subgroup 0) or footer (2) on every page.
    void headFoot(uint8_t sub, const std::string& text)
    {
        unsigned pid = packet(words(text));
        b_.put(group(0xD6, sub, "\x03", {pid}));
    }

    void heading()
    {
        b_.put(group(0xE0, 0x40, ""));
        b_.put(words(b_.prose.title()));
        b_.put({hardReturn, hardReturn});
        b_.countLine();
        b_.countLine();
    }

    void paragraph()
    {
        LineFill fill(lineWidth);
        uint32_t kind = b_.prose.below(100);
        if (kind < 30) {
            b_.put(group(0xE0, 0x10, position(tabColumn * unitsPerColumn)));
            fill.start(tabColumn - 10);
        } else if (kind < 35) {
            b_.put(group(0xE0, 0x30, position(indentColumn * unitsPerColumn)));
            fill = LineFill(lineWidth - (indentColumn - 10));
        }
        b_.wrapWords(fill, wordSpace, softReturn, [this](const Word& w) { word(w); });
        b_.endParagraph(hardReturn, [this] { note(); });
    }

    void word(const Word& w)
    {
        uint8_t a = wpAttribute(w.style);
        if (a)
            b_.put({0xF2, a, 0xF2});
        b_.put(w.text);
        if (w.accent)
            b_.put({0xF0, w.accent->wp5char, w.accent->wp5set, 0xF0});
        b_.put(w.tail);
        if (a)
            b_.put({0xF3, a, 0xF3});
    }

    // A footnote: its text in a packet, its number shown in the text.
    void note()
    {
        std::string number = std::to_string(++notes_);
        std::string shown = group(0xDA, 0x0E, "") + number + group(0xDA, 0x0F, "");
        std::string text = shown;
        text += static_cast<char>(wordSpace);
        text += words(b_.prose.sentence());
        unsigned pid = packet(text);
        b_.put(group(0xD7, 0x00, "", {pid}));
        b_.put(shown);
        b_.put(group(0xD7, 0x01, ""));
    }

    // A page filled: a soft end of line at the page's end.
    void pageEnd() { b_.put(group(0xD0, 0x03, "")); }

    DocBuilder b_;
    std::vector<std::string> packets_;
    int notes_ = 0;
};

}  // namespace

std::string makeWp6(size_t bytes, uint32_t seed) { return Wp6Doc(bytes, seed).make(); }

}  // namespace qzbench
