// WordPerfect 6 notes.

#include "perfconv/wp60/notes6.h"

#include "perfconv/nesting.h"
#include "perfconv/notemarks.h"
#include "perfconv/wp60/packet6.h"

namespace perfconv {

namespace {

// Writes a note's mark into the text and its packet's text into the note group, and tracks whether
// a displayed note number is under way.
constexpr uint8_t footnoteOn = 0x00;
constexpr uint8_t endnoteOn = 0x02;
// Display of a footnote's and an endnote's number, on and off.
constexpr uint8_t footnoteNumberOn = 0x0E;
constexpr uint8_t endnoteNumberOff = 0x11;

}  // namespace

void doNote6(Perfconv& s, const Group6& g)
{
    if (g.sub != footnoteOn && g.sub != endnoteOn)
        return;
    NestLevel level(s);
    if (level.refused())
        return;
    // Fetched before any output, so a note whose text is missing or already converted leaves no
    // mark.
    std::optional<std::vector<Span6>> text = packetText6(s, g.pid());
    if (!text)
        return;
    raisedNoteMark(s);
    qz::GroupScope note(s.w, qz::NOTE);
    s.w.markUsed(qz::NOTE);
    startNote(s, s.shared.noteNumber);
    s.w.doSpacedReturn(0);
    raisedNoteMark(s);
    translatePacket6(s, *text);
    s.w.endGroup();
    nextNoteNumber(s);
}

void doNumberGroup6(Perfconv& s, const Group6& g)
{
    // Even distances from 0x0E mean on, odd ones off: 0x10 gives 2, on; 0x11 gives 3, off.
    if (g.sub >= footnoteNumberOn && g.sub <= endnoteNumberOff)
        s.t6.passage.numberShown = (g.sub - footnoteNumberOn) % 2 == 0;
}

}  // namespace perfconv
