#pragma once
// The codes of WordStar 5 files: the file header and the 0x1D codes.

#include "starconv/starconv.h"

namespace starconv {

// WordStar 5 files. ws_skipHeader passes over the file header where the
// document opens with one; atWS5Code tells whether a code begins at the
// next byte; passWS5Code passes over the code that the byte c, just read,
// opens, and is false, with nothing done, where c opens none. Outside a
// WordStar 5 file there are no such codes.
void ws_skipHeader(Starconv& s);
bool atWS5Code(Starconv& s);
bool passWS5Code(Starconv& s, int16_t c);

}  // namespace starconv
