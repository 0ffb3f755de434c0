#pragma once
// Generated documents of the shapes that leave the converters' common path,
// for the benchmark's check that each costs about what a regular document
// of its format costs per MB.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qzbench {

struct Shape {
    std::string_view name;    // as qzgen takes it
    std::string_view format;  // the regular document it is measured against: wp42, wp50 or ws
    std::string_view what;
};

std::span<const Shape> shapes();

// A document of the named shape of at least `bytes` bytes; empty for a name
// that is not one of shapes().
std::string makeShape(std::string_view name, size_t bytes, uint32_t seed = 1);

}  // namespace qzbench
