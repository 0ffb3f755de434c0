// The table-driven option parser and its usage listing.

#include "perfconv/getopts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "writer/host.h"

namespace perfconv {

namespace {

// Leaves a parenthesis open; valuePart writes the value and closes it, so the two must be printed
// together.
const char* const defstr = " (default is ";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit in either case, or -1, which setopt's loop takes as the end of
// the number.
int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A decimal number as atoi reads it: blanks, an optional sign, digits. The
// value is held within the range of T.
template <typename T>
T parseDecimal(const std::string& arg, size_t i)
{
    while (i < arg.size() && std::isspace(static_cast<unsigned char>(arg[i])))
        ++i;
    bool negative = false;
    if (i < arg.size() && (arg[i] == '+' || arg[i] == '-'))
        negative = arg[i++] == '-';
    int64_t v = 0;
    // The cap keeps a long string of digits from overflowing v, yet lies beyond the int16_t and
    // int32_t ranges, so heldIn still sees the number as too large: -40000 for an int16_t gives
    // -32768. With no digits the result is 0.
    for (; i < arg.size() && isDigit(arg[i]); ++i)
        v = std::min<int64_t>(v * 10 + (arg[i] - '0'), int64_t{1} << 40);
    return heldIn<T>(negative ? -v : v);
}

// A decimal floating-point number: blanks, sign, digits, decimal point and
// digits, an exponent. No number gives 0.
double parseReal(const std::string& arg, size_t i)
{
    while (i < arg.size() && std::isspace(static_cast<unsigned char>(arg[i])))
        ++i;
    // The number's extent is found by hand and only that part goes to strtod, which would
    // otherwise also accept forms such as hexadecimal, infinity or NaN: 0x10 reads as 0 here.
    size_t start = i;
    auto digits = [&] {
        while (i < arg.size() && isDigit(arg[i]))
            ++i;
    };
    if (i < arg.size() && (arg[i] == '+' || arg[i] == '-'))
        ++i;
    digits();
    if (i < arg.size() && arg[i] == '.') {
        ++i;
        digits();
    }
    if (i < arg.size() && (arg[i] == 'e' || arg[i] == 'E')) {
        size_t mark = i++;
        if (i < arg.size() && (arg[i] == '+' || arg[i] == '-'))
            ++i;
        size_t expStart = i;
        digits();
        // An exponent mark with no digits after it is not part of the number, so the scan backs
        // up: 2e+ reads as 2.
        if (i == expStart)
            i = mark;
    }
    std::string number = arg.substr(start, i - start);
    return std::strtod(number.c_str(), nullptr);
}

// Where the scan goes on after a number: one character past the letter, and
// past any digits (and, for reals, decimal points) that follow it.
size_t skipNumber(const std::string& arg, size_t valueAt, bool real)
{
    // The first character is passed unconditionally since it may be a sign or a blank: in -n-12v
    // the value starts at 2, the scan passes 3 and 4, and v at 5 is the next option.
    size_t i = valueAt + 1;
    while (i < arg.size() && (isDigit(arg[i]) || (real && arg[i] == '.')))
        ++i;
    return i;
}

std::string format(const char* fmt, auto... values)
{
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, fmt, values...);
    // snprintf returns the length the whole text would have had, or a negative number on error;
    // the clamp keeps the copy within buf, so longer text is cut to 255 characters.
    return std::string(buf, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof buf) - 1)));
}

template <typename T>
T& target(const optEntry& op)
{
    // The row's type must agree with the pointer its variable holds: std::get throws
    // std::bad_variant_access on a mismatch.
    return *std::get<T*>(op.variable);
}

// The value part of a usage line: the variable's current value and the
// closing parenthesis.
std::string valuePart(const optEntry& op)
{
    switch (op.type) {
    case INTOPT:
        return format("%-5d)", target<int16_t>(op));
    case BOOLOPT:
        return format("%-5s)", target<int16_t>(op) ? "TRUE" : "FALSE");
    case CHAROPT:
        return format("%-5c)", target<int16_t>(op));
    case STROPT:
        return format("<%s>)", target<std::string>(op).c_str());
    case HEXOPT:
        // Going through uint16_t keeps a negative value to four digits: -1 prints as FFFF.
        return format("%-5X)", static_cast<unsigned>(static_cast<uint16_t>(target<int16_t>(op))));
    case REALOPT:
        return format("%-10.5f)", target<double>(op));
    case LONGOPT:
        return format("%-10ld)", static_cast<long>(target<int32_t>(op)));
    default:
        return "";
    }
}

