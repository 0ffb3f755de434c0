#pragma once
// The command line of qzconv, read with CLI11.

#include <optional>
#include <ostream>

#include "qzconv/config.h"

namespace qzconv {

struct ParsedCommandLine {
    std::optional<Config> config;  // none: the run ends with exitCode
    int exitCode = 0;              // 0 after --help or --version, 1 a usage error
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, unsigned defaultJobs, std::ostream& out,
                                   std::ostream& err);

}  // namespace qzconv
