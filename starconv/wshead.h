#pragma once
// Header and footer lines of the dot commands.

#include "starconv/starconv.h"

namespace starconv {

void doHeadFooter(Starconv& s, const std::string& cmd);

}  // namespace starconv
