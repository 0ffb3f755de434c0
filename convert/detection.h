#pragma once
// The pieces of format detection: the signatures of the files that are
// refused, and the byte evidence that tells WordPerfect 4.2 from WordStar.

#include <cstddef>
#include <optional>
#include <string_view>

namespace qz::convert_detail {

// Only a file's first bytes are looked at: they tell enough, and a huge file
// costs no more than a small one.
constexpr std::size_t detectedPrefix = std::size_t{1} << 20;

// What a file that none of the converters reads is, when its first bytes
// say so ("PNG image", "ZIP archive", ...), and whether it is a document
// at all (an image, an archive or a program is not).
struct Foreign {
    std::string_view what;
    bool document;
};
std::optional<Foreign> foreignFormat(std::string_view bytes);

// Counts of the byte patterns that each format leaves and the other does
// not, over the bytes given.
struct Evidence {
    std::size_t wordStar = 0;  // CR LF and soft (0x8D) line ends, bit-7 word ends, dot-command lines
    std::size_t wp42 = 0;      // line feeds alone, multi-byte function codes closed by their own byte
};
Evidence weighEvidence(std::string_view bytes);

}  // namespace qz::convert_detail
