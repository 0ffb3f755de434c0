#pragma once
// What the command line asks of a run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <qz/format.h>

namespace qzconv {

struct Config {
    std::vector<std::string> inputs;   // files and folders; "-" alone for standard input
    std::optional<std::string> outDir; // -o
    bool recursive = false;            // -r
    bool follow = false;               // -L: follow symbolic links inside the folders named
    bool list = false;                 // --list: detect and list only
    unsigned jobs = 1;                 // -j
    std::optional<qz::Format> format;  // --format; none: detected
    int margin = 10;                   // --margin, perfconv's -m
    bool wholeLines = false;           // --whole-lines, perfconv's -t
    bool summary = false;              // --summary, perfconv's -s
    bool smallScripts = false;         // --small-scripts, starconv's -s
    std::optional<std::string> trickFile;  // --trick, starconv's -t:
    bool force = false;
    bool quiet = false;
    bool verbose = false;
    std::optional<std::string> reportFile;
    bool strict = false;
    double timeoutSeconds = 60;        // 0: no deadline
    std::optional<std::uint64_t> maxOutput;  // --max-output; none: the library's default
    bool preview = false;
    bool selfCheck = true;             // words in, words out (--no-self-check turns it off)
    std::optional<std::string> filesFrom;  // --files-from: a list of inputs; "-" for standard input
    bool nullSeparated = false;            // -0: the list, and --list's output, separated by NUL bytes
    std::optional<std::string> base;       // --base: outputs at the inputs' paths below it, under -o
    bool checksums = false;                // --checksums: SHA-256 of input and output in the report
    size_t listedFrom = SIZE_MAX;          // the inputs from here on were read from the --files-from list

    bool fromStandardInput() const { return inputs.size() == 1 && inputs.front() == "-"; }
};

}  // namespace qzconv
