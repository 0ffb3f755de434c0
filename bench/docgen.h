#pragma once
// Generators of large, realistic input documents for the throughput
// benchmarks: paragraphs of prose with the spaces, returns, tabs, fonts,
// centred headings, extended characters, notes, headers and page breaks that
// real documents of each format carry.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qzbench {

enum class Format {
    wp42,      // WordPerfect 4.2
    wp50,      // WordPerfect 5.0, with its file prefix
    wp6,       // WordPerfect 6, with its prefix and packets
    wordstar,  // WordStar, with dot commands
};

// Parses a format name as the tools take it: "wp42", "wp50", "wp6" or "ws".
std::optional<Format> parseFormat(std::string_view name);
std::string_view formatName(Format f);

// A document of at least `bytes` bytes (it ends at the first paragraph end
// past that size), the same for the same seed.
std::string generate(Format f, size_t bytes, uint32_t seed = 1);

// A trick macro file for the WordStar documents: a few words of the prose
// that become Greek and symbol characters.
std::string trickMacros();

}  // namespace qzbench
