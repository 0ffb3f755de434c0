#pragma once
// The version of qzconv, as its reports record it.

#include <string_view>

namespace qzconv {

inline constexpr std::string_view version = "1.0";

}  // namespace qzconv
