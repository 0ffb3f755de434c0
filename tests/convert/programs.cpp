/*
 * Runs a converter program on one document inside a scratch folder, collecting its exit status,
 * output and error text, and gathers the documents to convert. A run turns qz::Options into a
 * command line whose file names are relative, so the scratch folder has to exist before anything
 * is written or started. Documents come from the samples, the corpus folders and a generator, each
 * paired with the format to convert it as.
 */
#include "tests/convert/programs.h"

#include <fstream>
#include <sstream>

#include "bench/docgen.h"
#include "tests/support/fixtures.h"

namespace qztest {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string perfconvArgs(const qz::Options& o)
{
    // The margin is passed whatever its value: margin 2 with wholeLines gives " -m2 -t doc.wp
    // doc.QZD".
    std::string args = " -m" + std::to_string(o.margin);
    if (o.wholeLines)
        args += " -t";
    if (o.summary)
        args += " -s";
    return args + " doc.wp doc.QZD";
}

// starconv's modes: plain, "-s", "-t:FILE", "-t:FILE" with a third argument.
std::string starconvArgs(const qz::Options& o)
{
    std::string args = " doc.ws";
    // Small scripts are spelled differently beside macros: both options together give " doc.ws
    // -t:macros.tm small". Presence is tested, not length, so an empty macro text still writes the
    // file.
    if (o.trickMacros) {
        writeFile("macros.tm", *o.trickMacros);
        args += " -t:macros.tm";
        if (o.smallScripts)
            args += " small";
    } else if (o.smallScripts) {
        args += " -s";
    }
    return args;
}

}  // namespace

ProgramRun runProgram(const std::string& document, qz::Format format, const qz::Options& options)
{
    ScratchDir dir;
    bool ws = format == qz::Format::ws;
    writeFile(ws ? "doc.ws" : "doc.wp", document);
    // Building the starconv command may write macros.tm, so it has to happen inside the scratch
    // folder and before the shell runs.
    std::string command = ws ? quoted(STARCONV_BIN) + starconvArgs(options) : quoted(PERFCONV_BIN) + perfconvArgs(options);
    ProgramRun run;
    run.status = shell(command + " >/dev/null 2>err.txt");
    // perfconv is told this name; starconv gets none and has to arrive at it from doc.ws.
    run.output = readFile("doc.QZD");
    run.err = readFile("err.txt");
    return run;
}

fs::path corpusDir() { return fs::path(QZ_SOURCE_DIR) / ".." / "shared" / "corpus"; }

namespace {

std::vector<Document> folderDocuments(const fs::path& dir, qz::Format format)
{
    std::vector<Document> docs;
    std::error_code ec;
    // With ec, a missing folder gives an empty list instead of an exception. Subfolders are not
    // entered, and the order of entries is unspecified.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file())
            docs.push_back({e.path().string(), readFile(e.path()), format});
    return docs;
}

}  // namespace

std::vector<Document> sampleDocuments()
{
    fs::path samples = fs::path(QZ_SOURCE_DIR) / "samples";
    return {
        {"letter42.wp", readFile(samples / "letter42.wp"), qz::Format::wp42},
        {"report50.wp", readFile(samples / "report50.wp"), qz::Format::wp50},
        {"letter.ws", readFile(samples / "letter.ws"), qz::Format::ws},
    };
}

std::vector<Document> corpusDocuments()
{
    std::vector<Document> docs;
    for (auto [folder, format] : {std::pair{"wp42", qz::Format::wp42}, std::pair{"wp50", qz::Format::wp50},
                                  std::pair{"wp6", qz::Format::wp6}, std::pair{"ws", qz::Format::ws}}) {
        // The folder decides the format; the bytes are not examined.
        auto some = folderDocuments(corpusDir() / folder, format);
        docs.insert(docs.end(), some.begin(), some.end());
    }
    return docs;
}

std::vector<Document> generatedDocuments()
{
    // Four formats, three seeds and three sizes make 36 documents; each name holds what is needed
    // to generate that document again.
    std::vector<Document> docs;
    for (auto [format, generated] : {std::pair{qz::Format::wp42, qzbench::Format::wp42},
                                     std::pair{qz::Format::wp50, qzbench::Format::wp50},
                                     std::pair{qz::Format::wp6, qzbench::Format::wp6},
                                     std::pair{qz::Format::ws, qzbench::Format::wordstar}})
        for (uint32_t seed : {1u, 2u, 3u})
            for (size_t size : {size_t{300}, size_t{5000}, size_t{70000}})
                docs.push_back({std::string(qzbench::formatName(generated)) + " seed " + std::to_string(seed) +
                                    " size " + std::to_string(size),
                                qzbench::generate(generated, size, seed), format});
    return docs;
}

}  // namespace qztest
