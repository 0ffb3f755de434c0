#pragma once
// A small table-driven option parser: each row names an option letter, the
// kind of value it takes, whether the letter's case matters, the variable
// that receives the value and its description in the usage listing.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace perfconv {

enum optType : unsigned {
    INTOPT = 0,
    BOOLOPT = 1,
    CHAROPT = 2,
    STROPT = 3,
    LISTOPT = 4,
    HEXOPT = 5,
    REALOPT = 6,
    LONGOPT = 7,
};

// The variable an option sets; its type follows the row's kind.
using optVariable = std::variant<std::monostate, int16_t*, int32_t*, double*, std::string*>;

struct optEntry {
    unsigned opt : 7;   // the option letter
    unsigned type : 4;  // the kind of value (optType)
    unsigned sens : 1;  // 1: the letter matches only in the same case
    optVariable variable;
    const char* errmsg;  // the description in the usage listing
};

// A number held within the range of an option variable of type T, as a
// number option of the command line is read: beyond it, the nearest end.
template <typename T>
T heldIn(int64_t v)
{
    return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

struct optTable {
    const optEntry* rows;
    int size;
};

// Applies every option argument of args (args[0] is the program name) and
// moves the other arguments, in order, behind the program name; returns
// their count plus one. On a letter the table lacks, writes the listing to
// err and throws qz::Fatal with status 1.
int getopts(std::vector<std::string>& args, optTable tab, std::ostream& err);

const optEntry* findopt(char c, optTable tab);

// Takes the value for the option letter at arg[at]; returns where the scan
// of the argument goes on.
size_t setopt(const optEntry& op, const std::string& arg, size_t at, std::ostream& err);

void optUsage(optTable tab, std::ostream& err);

}  // namespace perfconv
