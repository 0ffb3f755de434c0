#pragma once
// The WordPerfect 5.0 dispatcher: one call per input byte.

#include <cstdint>

#include "perfconv.h"

namespace perfconv {

void translate5(Perfconv& s, int16_t ch);

}  // namespace perfconv
