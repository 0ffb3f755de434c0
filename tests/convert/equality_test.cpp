// The library against the programs: for every sample, every corpus document
// and generated documents of each format, with the options of each command
// line, the library's output is the output file the program writes, its
// complaints are as many as the program prints, and its fatal error is the
// program's.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "bench/docgen.h"
#include "tests/support/fixtures.h"
#include "tests/convert/programs.h"
#include "qz/convert.h"

namespace {

using qztest::Document;

std::string greekMacros() { return qztest::readFile(std::filesystem::path(QZ_SOURCE_DIR) / "samples" / "greek.tm"); }

// The option sets that each program's command lines cover.
std::vector<qz::Options> optionSets(qz::Format format)
{
    if (format == qz::Format::ws) {
        qz::Options small, greek, trick, smallTrick;
        small.smallScripts = true;
        greek.trickMacros = greekMacros();
        trick.trickMacros = qzbench::trickMacros();
        smallTrick = trick;
        smallTrick.smallScripts = true;
        return {{}, small, greek, trick, smallTrick};
    }
    qz::Options whole, summary;
    whole.margin = 0;
    whole.wholeLines = true;
    summary.margin = 3;
    summary.summary = true;
    return {{}, whole, summary};
}

// Options the command lines take but seldom see: margins beyond the 16-bit
// range of -m and at its ends, negative ones, and trick macro files that
// are empty, overfull or not text.
std::vector<qz::Options> oddOptionSets(qz::Format format)
{
    std::vector<qz::Options> sets;
    if (format == qz::Format::ws) {
        std::string overfull;
        for (int i = 0; i < 40; ++i)
            overfull += "w" + std::to_string(i) + " 7 a\n";
        for (const std::string& macros : {std::string(), overfull, std::string("\0\xFF\r\n \x1A 9\n", 9)})
            for (bool small : {false, true}) {
                qz::Options o;
                o.trickMacros = macros;
                o.smallScripts = small;
                sets.push_back(o);
            }
        return sets;
    }
    for (int margin : {70000, -70000, 32767, -32768, -5, 0, 200})
        for (bool whole : {false, true}) {
            qz::Options o;
            o.margin = margin;
            o.wholeLines = whole;
            o.summary = margin < 0;
            sets.push_back(o);
        }
    return sets;
}

std::string describe(const qz::Options& o)
{
    return "margin " + std::to_string(o.margin) + (o.wholeLines ? " whole-lines" : "") + (o.summary ? " summary" : "") +
           (o.smallScripts ? " small" : "") + (o.trickMacros ? " trick" : "");
}

// The program's fatal error: the text after " error: ", without the blank
// that follows an empty second text.
std::string programError(const std::string& err)
{
    size_t at = err.rfind(" error: ");
    if (at == std::string::npos)
        return {};
    std::string text = err.substr(at + 8);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The program's complaints: those it shows, and those its closing line
// counts as not shown.
size_t programComplaints(const std::string& err)
{
    size_t count = qztest::occurrences(err, " complaint: ");
    const std::string notShown = " more complaints not shown";
    size_t at = err.find(notShown);
    if (at != std::string::npos) {
        size_t start = err.rfind('\n', at) + 1;
        count += std::stoul(err.substr(start, at - start));
    }
    return count;
}

// What the library writes to a file: its result, and the file's bytes in
// its output.
template <typename Convert>
qz::Result throughFile(Convert convert)
{
    qz::FilePtr file(std::tmpfile());
    if (!file)
        return {};
    qz::Result r = convert(fileno(file.get()));
    std::rewind(file.get());
    char block[1 << 16];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file.get())) > 0)
        r.output.append(block, n);
    return r;
}

// The same document written to a file by convertTo, its groups in memory
// or in temporary files, is the one returned; failed, it has the same error.
void expectSameThroughFile(const Document& doc, qz::Options options, const qz::Result& inMemory)
{
    for (bool groupsInFiles : {false, true}) {
        SCOPED_TRACE(groupsInFiles ? "written to a file, groups in files" : "written to a file, groups in memory");
        options.groupsInMemoryUpTo = groupsInFiles ? 0 : doc.bytes.size();
        qz::Result r = throughFile([&](int fd) { return qz::convertTo(doc.bytes, doc.format, fd, options); });
        EXPECT_EQ(r.status, inMemory.status);
        EXPECT_EQ(r.complaintCount, inMemory.complaintCount);
        EXPECT_EQ(r.error, inMemory.error);
        if (r.status != qz::Status::failed) {
            EXPECT_EQ(r.output, inMemory.output);
        }
    }
}

