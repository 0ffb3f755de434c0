#pragma once
// The equation of a WordPerfect 5.1 equation box, written as plain text.
// The box text holds the equation in the equation editor's own language:
// words and symbols separated by blanks, braces that group, "over" between
// a fraction's numerator and denominator, "sup" and "sub" before scripts,
// "~" and "`" for spaces, Greek letters and symbols by their names. The
// text keeps the equation's letters, digits and signs, its Greek letters in
// the Greek font and its named symbols (sum, int, inf ...) as the math set's
// characters; the commands that only shape it are dropped. A fraction is written
// as its numerator followed by its denominator, as the stacked fraction
// reads when its two lines are joined.

#include <string_view>

#include "perfconv/perfconv.h"

namespace perfconv {

// Reads the box text of an equation box, textLeng bytes, and writes its
// equation. Box text that holds no equation where 5.1 keeps it writes
// nothing.
void putEquation(Perfconv& s, int textLeng);

// Writes an equation given in the editor's language.
void writeEquation(Perfconv& s, std::string_view eq);

}  // namespace perfconv
