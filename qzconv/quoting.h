#pragma once
// File names shown on a terminal, quoted the way GNU tools quote them
// (ls's shell-escape style), so that a name's control bytes never reach the
// terminal raw: a name of plain characters stands as it is, any other is
// put in single quotes, and each control byte or byte outside valid UTF-8
// is written as a $'\NNN' escape between the quoted pieces.

#include <string>
#include <string_view>

namespace qzconv {

// "letter.ws" -> letter.ws, "my letter" -> 'my letter', "it's" -> 'it'\''s',
// "a\033[2Jb" -> 'a'$'\033''[2Jb'.
std::string shellQuoted(std::string_view name);

// The name as it goes to a terminal (shellQuoted), or unchanged when the
// stream is not one.
std::string shownName(std::string_view name, bool terminal);

}  // namespace qzconv
