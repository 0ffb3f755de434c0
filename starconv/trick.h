#pragma once
// The trick macro file and the word path of trick mode.

#include "starconv/starconv.h"

namespace starconv {

void readtrick(Starconv& s, const std::string& fileName);
// The same for a trick macro file's bytes.
void readtrickBytes(Starconv& s, std::string_view bytes);
constexpr bool iswhitespace(int c)
{
    return c == NULCH || c == BLANK || c == VERTAB || c == HOZTAB || c == NEWLINE || c == CARRETURN || c == FORMFEED;
}
bool getinputstring(Starconv& s, std::string& buf);
std::string& low_bit_string(std::string& st);
void process_buffer(Starconv& s);
int ismacro(Starconv& s);
// The trick loop's fast path: the whole words at the input's position that
// no macro matches in, and the blanks between them, placed in one go from
// the reader's buffer as the word path would place them. False, with
// nothing taken, when the next word may hold a macro or is not all text.
bool placePlainWords(Starconv& s);

}  // namespace starconv
