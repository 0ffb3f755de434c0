#pragma once
// The generator of each format.

#include <cstddef>
#include <cstdint>
#include <string>

namespace qzbench {

std::string makeWp42(size_t bytes, uint32_t seed);
std::string makeWp50(size_t bytes, uint32_t seed);
std::string makeWp6(size_t bytes, uint32_t seed);
std::string makeWordStar(size_t bytes, uint32_t seed);

}  // namespace qzbench
