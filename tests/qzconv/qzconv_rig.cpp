/*
 * Runs the built program through the shell and gives tests what they compare: its status and
 * captured streams, the parsed report and the files on disk. Input and expected output are built
 * from the same word, so a test can check a conversion without stored samples. Relative paths
 * resolve against the working directory, which the caller must set first.
 */
#include "tests/qzconv/qzconv_rig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/fixtures.h"
#include "tests/starconv/starconv_fixture.h"

namespace fs = std::filesystem;

namespace qzconvtest {

Outcome qzconv(const std::string& args)
{
    int status = qztest::shell(std::string(QZCONV_BIN) + " " + args + " >qzconv-out.txt 2>qzconv-err.txt");
    Outcome o{status, qztest::readFile("qzconv-out.txt"), qztest::readFile("qzconv-err.txt")};
    // Removed once read, so that the captures don't turn up in a later listing of the folder.
    fs::remove("qzconv-out.txt");
    fs::remove("qzconv-err.txt");
    return o;
}

std::string wsDocument(const std::string& word) { return word + "\r\n"; }

std::string wsConverted(const std::string& word)
{
    return startest::header() + qztest::crlfLines({"\\+", word + "\\,", "\\+", "\\="});
}

std::vector<nlohmann::json> readReport(const std::string& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    // A line that isn't valid JSON, even an empty one, throws here; a file that can't be opened
    // yields no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

nlohmann::json recordOf(const std::vector<nlohmann::json>& report, const std::string& input)
{
    for (const nlohmann::json& r : report)
        if (r.value("input", "") == input)
            return r;
    return nlohmann::json();
}

std::vector<std::string> filesBelow(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (!e.is_directory())
            names.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no fixed order, so comparisons need the sort.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qzconvtest
