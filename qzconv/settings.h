#pragma once
// What the command line sets for every conversion of a run.

#include <sys/stat.h>

#include <optional>
#include <ostream>
#include <string>

#include <qz/convert.h>

#include "qzconv/config.h"

namespace qzconv {

struct ConversionSettings {
    qz::Options options;                // the programs' options; the deadline is set per document
    std::optional<qz::Format> format;   // none: detected for each document
    std::optional<struct stat> trickFile;  // the trick macro file, an input of the run too
};

// Reads the trick macro file, if any; a message and nothing when it cannot be read.
std::optional<ConversionSettings> conversionSettings(const Config& config, std::ostream& err);

// The options with the deadline of a conversion that starts now.
qz::Options withDeadline(const qz::Options& options, double timeoutSeconds);

}  // namespace qzconv
