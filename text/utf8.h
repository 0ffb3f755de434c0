#pragma once
// The one check of UTF-8 that every writer of pages, reports and messages
// uses: strict, so that overlong forms (C0 AF), encoded surrogates (ED A0
// 80), code points past U+10FFFF and cut sequences are no text.

#include <cstddef>
#include <string_view>

namespace qz {

// The length of the valid UTF-8 sequence that starts s, or 0 where none does.
size_t utf8SequenceLength(std::string_view s);

}  // namespace qz
