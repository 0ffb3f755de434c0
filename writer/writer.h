#pragma once
// The document writer: groups and rows, line output and splitting, placement,
// spaces, returns and the font stack, script rows and the extended PC
// characters. Both converters drive it through its verbs alone; its state is
// its own. Where the converters' writers differ, a setting chosen when it is
// made names the behaviour.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "io/stream.h"
#include "io/tempfolder.h"
#include "writer/group.h"
#include "writer/host.h"
#include "writer/qzfont.h"

namespace qz {

// What a return writes after the line's text and its end mark.
enum class ReturnEnd {
    flush,         // the line is written; a return in a script row goes back to that row
    lineEndAbove,  // a line end and "\+" (the row above the next line) are
                   // appended, and the line is written LineSpacing times
};

struct WriterSettings {
    // MAIN, NOTE and HEAD; 4 adds FOOT.
    int groupCount = 3;
    // Lines start at the left margin and script rows break below the right
    // one; returns restore the margins and count the rows. Without margins
    // every line starts at column 0.
    bool margins = true;
    int leftMargin = 10;  // the document's margins at the start
    int rightMargin = 74;
    ReturnEnd returnEnd = ReturnEnd::flush;
    // A font stack that overflows or underflows ends the run; otherwise it
    // is a complaint.
    bool fontErrorsFatal = false;
    // A line longer than 77 columns is split at its last break point;
    // otherwise it is written whole.
    bool splitLongLines = true;
    TempPlace temps = TempPlace::workingDirectory;
};

constexpr int fontStackSize = 10;

// The margins in force: the document's (hard), those that hold until the
// next soft return (soft), and those of the line being built.
struct Margins {
    int hardLmargin = 0, hardRmargin = 0;
    int softLmargin = 0, softRmargin = 0;
    int lMargin = 0, rMargin = 0;
};

class Writer {
public:
    Writer(WriterHost& host, const WriterSettings& settings);

    // Groups and rows.
    void initVars();
    void flush();
    // flush, when a line has been started in the current group.
    void flushOpenLine()
    {
        if (curGroup->NewLine == 0)
            flush();
    }
    void endGroup();
    // Writes the open line of a group, if there is one, and makes the group
    // current.
    void endLine(groupType t) { closeLine(*groups()[t]); }
    // Closes every used group (and the main group) with its open line and
    // its group-end line.
    void flushAllGroups();

    // What the translators may ask of the groups.
    const group& groupOf(groupType t) const { return *groups()[t]; }
    groupType currentGroup() const { return curGroup->type; }
    bool lineStarted() const { return curGroup->NewLine == 0; }
    int currentRow() const { return curGroup->CurRow; }
    bool onBaseRow() const { return curGroup->CurRow == baseRow; }
    // The column the current row has reached.
    int column() const { return curGroup->cur().pos; }
    bool mathMode() const { return curGroup->MathMode != 0; }
    // Column and math mode of the current group, begun and ended by codes.
    void startColumns() { curGroup->ColMode = 1; }
    void endColumns() { curGroup->ColMode = 0; }
    void startMath() { curGroup->MathMode = 1; }
    void endMath() { curGroup->MathMode = 0; }
    // Goes back to the base row and brings it to its column.
    void placeOnBaseRow()
    {
        curGroup->CurRow = baseRow;
        setPosition();
    }
    // Back from the row of a script character to the row it was placed
    // from: a plain move by step rows; the extents stay.
    void backFromScriptChar(int step) { curGroup->CurRow += step; }
    // Sets the current group's line spacing and widens the line's extents
    // for it.
    void setLineSpacing(double spacing);
    // A hard return in a line as high as `spacing`; the line after it keeps
    // the extents that the current line had.
    void doSpacedReturn(double spacing);
    // Puts the row back after a script whose text began in scriptRow: one
    // row by step when the text left the writer there, else where the text
    // left it; the extents are widened to cover the row.
    void endScriptRow(int scriptRow, int step);
    void markUsed(groupType t) { groups()[t]->used = 1; }
    // Makes room for a group's stream kept in memory to grow to bytes.
    void reserveStream(groupType t, size_t bytes) { groups()[t]->file.reserveMemory(bytes); }
    // Holds every group's stream to the limit.
    void limitStreams(OutputLimit* limit)
    {
        for (group* g : groups())
            g->file.setLimit(limit);
    }
    // Empties a group's temporary stream in place; false when that fails.
    bool emptyStream(groupType t) { return groups()[t]->file.empty(); }
    // Writes a line straight into a group's stream, outside its rows.
    void putLine(groupType t, std::string_view text);
    // Starts a section in a group's stream: the group's open line first,
    // then the line that opens the section.
    void startSection(groupType t, std::string_view line);