void expectSameAsProgram(const Document& doc, const qz::Options& options)
{
    SCOPED_TRACE(doc.name + " with " + describe(options));
    qztest::ProgramRun program = qztest::runProgram(doc.bytes, doc.format, options);
    qz::Result r = qz::convert(doc.bytes, doc.format, options);
    ASSERT_TRUE(program.status == 0 || program.status == 2) << program.err;
    EXPECT_EQ(r.output, program.output);
    EXPECT_EQ(r.complaintCount, programComplaints(program.err));
    if (program.status == 0) {
        EXPECT_NE(r.status, qz::Status::failed) << r.error;
        EXPECT_EQ(r.status == qz::Status::convertedWithComplaints, r.complaintCount > 0);
    } else {
        EXPECT_EQ(r.status, qz::Status::failed);
        EXPECT_EQ(r.error, programError(program.err));
    }
    expectSameThroughFile(doc, options, r);
}

void expectAllSameAsPrograms(const std::vector<Document>& docs)
{
    for (const Document& doc : docs)
        for (const qz::Options& options : optionSets(doc.format))
            expectSameAsProgram(doc, options);
}

TEST(SameAsPrograms, Samples) { expectAllSameAsPrograms(qztest::sampleDocuments()); }

TEST(SameAsPrograms, CorpusDocuments)
{
    auto docs = qztest::corpusDocuments();
    if (docs.empty())
        GTEST_SKIP() << "no corpus at " << qztest::corpusDir();
    expectAllSameAsPrograms(docs);
}

// A document taken for the wrong format reaches the complaint and error
// paths that its own converter seldom does.
TEST(SameAsPrograms, CorpusDocumentsThroughTheOtherConverter)
{
    auto docs = qztest::corpusDocuments();
    if (docs.empty())
        GTEST_SKIP() << "no corpus at " << qztest::corpusDir();
    for (Document& doc : docs) {
        doc.format = doc.format == qz::Format::ws ? qz::Format::wp42 : qz::Format::ws;
        expectSameAsProgram(doc, {});
    }
}

// More complaints than the programs show.
TEST(SameAsPrograms, ManyComplaints)
{
    expectSameAsProgram({"1500 unanticipated codes", std::string(1500, '\x80'), qz::Format::wp42}, {});
    expectSameAsProgram({"1500 control codes", std::string(1500, '\x10'), qz::Format::ws}, {});
}

// The library holds odd option values as the command line holds them (a
// margin of 70000 as -m70000 holds it), on every sample and a few corpus
// documents of each folder.
TEST(SameAsPrograms, OddOptions)
{
    std::vector<Document> docs = qztest::sampleDocuments();
    std::vector<Document> corpus = qztest::corpusDocuments();
    std::map<qz::Format, int> taken;
    for (Document& doc : corpus)
        if (doc.bytes.size() < 20000 && taken[doc.format]++ < 2)
            docs.push_back(std::move(doc));
    for (const Document& doc : docs)
        for (const qz::Options& options : oddOptionSets(doc.format))
            expectSameAsProgram(doc, options);
}

// A document written to a descriptor goes where the descriptor stands:
// what the file held before stays.
TEST(SameAsPrograms, WrittenBehindWhatTheDescriptorHolds)
{
    for (const Document& doc : qztest::sampleDocuments()) {
        SCOPED_TRACE(doc.name);
        qz::Result alone = qz::convert(doc.bytes, doc.format);
        qz::Result behind = throughFile([&](int fd) {
            if (write(fd, "kept\r\n", 6) != 6)
                return qz::Result{};
            return qz::convertTo(doc.bytes, doc.format, fd);
        });
        EXPECT_NE(behind.status, qz::Status::failed) << behind.error;
        EXPECT_EQ(behind.output, "kept\r\n" + alone.output);
    }
}

TEST(SameAsPrograms, GeneratedDocuments) { expectAllSameAsPrograms(qztest::generatedDocuments()); }

// A document read from its file gives what its bytes give, whether it is
// returned or written to a file.
TEST(SameAsPrograms, FileAndBytesAlike)
{
    qztest::ScratchDir dir;
    for (const Document& doc : qztest::sampleDocuments()) {
        SCOPED_TRACE(doc.name);
        qztest::writeFile("doc", doc.bytes);
        qz::Result fromFile = qz::convertFile((dir.path() / "doc").string(), doc.format);
        qz::Result fromBytes = qz::convert(doc.bytes, doc.format);
        EXPECT_EQ(fromFile.status, fromBytes.status);
        EXPECT_EQ(fromFile.output, fromBytes.output);
        EXPECT_EQ(fromFile.complaintCount, fromBytes.complaintCount);
        for (std::size_t inMemory : {std::size_t{0}, doc.bytes.size()}) {
            qz::Options options;
            options.groupsInMemoryUpTo = inMemory;
            qz::Result written = throughFile(
                [&](int fd) { return qz::convertFileTo((dir.path() / "doc").string(), doc.format, fd, options); });
            EXPECT_EQ(written.status, fromBytes.status);
            EXPECT_EQ(written.output, fromBytes.output);
            EXPECT_EQ(written.complaintCount, fromBytes.complaintCount);
        }
    }
}

}  // namespace
