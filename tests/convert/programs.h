#pragma once
// The converter programs run as a user runs them, in a scratch folder of
// their own, on a document and the options of the library that match their
// command line; and the documents the equality tests convert.

#include <filesystem>
#include <string>
#include <vector>

#include "qz/convert.h"

namespace qztest {

struct ProgramRun {
    int status = -1;
    std::string output;  // the output document
    std::string err;     // what went to standard error
};

// perfconv (wp42, wp50) or starconv (ws) on the document with the command
// line that the options stand for.
ProgramRun runProgram(const std::string& document, qz::Format format, const qz::Options& options);

// A document to convert: where it comes from, its bytes and its format.
struct Document {
    std::string name;
    std::string bytes;
    qz::Format format;
};

// The corpus folder beside the repository, when it is there.
std::filesystem::path corpusDir();
// The documents of samples/ and of the corpus (every one of the three
// folders), and documents generated in each format.
std::vector<Document> sampleDocuments();
std::vector<Document> corpusDocuments();
std::vector<Document> generatedDocuments();

}  // namespace qztest
