// Documents of the shapes that take a converter off its common path: every
// other line a dot command or a header or footer line, documents of nothing
// but notes or headers, and one note as long as the whole document.

#include "bench/shapes.h"

#include "bench/builder.h"

namespace qzbench {

namespace {

constexpr std::string_view wsReturn = "\r\n";
constexpr uint8_t wp42HardReturn = 0x0A;
constexpr uint8_t wp42SoftReturn = 0x0D;
constexpr uint8_t wp42NoteCode = 0xE2;
constexpr uint8_t wp42HeadFootCode = 0xD1;

// WordStar lines: each is a sentence, or the line `between` gives, in turn.
template <typename Between>
std::string wordStarLines(size_t bytes, uint32_t seed, bool withText, Between between)
{
    DocBuilder b(bytes, seed);
    for (int n = 0; !b.full(); ++n) {
        if (withText) {
            b.put(b.prose.sentence());
            b.put(wsReturn);
        }
        b.put(between(b, n));
        b.put(wsReturn);
    }
    return b.take();
}

std::string dotCommand(DocBuilder&, int n)
{
    constexpr std::string_view commands[] = {".PL 66", ".MT 3", ".MB 8", ".PO 8", ".PN 1"};
    return std::string(commands[static_cast<size_t>(n) % std::size(commands)]);
}

std::string headFootLine(DocBuilder& b, int n) { return (n % 2 == 0 ? ".HE " : ".FO ") + b.prose.title(); }

// A 4.2 note: the number, the end of its head, its text.
void wp42Note(DocBuilder& b, std::string_view text)
{
    b.put({wp42NoteCode, 0x02, 0x00, 0x01, 0x8D});
    b.put(text);
    b.put(wp42NoteCode);
}

std::string wp42Notes(size_t bytes, uint32_t seed)
{
    DocBuilder b(bytes, seed);
    while (!b.full())
        wp42Note(b, b.prose.sentence());
    return b.take();
}

// A 4.2 header or footer on every page, by turns.
std::string wp42Heads(size_t bytes, uint32_t seed)
{
    DocBuilder b(bytes, seed);
    for (int n = 0; !b.full(); ++n) {
        b.put({wp42HeadFootCode, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
        b.put(b.prose.title());
        b.put({0xFF, 0x00, 0x00, static_cast<uint8_t>(n % 2 == 0 ? 0x04 : 0x06), wp42HeadFootCode});
    }
    return b.take();
}

// One note holding paragraphs of prose, soft returns between its lines.
std::string wp42BigNote(size_t bytes, uint32_t seed)
{
    DocBuilder b(bytes, seed);
    b.put({wp42NoteCode, 0x02, 0x00, 0x01, 0x8D});
    while (!b.full()) {
        LineFill fill(lineWidth);
        b.wrapWords(fill, wp42SoftReturn, [&b](const Word& w) { b.put(w.text + w.tail); });
        b.put({wp42HardReturn, wp42HardReturn});
    }
    b.put(wp42NoteCode);
    b.put("The end.");
    b.put(wp42HardReturn);
    return b.take();
}

}  // namespace

std::span<const Shape> shapes()
{
    static constexpr Shape all[] = {
        {"ws-dots", "ws", "every other line a dot command"},
        {"ws-hefo", "ws", "every other line a .HE or .FO line"},
        {"ws-heads", "ws", "only .HE and .FO lines"},
        {"wp42-notes", "wp42", "only notes"},
        {"wp42-heads", "wp42", "only headers and footers"},
        {"wp42-bignote", "wp42", "one note as long as the document"},
    };
    return all;
}

std::string makeShape(std::string_view name, size_t bytes, uint32_t seed)
{
    if (name == "ws-dots")
        return wordStarLines(bytes, seed, true, dotCommand);
    if (name == "ws-hefo")
        return wordStarLines(bytes, seed, true, headFootLine);
    if (name == "ws-heads")
        return wordStarLines(bytes, seed, false, headFootLine);
    if (name == "wp42-notes")
        return wp42Notes(bytes, seed);
    if (name == "wp42-heads")
        return wp42Heads(bytes, seed);
    if (name == "wp42-bignote")
        return wp42BigNote(bytes, seed);
    return {};
}

}  // namespace qzbench
