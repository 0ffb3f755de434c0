#pragma once
// JSON strings, as the reports write them. File names are bytes, not always
// UTF-8: a byte that is not part of a valid UTF-8 sequence is written
// as the escape \udcXX, XX its value in hex (the lone low surrogates
// U+DC80 to U+DCFF, which valid UTF-8 never holds), so the name's bytes can
// be told back exactly.

#include <string>
#include <string_view>

namespace qz {

// Appends s as a JSON string, quotes included.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace qz
