// Placement, spacing and the font stack: how text reaches its column, the
// three kinds of blank, tabs, returns and font changes.

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "io/bytes16.h"
#include "writer/writer.h"

namespace qz {

namespace {
constexpr std::string_view fixedBlank = "\\ ";
constexpr std::string_view tabMark = "\\[";
constexpr std::string_view paragraphEnd = "\\,";
// What a return of the lineEndAbove kind appends after the line's text: a
// line end and the empty row above the next line.
constexpr std::string_view lineEndAbove = "\n\\+";

// Eight fixed blanks, the piece a fill is copied in.
constexpr auto fixedBlankBlock = [] {
    std::array<char, 16> block{};
    for (size_t i = 0; i < block.size(); i += 2) {
        block[i] = '\\';
        block[i + 1] = ' ';
    }
    return block;
}();

// Appends n fixed blanks, a backslash and a blank each: whole pieces of a
// size known when compiling, each one move of sixteen bytes, and the last
// cut back to what is left. A copy of a size known only when running costs
// more than the fill of a margin.
void appendFixedBlanks(std::string& line, int n)
{
    size_t end = line.size() + 2 * static_cast<size_t>(n);
    while (line.size() < end)
        line.append(fixedBlankBlock.data(), fixedBlankBlock.size());
    line.resize(end);
}

// The break-point rule of every blank that a row may be split at: a blank
// placed below the split column is a break point. This is how many of the
// columns from `column` on lie below it.
int breakColumnsFrom(int column) { return std::max(splitColumn - column, 0); }

}  // namespace

// Brings the current row up to its column: the base row with fixed blanks
// past the margin and every row of the line, a script row with blanks up to
// the base row (and the margin), recording its break points.
void Writer::padRow()
{
    group& g = *curGroup;
    row& base = g.base();
    if (g.CurRow == baseRow) {
        int target = leftFloor();
        for (int i = g.firstRowInUse(); i <= g.lastRowInUse(); ++i)
            target = std::max(target, g.Rows[static_cast<size_t>(i)].pos);
        if (base.pos < target) {
            appendFixedBlanks(base.line, target - base.pos);
            base.pos = target;
        }
    } else {
        row& r = g.cur();
        int target = settings.margins ? std::max(base.pos, m.lMargin) : base.pos;
        if (r.pos < target) {
            // Every fill column below the right margin (any, without
            // margins) is a break point; the last of them is the one kept.
            int lastBreak = settings.margins ? std::min(target, m.rMargin) - 1 : target - 1;
            if (lastBreak >= r.pos)
                r.whPos = lastBreak;
            r.line.append(static_cast<size_t>(target - r.pos), ' ');
            r.pos = target;
        }
    }
    g.NewLine = 0;
}

template <char Keep>
void Writer::placeUnbroken(char lead, std::string_view rest)
{
    setPosition();
    row& r = curRow();
    r.line += static_cast<char>(lead & Keep);
    // Copied whole, then the bits dropped in place: a loop over one array,
    // which the compiler turns into wide instructions.
    size_t at = r.line.size();
    r.line += rest;
    for (char& c : std::span(r.line).subspan(at))
        c = static_cast<char>(c & Keep);
    r.pos += static_cast<int>(rest.size()) + 1;
}

template void Writer::placeUnbroken<'\x7F'>(char lead, std::string_view rest);

void Writer::placeText(char lead, std::string_view rest, char blank)
{
    setPosition();
    row& r = curRow();
    r.line += lead;
    ++r.pos;
    auto below = static_cast<size_t>(breakColumnsFrom(r.pos));
    size_t last = rest.substr(0, below).rfind(blank);
    if (last != std::string_view::npos) {
        r.whPos = r.pos + static_cast<int>(last);
        r.whPtr = r.line.size() + last;
    }
    size_t at = r.line.size();
    r.line += rest;
    // Sixteen bytes at a time, the last sixteen of the run taken again for
    // the few left (a blank made twice is a blank; they are read before the
    // others are written, so no read waits on a write); a run shorter than
    // that one by one.
    constexpr size_t width = 16;
    auto blanks = [blank](const char* p) {
        Bytes16 x = load16(p);
        return x == static_cast<uint8_t>(blank) ? Bytes16{} + ' ' : x;
    };
    if (rest.size() >= width) {
        char* p = r.line.data() + at;
        char* last = r.line.data() + r.line.size() - width;
        Bytes16 tail = blanks(last);
        for (; p < last; p += width) {
            Bytes16 x = blanks(p);
            std::memcpy(p, &x, width);
        }
        std::memcpy(last, &tail, width);
    } else {
        for (char& c : std::span(r.line).subspan(at))
            c = c == blank ? ' ' : c;
    }
    r.pos += static_cast<int>(rest.size());
}

void Writer::placeText(char lead, std::string_view rest)
{
    setPosition();
    row& r = curRow();
    r.line += lead;
    ++r.pos;
    // The last blank of the run that is a break point is the row's, found
    // from the end in one library search.
    size_t below = std::min(static_cast<size_t>(breakColumnsFrom(r.pos)), rest.size());
    if (const void* blank = below == 0 ? nullptr : memrchr(rest.data(), ' ', below)) {
        auto at = static_cast<size_t>(static_cast<const char*>(blank) - rest.data());
        r.whPos = r.pos + static_cast<int>(at);
        r.whPtr = r.line.size() + at;
    }
    r.line += rest;
    r.pos += static_cast<int>(rest.size());
}


bool Writer::pushFont(QZfont f)
{
    if (fontIndx == fontStackSize - 1) {
        // The refused push writes nothing; its pop is matched without output.
        if (settings.fontErrorsFatal)
            host.croak("too many nested font changes", "");
        host.errorMsg("too many nested font changes", rowNum_, pageNum_);
        ++fontOverflow;
        return false;
    }
    bool writes = f != currentFont();
    if (writes)
        emitFontChange(f);
    fontstack[static_cast<size_t>(++fontIndx)] = f;
    return writes;
}

bool Writer::popFont()
{
    if (fontOverflow > 0) {
        --fontOverflow;
        return false;
    }
    if (fontIndx == 0) {
        if (settings.fontErrorsFatal)
            host.croak("popped too many fonts", "");
        host.errorMsg("popped too many fonts", rowNum_, pageNum_);
        return false;
    }
    QZfont removed = currentFont();
    --fontIndx;
    bool writes = currentFont() != removed;
    if (writes)
        emitFontChange(currentFont());
    return writes;
}

void Writer::doSpace()
{
    setPosition();
    row& r = curRow();
    if (breakColumnsFrom(r.pos) > 0) {
        r.whPos = r.pos;
        r.whPtr = r.line.size();
    }
    r.line += ' ';
    ++r.pos;
}

void Writer::doSoftSpace()
{
    setPosition();
    row& base = curGroup->base();
    if (breakColumnsFrom(base.pos) > 0) {
        base.whPos = base.pos;
        base.whPtr = base.line.size();
    }
    emitStr(fixedBlank);
    ++base.pos;
}

void Writer::doTab()
{
    int size = std::max(tabSize, 1);
    if (curGroup->CurRow == baseRow) {
        row& base = curGroup->base();
        do
            doSoftSpace();
        while (base.pos % size != size - 1);
        emitStr(tabMark);
        ++base.pos;
        return;
    }
    row& r = curRow();
    do
        doSpace();
    while (r.pos % size != 0);
}

void Writer::doSoftReturn()
{
    group& g = *curGroup;
    g.CurRow = baseRow;
    setPosition();
    row& base = g.base();
    if (base.line.empty() || base.line.back() != ' ')
        base.line += ' ';
    endReturnLine();
    if (!settings.margins)
        return;
    m.lMargin = m.softLmargin;
    m.rMargin = m.softRmargin;
    ++rowNum_;
}

void Writer::doHardReturn()
{
    group& g = *curGroup;
    int remembered = g.CurRow;
    g.CurRow = baseRow;
    setPosition();
    emitStr(paragraphEnd);
    endReturnLine();
    if (settings.margins) {
        m.softLmargin = m.lMargin = m.hardLmargin;
        m.softRmargin = m.rMargin = m.hardRmargin;
    }
    if (remembered != baseRow && settings.returnEnd == ReturnEnd::flush) {
        // A return inside a one-item script: the writer stays in that row,
        // and the next line writes it.
        g.CurRow = remembered;
        g.Supers = std::max(g.Supers, baseRow - remembered);
        g.Subs = std::max(g.Subs, remembered - baseRow);
    }
    if (settings.margins)
        ++rowNum_;
}

void Writer::endReturnLine()
{
    if (settings.returnEnd == ReturnEnd::flush) {
        flush();
        return;
    }
    curGroup->base().line += lineEndAbove;
    for (int i = 0; i < static_cast<int>(curGroup->LineSpacing); ++i)
        flush();
}

void Writer::setHardMargins(int left, int right)
{
    m.hardLmargin = m.softLmargin = m.lMargin = left;
    m.hardRmargin = m.softRmargin = m.rMargin = right;
}

void Writer::placeBackslash()
{
    emitStr("\\\\");
    curGroup->NewLine = 0;
}

void Writer::doHardSpace()
{
    setPosition();
    emitStr("\\6t");
    emitFontChange(currentFont());
    ++curRow().pos;
}

}  // namespace qz
