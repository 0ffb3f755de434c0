#pragma once
// The document writer: groups and rows, line output and splitting, placement,
// spaces, returns and the font stack, script rows and the extended PC
// characters. Both converters drive it; the settings chosen when it is made
// select perfconv's or starconv's behaviour.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "group.h"
#include "host.h"
#include "qzfont.h"
#include "stream.h"
#include "tempfolder.h"

namespace qz {

enum class WriterKind {
    perfconv,  // three groups, margins, tabs, font-stack errors are complaints
    starconv,  // four groups, no margins, returns append a line end and "\+",
               // font-stack errors are fatal
};

struct WriterSettings {
    WriterKind kind = WriterKind::perfconv;
    TempPlace temps = TempPlace::workingDirectory;
    int MarginOffset = 10;  // perfconv's left margin column
    int Truncate = 0;       // write long lines whole
};

constexpr int fontStackSize = 10;

class Writer {
public:
    Writer(WriterHost& host, const WriterSettings& settings);

    // Groups and rows.
    void initVars();
    void flushRow(row& r);
    void splitLine(int pos);
    void flush();
    void endGroup();
    void flushAllGroups();

    // Temporary streams and output assembly. In the working directory a
    // temporary file is always created afresh (TempFolder::replace).
    bool tempfile(group& g, std::string_view tempname);
    // A group's temporary file: its base name, and the kind named when it
    // cannot be created.
    struct TempSpec {
        group Writer::*g;
        std::string_view base;
        std::string_view kind;
    };
    // The temporary files of this writer's groups, in the order they are
    // opened.
    std::span<const TempSpec> tempSpecs() const;
    // One turn of the working directory's lock for several tempfile calls;
    // none in anonymous mode.
    std::optional<TempFolder::Turn> tempTurn();
    // Whether id is a file that now bears one of the temporary names in the
    // working directory (a link there taken as itself), which creating the
    // temporary files would replace; never in anonymous mode.
    bool isTempFile(const std::optional<FileId>& id);
    void copyGroup(group& g, TextStream& out);
    // Writes the output document and closes it; a failed write is fatal
    // and leaves the temporary files in place.
    void mergeFiles(TextStream& outFile, std::string_view outName);
    void removeTemps();

    // Placement, spacing and fonts. setPosition runs before every character
    // placed, so its common case, a base row already past the margin and
    // the row above, costs two comparisons here; padRow does the rest.
    void setPosition()
    {
        group& g = *curGroup;
        if (g.CurRow == baseRow && g.Supers == 1 && g.Subs == 0) {
            int pos = g.base().pos;
            if (pos >= leftFloor() && pos >= g.Rows[baseRow - 1].pos) {
                g.NewLine = 0;
                return;
            }
        }
        padRow();
    }
    void emitStr(std::string_view st) { curRow().line += st; }
    // Places a printable character and the run of printable characters and
    // blanks after it, one column each, as placing the characters one after
    // the other and each blank with doSpace would.
    void placeText(char lead, std::string_view rest);
    // starconv's character path for a text byte and the run of text bytes
    // after it: each is placed with bit 7 cleared, one column, and none is a
    // break point.
    void placeLowBits(char lead, std::string_view rest);
    void emitChar(char c) { curRow().line += c; }
    void findNext(char match);
    void pushFont(QZfont f);
    void popFont();
    void doSpace();
    void doSoftSpace();
    void doTab();
    void doSoftReturn();
    void doHardReturn();
    void doHardSpace();
    // A backslash of the text: written doubled, it takes no column and pads
    // nothing, but its line has begun, so a backslash alone on a line is
    // written with that line.
    void placeBackslash();

    // Script rows.
    void upRow();
    void downRow();
    void doSuperScript();
    void doSubScript();
    void updateLineSpace();

    // Extended PC characters.
    void doExtendedChar();
    void ws_doExtendedChar(int ch);
    // Places a character of a font slot: the switch to the slot, the
    // character (a backslash doubled), the switch back. One column.
    void placeInFont(const extendedPCcharacter& e);

    row& curRow() { return curGroup->cur(); }
    QZfont currentFont() const { return fontstack[static_cast<size_t>(fontIndx)]; }
    bool isStarconv() const { return settings.kind == WriterKind::starconv; }
    // The column before which no base row starts: the left margin, or none
    // in starconv.
    int leftFloor() const { return isStarconv() ? 0 : lMargin; }
    // All groups of this writer, in the order they are set up.
    std::array<group*, 4> allGroups() { return {&mainG, &noteG, &headG, &footG}; }
    int groupCount() const { return isStarconv() ? 4 : 3; }

    WriterHost& host;
    WriterSettings settings;
    TempFolder tempFolder;

    group mainG, noteG, headG, footG;
    group* curGroup = &mainG;

    int hardLmargin = 0, hardRmargin = 0;
    int softLmargin = 0, softRmargin = 0;
    int lMargin = 0, rMargin = 0;
    int tabSize = 5;
    int rowNum = 1;
    int pageNum = 1;

    std::array<QZfont, fontStackSize> fontstack{};
    int fontIndx = 0;
    // Pushes refused on a full stack; their pops are matched silently.
    int fontOverflow = 0;

private:
    void padRow();
    void writeRowText(group& g, std::string_view prefix, std::string_view text);
    void closeLine(group& g);
};

// The 256-entry map of the PC character set to font slots.
const extendedPCcharacter& extendedPCchar(uint8_t code);

}  // namespace qz
