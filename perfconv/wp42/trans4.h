#pragma once
// The WordPerfect 4.2 dispatcher: one call per input byte.

#include <cstdint>

#include "perfconv.h"

namespace perfconv {

void translate4(Perfconv& s, int16_t ch);

}  // namespace perfconv
