#pragma once
// Texts of the WordPerfect 5.0 codes whose extent is a stored length: the
// bytes that codes inside them read count toward it.

#include <cstdint>

#include "perfconv/perfconv.h"

namespace perfconv {

// Translates bytes through translate5 until the input reaches offset end
// (or its own end).
void translateUpTo(Perfconv& s, int64_t end);
// Translates the next leng bytes of the input.
void translateSpan(Perfconv& s, int leng);
// Reads and drops bytes up to offset end, where a code stored with its
// length ends; nothing when a code inside it has read that far already.
void skipUpTo(Perfconv& s, int64_t end);

}  // namespace perfconv
