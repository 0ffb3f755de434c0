// WordPerfect 5.0 notes. A note leaves a raised reference mark in the text
// where it stands and sends its text to the note group, after the note-start
// line and an empty line as high as the space between notes.

#include "perfconv/wp50/notes5.h"

#include <cstdint>

#include "perfconv/notemarks.h"
#include "perfconv/wp50/span5.h"
#include "perfconv/wp50/trans5.h"
#include "perfconv/wp50/units5.h"
#include "perfconv/wp50/varcode5.h"

namespace perfconv {

namespace {

constexpr uint8_t noteMarkCode = 0x8D;
constexpr uint8_t defCode = 0xD2;
constexpr uint8_t noteCode = 0xD6;
// Bytes of the closing length word, the subfunction and the closing 0xD6.
constexpr int noteTrailer = 4;
// The bytes after the ending low length byte: the high byte, the
// subfunction and the closing 0xD6.
constexpr int noteTail = 3;
// Bytes of the note options ahead of the note line spacing.
constexpr int noteOptionHead = 80;

// The empty line that opens a note, as many lines high as the space
// between notes; the note's own first line keeps the extents it had.
void noteSpaceLine(Perfconv& s) { s.w.doSpacedReturn(s.t5.numSpace); }

// Reads and drops the head of a note up to and including the 0x8D that opens
// its text. In a whole code the search ends at the code's closing length
// word: a note whose text holds no 0x8D then has no text, and the document
// after it is not swallowed up to the next 0x8D.
void skipNoteHead(Perfconv& s, const CodeText& text)
{
    while (!text.confirmed() || s.tell() < text.end) {
        auto b = static_cast<uint8_t>(s.nextchar());
        if (s.atEnd() || b == noteMarkCode)
            return;
    }
}

// Translates a note's text. In a whole code it runs up to the closing length
// word: a code in the text that swallows the ending byte does not carry the
// document into the note, and a text byte equal to the length's low byte
// does not end the text early. A note-number code in the text shows the
// note's identifier.
void noteText(Perfconv& s, const CodeText& text)
{
    for (int16_t ch = 0; nextTextByte(s, text, ch);) {
        if (static_cast<uint8_t>(ch) == noteMarkCode)
            doInsideNote(s);
        else
            translate5(s, ch);
    }
}

}  // namespace

void doWP5note(Perfconv& s)
{
    NestLevel level(s);
    if (level.refused())
        return;
    int64_t codeStart = s.tell() - 1;
    SkipBytes(s, 1);  // the subfunction: footnote or endnote
    auto L = static_cast<uint8_t>(s.nextchar());
    auto high = static_cast<uint8_t>(s.nextchar());
    CodeText text = codeText(s, codeStart, noteCode, L, high);
    if (high != noteMarkCode)
        skipNoteHead(s, text);
    raisedNoteMark(s);
    {
        qz::GroupScope note(s.w, qz::NOTE);
        s.w.markUsed(qz::NOTE);
        startNote(s, s.shared.noteNumber);
        noteSpaceLine(s);
        raisedNoteMark(s);
        noteText(s, text);
        s.w.endGroup();
        nextNoteNumber(s);
    }
    // A whole code is skipped by its length: the closing length word, the
    // subfunction and the closing 0xD6, which dispatched into the text would
    // end the whole conversion at the length's high byte when that is 0x00.
    // Otherwise three bytes are dropped, as they would stand behind a text
    // that ends at the length's low byte.
    if (text.confirmed())
        skipUpTo(s, text.end + noteTrailer);
    else
        SkipBytes(s, noteTail);
}

void doInsideNote(Perfconv& s) { raisedNoteMark(s); }

void doWP5noteOption(Perfconv& s)
{
    SkipBytes(s, noteOptionHead);
    // The fraction byte counts 256ths of a line and is unsigned.
    auto F = static_cast<uint8_t>(s.nextchar());
    auto I = static_cast<int8_t>(s.nextchar());
    {
        qz::GroupScope notes(s.w, qz::NOTE);
        s.w.setLineSpacing(I + F / 256.0);
    }
    int16_t S = getColPos(s, 2);
    s.t5.noteSpacing = static_cast<double>(S) / WPunit;
    s.t5.numSpace = s.t5.noteSpacing / defaultSpace;
    findNext(s, static_cast<char>(defCode));
}

// The identifier of a note pairs its reference mark with its text, so every
// note keeps its own: a number set in the document does not change the
// identifiers, which go on counting. The code is skipped whole by its length.
void doWP5setNoteNum(Perfconv& s) { skipVariable(s); }

}  // namespace perfconv
