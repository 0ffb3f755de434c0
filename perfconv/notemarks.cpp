// Note identifiers and marks shared by both WordPerfect translators.

#include "perfconv/notemarks.h"

namespace perfconv {

namespace {
constexpr uint8_t firstNoteNumber = 0x21;
constexpr uint8_t lastNoteNumber = 0xFF;
// The backslash is never an identifier: after "\F" or "\N" it would read as
// the start of an escape.
constexpr uint8_t backslash = 0x5C;
}  // namespace

std::string noteMark(uint8_t num) { return std::string("\\F") + static_cast<char>(num); }

void raisedNoteMark(Perfconv& s)
{
    s.w.upRow();
    s.w.setPosition();
    s.w.placeEscape(noteMark(s.shared.noteNumber), 1);
    s.w.downRow();
}

void startNote(Perfconv& s, uint8_t num) { s.w.startSection(qz::NOTE, std::string("\\N") + static_cast<char>(num)); }

// Identifiers run from "!" up to 0xFF, the backslash left out; after the
// 222nd note they start again at "!" (never 0x00, which cannot stand in a
// row), and the first repeated identifier of each round is reported, with
// the writer's row and page in either version.
uint8_t nextNoteNumber(Perfconv& s)
{
    SharedState& n = s.shared;
    if (n.notesWrapped) {
        s.errorMsg("more than 222 notes: note identifiers repeat", s.w.rowNum(), s.w.pageNum());
        n.notesWrapped = false;
    }
    uint8_t num = n.noteNumber;
    if (num == lastNoteNumber) {
        n.noteNumber = firstNoteNumber;
        n.notesWrapped = true;
    } else {
        ++n.noteNumber;
        if (n.noteNumber == backslash)
            ++n.noteNumber;
    }
    return num;
}

}  // namespace perfconv
