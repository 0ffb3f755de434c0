// WordStar dot commands: lines that begin with a period and set a page
// value, send a header or footer line to its group or are ignored.

#include "starconv/dotcmd.h"
#include "starconv/starconv.h"
#include "starconv/trick.h"
#include "starconv/ws5codes.h"
#include "starconv/wshead.h"
#include "starconv/wstrans.h"

namespace starconv {

namespace {

// A number is kept modulo 2^17: enough to give exactly the low 16 bits of
// n, 1.5 n and 2 n truncated, however many digits the line holds.
constexpr uint32_t numberModulus = 1u << 17;

int16_t low16(uint32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
int16_t timesOneAndAHalf(uint32_t n) { return low16(n + n / 2); }

bool isPrintable(int16_t c) { return c >= 0x20 && c <= 0x7E; }

bool isIgnored(const std::string& cmd)
{
    static constexpr std::string_view ignored[] = {".BP", ".UJ", ".CW", ".IG", ".CP", ".LH", ".PN", ".PC", ".SR"};
    for (std::string_view c : ignored)
        if (cmd == c)
            return true;
    return cmd.compare(0, 2, "..") == 0;
}

bool takesNumber(const std::string& cmd)
{
    return cmd == ".PO" || cmd == ".MT" || cmd == ".MB" || cmd == ".PL" || cmd == ".HM" || cmd == ".FM";
}

// Lowers a margin by the amount only when it is greater than the amount.
void lower(int16_t& margin, int16_t amount)
{
    if (margin > amount)
        margin = static_cast<int16_t>(margin - amount);
}

}  // namespace

// Examines the line that follows a return. A command line that consumes
// its line end hands the next line back to this loop, so a block of any
// number of dot-command lines is examined without recursion.
void checkdotcommand(Starconv& s)
{
    for (;;) {
        int16_t c = s.nextChar();
        s.giveBack(c);
        if (!isPrintable(c) || processdotcommand(s) != DotLine::consumed)
            return;
    }
}

DotLine processdotcommand(Starconv& s)
{
    if (endcontrol(s) || !getinputstring(s, s.word))
        return DotLine::text;
    low_bit_string(s.word);
    s.STRINGBUFFER = 0;
    std::string cmd = s.word;
    douppercase(cmd);
    DotLine line = dotcommand(s, cmd);
    if (line == DotLine::text)
        process_buffer(s);
    return line;
}

DotLine dotcommand(Starconv& s, const std::string& cmd)
{
    if (takesNumber(cmd)) {
        getnumber(s, cmd);
        return DotLine::consumed;
    }
    if (cmd == ".HE" || cmd == ".FO") {
        doHeadFooter(s, cmd);
        return DotLine::open;
    }
    if (cmd == ".PA") {
        donewpage(s);
        return DotLine::consumed;
    }
    if (cmd == ".OP") {
        doomitpage(s);
        return DotLine::consumed;
    }
    if (isIgnored(cmd)) {
        checkendline(s);
        return DotLine::consumed;
    }
    return DotLine::text;
}

void getnumber(Starconv& s, const std::string& cmd)
{
    uint32_t n = 0;
    doskipspace(s);
    for (;;) {
        int16_t c = s.nextChar();
        if (c < '0' || c > '9') {
            s.giveBack(c);
            break;
        }
        n = (n * 10 + static_cast<uint32_t>(c - '0')) % numberModulus;
    }
    if (cmd == ".PO")
        s.LM = low16(n);
    else if (cmd == ".MT")
        s.TM = timesOneAndAHalf(n);
    else if (cmd == ".MB")
        s.BM = timesOneAndAHalf(n);
    else if (cmd == ".PL")
        s.PL = low16(2 * n);
    else if (cmd == ".HM")
        lower(s.TM, timesOneAndAHalf(n));
    else if (cmd == ".FM")
        lower(s.BM, timesOneAndAHalf(n));
    checkendline(s);
}

// A page break goes straight into the group's stream, past the rows.
void donewpage(Starconv& s)
{
    s.w.putLine(s.w.currentGroup(), "\f");
    checkendline(s);
}

void doomitpage(Starconv& s)
{
    s.PF = 0;
    checkendline(s);
}

// Drops the rest of the line and its line end, CR LF or an LF alone; the
// caller's loop then examines the next line. A WordStar 5 code on the line
// is dropped whole, so that a CR among its bytes ends nothing.
void checkendline(Starconv& s)
{
    for (;;) {
        int16_t c = s.nextChar();
        if (s.atEnd() || (c == NEWLINE && lineFeedAlone(s)))
            return;
        if (c == CARRETURN)
            break;
        passWS5Code(s, c);
    }
    s.nextChar();
}

void doskipspace(Starconv& s)
{
    int16_t c = s.nextChar();
    while (c == BLANK || c == HOZTAB)
        c = s.nextChar();
    s.giveBack(c);
}

void douppercase(std::string& st)
{
    for (char& c : st)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace starconv
