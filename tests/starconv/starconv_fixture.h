#pragma once
// Helpers of the starconv tests: whole conversions run in-process in a
// scratch directory, and the document header as the converter writes it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fixtures.h"

namespace startest {

struct Run {
    int status = -1;
    std::string output;  // doc.QZD
    std::string err;     // banner, complaints, errors
    std::string out;     // the "Converting to file" line
};

// Converts doc.ws holding document with the given arguments after the
// document name; a trick file, when given, is written as macros.tm first.
Run convert(std::string_view document, std::vector<std::string> args = {},
            std::optional<std::string_view> trick = std::nullopt);

// Converts in trick mode with the trick file macros.tm.
Run convertTrick(std::string_view document, std::string_view trick);

// The page settings of the document header.
struct Page {
    int PL = 132, PF = 1, LM = 9, TM = 0, BM = 12;
};

// The thirty header lines with the given page settings.
std::string header(const Page& p = {});

// The text of the banner that opens every run's messages.
extern const std::string bannerText;

}  // namespace startest
