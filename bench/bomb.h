#pragma once
// An output bomb: a WordPerfect 5.0 document of tabs to the column 32767,
// each on a line of its own, which grows about 6,500 times as it converts
// (every tab becomes a run of fixed blanks out to that column). A real
// document never does this; a hostile archive may.

#include <cstddef>
#include <string>

namespace qzbench {

// The bytes of one line of the bomb: the tab and its hard return.
inline constexpr size_t bombLineBytes = 10;

// A bomb of at least `bytes` bytes.
std::string outputBomb(size_t bytes);

}  // namespace qzbench
