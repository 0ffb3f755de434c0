#pragma once
// Helpers of the qzconv command-line tests: running the built program in
// the scratch directory, WordStar documents of one word with the Quazel
// document worked out for them, and the report read back.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qzconvtest {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs qzconv with the arguments (a shell line) in the working directory.
Outcome qzconv(const std::string& args);

// A WordStar document holding one word and a hard return.
std::string wsDocument(const std::string& word);
// What the converters write for it: the WordStar page-settings header, the
// empty row above, the word with the paragraph end, the empty row above
// the next line, and the end of the main text.
std::string wsConverted(const std::string& word);

// The report's lines, each parsed.
std::vector<nlohmann::json> readReport(const std::string& path);
// The record of the input in the report; a null object where there is none.
nlohmann::json recordOf(const std::vector<nlohmann::json>& report, const std::string& input);

// The names of the files below dir (its own path left off), sorted.
std::vector<std::string> filesBelow(const std::string& dir);

}  // namespace qzconvtest
