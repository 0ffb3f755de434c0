/*
 * Maps the short format names to Format values and back, and hands a size and seed to the maker of
 * the chosen format, so a new format needs its entry in all three functions.
 */
#include "bench/docgen.h"

#include "bench/formats.h"

namespace qzbench {

std::optional<Format> parseFormat(std::string_view name)
{
    if (name == "wp42")
        return Format::wp42;
    if (name == "wp50")
        return Format::wp50;
    if (name == "wp6")
        return Format::wp6;
    if (name == "ws")
        return Format::wordstar;
    return std::nullopt;
}

std::string_view formatName(Format f)
{
    switch (f) {
    case Format::wp42: return "wp42";
    case Format::wp50: return "wp50";
    case Format::wp6: return "wp6";
    case Format::wordstar: return "ws";
    }
    // Reached only by a value that is no enumerator of Format.
    return "";
}

std::string generate(Format f, size_t bytes, uint32_t seed)
{
    switch (f) {
    case Format::wp42: return makeWp42(bytes, seed);
    case Format::wp50: return makeWp50(bytes, seed);
    case Format::wp6: return makeWp6(bytes, seed);
    case Format::wordstar: return makeWordStar(bytes, seed);
    }
    return {};
}

}  // namespace qzbench
