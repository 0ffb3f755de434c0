// The end of a perfconv run: the groups closed, the note group by the note
// separator of any version, and the output document assembled behind
// perfconv's document header.

#include "perfconv/merge.h"

#include <array>
#include <optional>

namespace perfconv {

namespace {

constexpr std::string_view documentHeader =
    "\\1qz\n"
    "\\U1STANDARD\n"
    "\\U4BOLD\n"
    "\\U6SYMBOL\n"
    "\\U8LINEDRAW\n"
    "\\U!UNDERLIN\n";

constexpr int shortSeparator = 20;

// The number of dashes in the separator line; none for the kind 0x60, which
// has no line at all.
std::optional<int> separatorLength(Perfconv& s)
{
    switch (s.shared.noteSeparator) {
    case 0: return 0;
    case 0x20: return shortSeparator;
    case 0x40: return s.w.margins().rMargin;
    default: return std::nullopt;
    }
}

}  // namespace

void insertSeparator(Perfconv& s)
{
    qz::GroupScope notes(s.w, qz::NOTE);
    s.w.putLine(qz::NOTE, "\\S");
    std::optional<int> length = separatorLength(s);
    if (!length) {
        s.bitch("somebody stepped on the note separator");
        s.w.endGroup();
        return;
    }
    s.w.placeOnBaseRow();
    s.w.pushFont(qz::LINEDRAW);
    for (int i = 0; i < *length; ++i)
        s.w.emitChar('-');
    s.w.popFont();
    s.w.doHardReturn();
    s.w.doHardReturn();
    s.w.endGroup();
}

// The note group ends with the separator, an open header line is written
// (each header section has been closed by its own code), and the main
// group is ended.
void flushAllGroups(Perfconv& s)
{
    if (s.w.groupOf(qz::NOTE).used) {
        s.w.endLine(qz::NOTE);
        insertSeparator(s);
    }
    if (s.w.groupOf(qz::HEAD).used)
        s.w.endLine(qz::HEAD);
    s.w.endLine(qz::MAIN);
    s.w.endGroup();
}

void mergeFiles(Perfconv& s)
{
    flushAllGroups(s);
    constexpr std::array sections{qz::HEAD, qz::NOTE};
    s.w.writeDocument(s.outFile, s.outName, documentHeader, sections);
}

}  // namespace perfconv
