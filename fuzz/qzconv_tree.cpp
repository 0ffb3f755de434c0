// Runs qzconv's archive run over a folder tree the input describes: files
// of arbitrary names and bytes, folders, symbolic links (inside the tree,
// to its top, or to nothing) and hard links, with -o, --preview, -L and a
// small --max-output as its first byte asks. The run must end with 0 or 2,
// give each name of the tree that is not a folder exactly one report line
// of one JSON object with no raw control byte, leave no temporary file,
// write nothing outside its tree and output folder, and no output past the
// limit; a name shown quoted holds no control byte, and the names of one
// output folder never meet.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "qzconv/config.h"
#include "qzconv/naming.h"
#include "qzconv/quoting.h"
#include "qzconv/run.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t mostEntries = 24;
constexpr size_t mostDepth = 4;
constexpr uint64_t smallLimit = 2048;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "\nqzfuzz: %s\n", why.c_str());
    std::abort();
}

// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    std::string take(size_t n)
    {
        std::string s;
        while (n-- > 0 && !done())
            s += static_cast<char>(next());
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A name a folder can hold: no '/' or NUL, not "." or "..", not empty.
std::string fileName(std::string raw)
{
    for (char& c : raw)
        if (c == '/' || c == '\0')
            c = '_';
    if (raw.empty() || raw == "." || raw == "..")
        raw = "_" + raw;
    return raw;
}

struct Tree {
    std::vector<std::string> names;   // paths below the top of every entry but folders
    std::vector<std::string> files;   // the regular files, for links to point at
};

// Builds the tree under top from the input: each entry a kind byte, a name
// and, for a file, its bytes.
Tree build(Bytes& in, const std::string& top)
{
    Tree tree;
    std::vector<std::string> folders{""};
    for (size_t n = 0; n < mostEntries && !in.done(); ++n) {
        uint8_t kind = in.next() % 6;
        std::string name = fileName(in.take(1 + in.next() % 12));
        std::string here = folders.back().empty() ? name : folders.back() + "/" + name;
        std::string path = top + "/" + here;
        std::error_code ec;
        if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
            continue;
        ec.clear();
        if (kind == 0) {
            qzfuzz::writeFile(path, in.take(in.next()));
            tree.files.push_back(here);
        } else if (kind == 1 && folders.size() < mostDepth) {
            if (fs::create_directory(path, ec))
                folders.push_back(here);
            continue;
        } else if (kind == 2 && folders.size() > 1) {
            folders.pop_back();
            continue;
        } else if (kind == 3) {
            // A link to a file of the tree, to the top, or to nothing.
            uint8_t to = in.next();
            std::string target = tree.files.empty() || to % 4 == 0 ? (to % 8 == 0 ? top : "nowhere")
                                                                    : top + "/" + tree.files[to % tree.files.size()];
            fs::create_symlink(target, path, ec);
        } else if (kind == 4 && !tree.files.empty()) {
            fs::create_hard_link(top + "/" + tree.files[in.next() % tree.files.size()], path, ec);
        } else {
            continue;
        }
        if (!ec)
            tree.names.push_back(here);
    }
    return tree;
}

void expectReport(const std::string& report, const Tree& tree, const std::string& top)
{
    std::set<std::string> expected;
    for (const std::string& n : tree.names)
        expected.insert(top + "/" + n);
    std::istringstream lines(report);
    size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        if (!line.starts_with("{\"input\":\"") || !line.ends_with("}"))
            fail("a report line that is not one JSON object: " + line);
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20)
                fail("a raw control byte in a report line");
    }
    if (count != expected.size())
        fail("report lines: " + std::to_string(count) + " for " + std::to_string(expected.size()) + " names");
}

// What the run left: no temporary file anywhere, nothing beside the tree,
// the output folder and the report, and no output past the limit.
void expectLeftovers(const std::string& scratch, const Tree& tree, std::optional<uint64_t> limit)
{
    std::set<std::string> entries;
    for (const std::string& n : tree.names)
        entries.insert(fs::path(n).filename().string());
    for (const auto& e : fs::recursive_directory_iterator(scratch)) {
        std::string name = e.path().filename().string();
        if (name.starts_with(".qzconv-") && name.ends_with(".tmp") && !entries.contains(name))
            fail("a temporary file left behind: " + name);
        if (limit && e.is_regular_file() && !e.is_symlink() && name.ends_with(".QZD") &&
            fs::file_size(e.path()) > *limit && e.path().string().find("/out/") != std::string::npos)
            fail("an output past its limit: " + e.path().string());
    }
    for (const auto& e : fs::directory_iterator(scratch)) {
        std::string name = e.path().filename().string();
        if (name != "top" && name != "out" && !name.starts_with("report.jsonl"))
            fail("the run wrote outside its folders: " + name);
    }
}

void expectNaming(const Tree& tree)
{
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& n : tree.names) {
        fs::path p(n);
        byFolder[p.parent_path().string()].push_back(p.filename().string());
    }
    for (const auto& [folder, names] : byFolder) {
        std::set<std::string> seen;
        for (const std::string& out : qzconv::outputNames(names))
            if (!out.empty() && (!out.ends_with(qzconv::outputSuffix) || !seen.insert(out).second))
                fail("two inputs of one folder share an output name, or one lacks .QZD: " + out);
    }
    for (const std::string& n : tree.names)
        for (char c : qzconv::shellQuoted(n))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                fail("a control byte in a quoted name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    uint8_t flags = in.next();
    const std::string scratch = qzfuzz::scratchDir() + "/run";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch + "/top");
    Tree tree = build(in, scratch + "/top");
    expectNaming(tree);

    qzconv::Config c;
    c.inputs = {scratch + "/top"};
    c.recursive = true;
    c.jobs = 1 + flags % 2;
    c.quiet = true;
    c.reportFile = scratch + "/report.jsonl";
    c.timeoutSeconds = 5;
    if (flags & 0x02)
        c.outDir = scratch + "/out";
    c.preview = (flags & 0x04) != 0;
    c.follow = (flags & 0x08) != 0;
    if (flags & 0x10)
        c.maxOutput = smallLimit;
    std::ostringstream out, err;
    int status = qzconv::runArchive(c, out, err);
    if (status != 0 && status != 2)
        fail("exit status " + std::to_string(status) + ": " + err.str());
    expectReport(qzfuzz::readFile(scratch + "/report.jsonl"), tree, scratch + "/top");
    expectLeftovers(scratch, tree, c.maxOutput);
    fs::remove_all(scratch, ec);
    return 0;
}
