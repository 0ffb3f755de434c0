#pragma once
// A run of qzconv over its inputs.

#include <ostream>

#include "qzconv/config.h"

namespace qzconv {

// Converts (or, with --list, lists) the files and folders of the command
// line and returns the exit status.
int runArchive(const Config& config, std::ostream& out, std::ostream& err);

// Converts standard input to standard output (the input "-").
int runStandardStreams(const Config& config, int in, int out, std::ostream& err);

}  // namespace qzconv