    // Temporary streams and output assembly. In the working directory a
    // temporary file is always created afresh (TempFolder::replace).
    bool tempfile(groupType t, std::string_view tempname);
    // A group's temporary file: its base name, and the kind named when it
    // cannot be created.
    struct GroupTemp {
        groupType g;
        std::string_view base;
        std::string_view kind;
    };
    // The temporary files of this writer's groups, in the order they are
    // opened.
    std::span<const GroupTemp> groupTemps() const;
    // One turn of the working directory's lock for several tempfile calls;
    // none in anonymous mode.
    std::optional<TempFolder::Turn> tempTurn();
    // Whether id is a file that now bears one of the temporary names in the
    // working directory (a link there taken as itself), which creating the
    // temporary files would replace; never in anonymous mode.
    bool isTempFile(const std::optional<FileId>& id);
    // Copies a group's temporary stream whole, from its start, into out.
    void copyGroup(groupType t, TextStream& out);
    // Writes the output document and closes it; a failed write is fatal
    // and leaves the temporary files in place.
    // Writes the document into outFile: the header, then each of sections
    // whose group was used, then the main group; closes it (a failed write
    // is fatal) and removes the temporary files.
    void writeDocument(TextStream& outFile, std::string_view outName, std::string_view header,
                       std::span<const groupType> sections);
    void removeTemps();

    // Margins and the 4.2 translator's counters.
    const Margins& margins() const { return m; }
    // The document's margins, made current for the soft and line margins too.
    void setHardMargins(int left, int right);
    // Margins until the next soft return, made current for the line.
    void setSoftLeft(int left) { m.softLmargin = m.lMargin = left; }
    void setSoftRight(int right) { m.softRmargin = m.rMargin = right; }
    // The left margin of the line being built.
    void setLineLeft(int left) { m.lMargin = left; }
    int rowNum() const { return rowNum_; }
    int pageNum() const { return pageNum_; }
    // A page end: the next page, its first row.
    void newPage()
    {
        ++pageNum_;
        rowNum_ = 1;
    }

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
    // Bytes of an escape that take no column.
    void emitStr(std::string_view st) { curRow().line += st; }
    void emitChar(char c) { curRow().line += c; }
    // Bytes that take `width` columns.
    void placeEscape(std::string_view st, int width)
    {
        row& r = curRow();
        r.line += st;
        r.pos += width;
    }
    // One character in its column; a backslash is doubled so that it begins
    // no escape.
    void placeChar(char c)
    {
        row& r = curRow();
        if (c == '\\')
            r.line += '\\';
        r.line += c;
        ++r.pos;
    }
    // The escape of a font change, written without touching the stack.
    void emitFontChange(QZfont f)
    {
        emitChar('\\');
        emitChar(slotChar(f));
    }
    // Places a printable character and the run of printable characters and
    // blanks after it, one column each, as placing the characters one after
    // the other and each blank with doSpace would.
    void placeText(char lead, std::string_view rest);
    // Places a byte and the run of bytes after it, each with only the bits
    // of Keep kept (an input may flag its bytes in the bits it drops): one
    // column each, none of them a break point. Kept so, every byte is a
    // printable character but the backslash. The bits are a constant, so
    // that the loop over the run becomes wide instructions; the seven-bit
    // form is made in share.cpp.
    template <char Keep>
    void placeUnbroken(char lead, std::string_view rest);
    // placeText for text whose blanks are the byte `blank`: each is placed
    // as the blank that doSpace places.
    void placeText(char lead, std::string_view rest, char blank);
    // Both say whether they wrote an escape.
    bool pushFont(QZfont f);
    bool popFont();
    QZfont currentFont() const { return fontstack[static_cast<size_t>(fontIndx)]; }
    int fontIndex() const { return fontIndx; }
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
    // Takes back up to `columns` fills "\ " and tab marks "\[" from the end
    // of the current row, never one whose backslash may end an escape
    // before it; returns how many it took.
    int takeBackFills(int columns);
    // Takes back up to `columns` one-column blanks at the end of the current
    // row (fills, tab marks and plain blanks, a backslash's escape told by
    // the count of backslashes before it) and returns how many it took. It
    // stops at anything else, so no text is lost and no escape is split.
    int takeBackBlanks(int columns);