// Each kind's prefix is eight characters wide and the description is padded to 40, which lines up
// the defaults.
std::string usageLine(const optEntry& op)
{
    char c = static_cast<char>(op.opt);
    switch (op.type) {
    case INTOPT:
    case HEXOPT:
    case REALOPT:
    case LONGOPT:
        return format("-%c<num> %-40s%s", c, op.errmsg, defstr) + valuePart(op) + "\n";
    case BOOLOPT:
        return format("-%c      %-40s%s", c, op.errmsg, defstr) + valuePart(op) + "\n";
    case CHAROPT:
        return format("-%c<c>   %-40s%s", c, op.errmsg, defstr) + valuePart(op) + "\n";
    case STROPT:
        return format("-%c<str> %-40s%s", c, op.errmsg, defstr) + valuePart(op) + "\n";
    case LISTOPT:
        return format("-%c<str> %-40s", c, op.errmsg) + "\n";
    default:
        return "";
    }
}

[[noreturn]] void illegalOption(char c, optTable tab, std::ostream& err)
{
    // A question mark that no row claims asks for the listing alone, so the complaint is left out;
    // the run still ends with status 1.
    if (c != '?')
        err << "Illegal option <" << c << ">.\tLegal options are:\n\n";
    optUsage(tab, err);
    throw qz::Fatal{1};
}

}  // namespace

const optEntry* findopt(char c, optTable tab)
{
    for (int i = 0; i < tab.size; ++i) {
        const optEntry& op = tab.rows[i];
        char letter = static_cast<char>(op.opt);
        // The first matching row wins, so a row that ignores case hides later rows for either case
        // of its letter.
        if (op.sens ? letter == c : toLower(letter) == toLower(c))
            return &op;
    }
    return nullptr;
}

// Dispatches on the row's type. The result is always greater than at, which is what ends the loop
// in getopts.
size_t setopt(const optEntry& op, const std::string& arg, size_t at, std::ostream& err)
{
    size_t v = at + 1;
    // The letter is the argument's last character. A value is never taken from the next argument,
    // so the variable gets zero or an empty string.
    bool ended = v >= arg.size();
    switch (op.type) {
    case INTOPT:
        target<int16_t>(op) = ended ? 0 : parseDecimal<int16_t>(arg, v);
        return ended ? arg.size() : skipNumber(arg, v, false);
    case LONGOPT:
        target<int32_t>(op) = ended ? 0 : parseDecimal<int32_t>(arg, v);
        return ended ? arg.size() : skipNumber(arg, v, false);
    case REALOPT:
        target<double>(op) = ended ? 0.0 : parseReal(arg, v);
        return ended ? arg.size() : skipNumber(arg, v, true);
    case BOOLOPT:
        target<int16_t>(op) = 1;
        // A switch uses up only its letter, so several can share one argument: with two such rows,
        // -ab sets both.
        return v;
    case CHAROPT:
        target<int16_t>(op) = ended ? 0 : static_cast<int16_t>(arg[v]);
        return ended ? arg.size() : v + 1;
    case STROPT:
        target<std::string>(op) = ended ? std::string() : arg.substr(v);
        // A string takes the rest of the argument, so no option can follow it there.
        return arg.size();
    case HEXOPT: {
        uint16_t value = 0;
        // Only the low 16 bits survive: 12345 leaves 2345. Letters a to f directly after the
        // number count as its digits, not as options.
        for (; v < arg.size() && hexDigit(arg[v]) >= 0; ++v)
            value = static_cast<uint16_t>(value * 16 + hexDigit(arg[v]));
        target<int16_t>(op) = static_cast<int16_t>(value);
        return v;
    }
    default:
        err << "INTERNAL ERROR: BAD OPTION TYPE\n";
        return v;
    }
}

void optUsage(optTable tab, std::ostream& err)
{
    for (int i = 0; i < tab.size; ++i)
        err << usageLine(tab.rows[i]);
}

// Options and file names may be mixed: each option is applied as it is met, and the other
// arguments are gathered aside. If an unknown letter throws, args is still unchanged, but
// variables set by earlier options keep their new values.
int getopts(std::vector<std::string>& args, optTable tab, std::ostream& err)
{
    std::vector<std::string> files;
    for (size_t a = 1; a < args.size(); ++a) {
        const std::string& arg = args[a];
        if (arg.empty() || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        size_t at = 1;
        while (at < arg.size()) {
            const optEntry* op = findopt(arg[at], tab);
            if (!op)
                illegalOption(arg[at], tab, err);
            at = setopt(*op, arg, at, err);
        }
    }
    // The list is rebuilt only after the loop, because arg refers into args while it is scanned.
    args.resize(1);
    args.insert(args.end(), files.begin(), files.end());
    return static_cast<int>(args.size());
}

}  // namespace perfconv
