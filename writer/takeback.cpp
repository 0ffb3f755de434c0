// Taking back blanks at the end of the current row, where centred text is to
// begin left of the column the row has reached.

#include <algorithm>

#include "writer/writer.h"

namespace qz {

namespace {

// Whether the row's text ends in a one-column fill "\ " or tab mark "\[".
// The pair counts only where its backslash surely begins the escape: not
// after a backslash (the end of a doubled one) and not after "\F" (a note
// mark whose identifier is a backslash).
bool endsInFill(const row& r)
{
    const std::string& t = r.line;
    size_t n = t.size();
    if (r.pos <= 0 || n < 2 || t[n - 2] != '\\' || (t[n - 1] != ' ' && t[n - 1] != '['))
        return false;
    if (n >= 3 && t[n - 3] == '\\')
        return false;
    return !(n >= 4 && t[n - 4] == '\\' && t[n - 3] == 'F');
}

// The bytes of a one-column blank at the end of the text, 0 if it does not
// end in one. A backslash that is the second of a doubled backslash starts
// no escape, so the number of backslashes before the last byte decides.
size_t trailingBlank(const std::string& line)
{
    if (line.empty())
        return 0;
    char last = line.back();
    size_t backslashes = 0;
    for (size_t i = line.size() - 1; i > 0 && line[i - 1] == '\\'; --i)
        ++backslashes;
    bool escaped = backslashes % 2 == 1;
    if (escaped && (last == ' ' || last == '['))
        return 2;
    return !escaped && last == ' ' ? 1 : 0;
}

}  // namespace

int Writer::takeBackFills(int columns)
{
    row& r = curRow();
    int taken = 0;
    for (; taken < columns && endsInFill(r); ++taken) {
        r.line.erase(r.line.end() - 2, r.line.end());
        --r.pos;
    }
    r.whPtr = std::min(r.whPtr, r.line.size());
    r.whPos = std::min(r.whPos, r.pos);
    return taken;
}

int Writer::takeBackBlanks(int columns)
{
    row& r = curRow();
    int taken = 0;
    for (size_t n = 0; taken < columns && (n = trailingBlank(r.line)) > 0; ++taken)
        r.line.erase(r.line.end() - static_cast<std::ptrdiff_t>(n), r.line.end());
    if (r.whPtr > r.line.size()) {
        r.whPtr = 0;
        r.whPos = 0;
    }
    r.pos -= taken;
    return taken;
}

}  // namespace qz
