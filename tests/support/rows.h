#pragma once
// The state a writer's rows are in, as text, so that two runs that should
// have written the same can be compared row by row.

#include <string>

#include "writer/writer.h"

namespace qztest {

// Every row of every group: its text, column and break point, and which
// rows are in use and current; then what each group's stream holds.
std::string rowState(qz::Writer& w);

}  // namespace qztest
