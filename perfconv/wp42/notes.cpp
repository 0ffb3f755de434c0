// Notes of a WordPerfect 4.2 document: the reference mark in the text, the
// note's text in the note group under its note-start line, and the note
// options, which set the spacing and the separator.

#include "perfconv/wp42/notes.h"

#include <string>

#include "perfconv/notemarks.h"
#include "perfconv/wp42/operands4.h"

namespace perfconv {

namespace {
constexpr uint8_t noteOptionCode = 0xE3;
constexpr uint8_t noteHeadEnd = 0x8D;
constexpr uint8_t numberedStyle = 0x02;
constexpr int noteOptionSkip = 74 + 1;

void emitNoteMark(Perfconv& s, uint8_t num) { s.w.emitStr(noteMark(num)); }

void openNote(Perfconv& s)
{
    raisedNoteMark(s);
    // A note opened in a header inside another note: that note, when it
    // closes, goes back to the main text.
    for (qz::GroupScope& open : s.t4.notes)
        open.returnTo(qz::MAIN);
    s.t4.notes.emplace_back(s.w, qz::NOTE);
    s.w.markUsed(qz::NOTE);
    startNote(s, s.shared.noteNumber);
    // The note starts on the base row, even where the last note ended in a
    // row its returns kept (a half-line move still in force).
    s.w.placeOnBaseRow();
    if (readByte(s) == numberedStyle) {
        emitNoteMark(s, nextNoteNumber(s));
        s.w.emitChar('.');
    } else {
        s.w.upRow();
        s.w.doTab();
        emitNoteMark(s, nextNoteNumber(s));
        s.w.downRow();
        s.w.doSpace();
    }
    findNext(s, static_cast<char>(noteHeadEnd));
}

// Ends the note's last line, writes the empty lines after it and closes its
// section; the text goes on in the group that was current when it opened.
void closeNote(Perfconv& s)
{
    if (s.w.lineStarted())
        s.w.doHardReturn();
    for (int i = 0; i < s.t4.noteSpacing; ++i)
        s.w.doHardReturn();
    s.w.endGroup();
    if (!s.t4.notes.empty())
        s.t4.notes.pop_back();
}

}  // namespace

void doNote(Perfconv& s)
{
    if (s.w.currentGroup() == qz::NOTE)
        closeNote(s);
    else
        openNote(s);
}

void doNoteOption(Perfconv& s)
{
    SkipBytes(s, noteOptionSkip);
    s.t4.noteSpacing = static_cast<int16_t>(readSigned(s) / 2);
    SkipBytes(s, 1);
    s.shared.noteSeparator = static_cast<int16_t>(readByte(s) & 0x60);
    findNext(s, static_cast<char>(noteOptionCode));
}

}  // namespace perfconv
