#pragma once
// Documents converted for the viewer's tests: a sample or corpus document
// run through the built converter of its kind in the working directory.

#include <filesystem>
#include <string>
#include <vector>

namespace qzviewtest {

// The Quazel document the converter of its kind writes for a document.
std::string converted(const std::filesystem::path& doc, bool wordStar);

struct Document {
    std::string name;  // the folder and file name, for messages
    std::string quazel;
};

// The bundled samples, converted.
std::vector<Document> convertedSamples();
// Every corpus document, converted; none when there is no corpus.
std::vector<Document> convertedCorpus();

// Where the corpus is, and whether it is there.
const std::filesystem::path& corpusDir();
bool haveCorpus();

}  // namespace qzviewtest