    // Script rows.
    void upRow();
    void downRow();
    // A one-item script: startItemScript moves the current row up (step -1)
    // or down (+1) and brings it to its column; once the item is placed,
    // endItemScript puts the row back one row, unless the item ended the
    // line, and widens the extents to cover the row.
    struct ItemScript {
        group* g;
        long linesBefore;
        int step;
    };
    ItemScript startItemScript(int step);
    void endItemScript(const ItemScript& item);
    void updateLineSpace();

    // Places a character of a font slot: the switch to the slot, the
    // character (a backslash doubled), the switch back. One column.
    void placeInFont(const extendedPCcharacter& e);
    // The same where the text stands, without padding; the line has begun
    // all the same, so that it is written.
    void placeInFontUnpadded(const extendedPCcharacter& e)
    {
        placeInFont(e);
        curGroup->NewLine = 0;
    }

private:
    friend class GroupScope;

    row& curRow() { return curGroup->cur(); }
    // The column before which no base row starts: the left margin, or none.
    int leftFloor() const { return settings.margins ? m.lMargin : 0; }
    // All groups of this writer, indexed by their type.
    std::array<group*, 4> groups() { return {&mainG, &noteG, &headG, &footG}; }
    std::array<const group*, 4> groups() const { return {&mainG, &noteG, &headG, &footG}; }

    void flushRow(row& r);
    void splitLine(int pos);
    void padRow();
    // Writes the line a return has ended, as the settings' ReturnEnd says.
    void endReturnLine();
    void writeRowText(group& g, std::string_view prefix, std::string_view text);
    void closeLine(group& g);

    WriterHost& host;
    WriterSettings settings;
    TempFolder tempFolder;

    group mainG, noteG, headG, footG;
    group* curGroup = &mainG;

    Margins m;
    int tabSize = 5;
    int rowNum_ = 1;
    int pageNum_ = 1;

    std::array<QZfont, fontStackSize> fontstack{};
    int fontIndx = 0;
    // Pushes refused on a full stack; their pops are matched silently.
    int fontOverflow = 0;
};

// Makes a group current while it lives (a header, footer or note) and puts
// back the group that was current before.
class GroupScope {
public:
    GroupScope(Writer& w, groupType t) : w_(w), saved_(w.curGroup) { w.curGroup = w.groups()[t]; }
    ~GroupScope() { w_.curGroup = saved_; }
    // Puts back the group t instead when the scope ends.
    void returnTo(groupType t) { saved_ = w_.groups()[t]; }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    Writer& w_;
    group* saved_;
};

// The 256-entry map of the PC character set to font slots.
const extendedPCcharacter& extendedPCchar(uint8_t code);

}  // namespace qz
