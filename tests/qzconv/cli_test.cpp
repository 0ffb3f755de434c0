// The built qzconv run in a scratch directory: folders converted with a
// report, outputs mirrored, refused, kept and named, no half output after a
// failure or a SIGTERM, standard input to standard output.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "qz/convert.h"
#include "tests/qzconv/qzconv_rig.h"

namespace fs = std::filesystem;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;
using qzconvtest::filesBelow;
using qzconvtest::qzconv;
using qzconvtest::readReport;
using qzconvtest::recordOf;
using qzconvtest::wsConverted;
using qzconvtest::wsDocument;
using namespace std::string_literals;
using Names = std::vector<std::string>;

namespace {

// The length must be given: the literal holds zero bytes, and without it the string would end
// after the 8 bytes of the signature. Signature, chunk length and chunk name make 8 + 4 + 4 = 16.
const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// The name of a file whose bytes are not UTF-8: "caf", the Latin-1 e-acute, ".ws".
const std::string latin1Name = "caf\xE9.ws";

}  // namespace

TEST(Cli, ConvertsAFolderTreeWithAReport)
{
    // The relative paths in this test and the next ones resolve inside this directory, so it has
    // to stand before the first file is written.
    ScratchDir dir;
    fs::create_directories("docs/sub");
    writeFile("docs/alpha.ws", wsDocument("alpha"));
    writeFile("docs/sub/beta.ws", wsDocument("beta"));
    writeFile("docs/picture.png", png);
    writeFile("docs/empty.ws", "");
    qzconvtest::Outcome o = qzconv("-r -j 2 docs --report report.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "2 converted, 0 with complaints, 0 suspect, 0 failed, 2 skipped (2 not documents)\n");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(readFile("docs/alpha.QZD"), wsConverted("alpha"));
    EXPECT_EQ(readFile("docs/sub/beta.QZD"), wsConverted("beta"));
    EXPECT_EQ(filesBelow("docs"),
              (Names{"alpha.QZD", "alpha.ws", "empty.ws", "picture.png", "sub/beta.QZD", "sub/beta.ws"}));

    std::vector<nlohmann::json> report = readReport("report.jsonl");
    ASSERT_EQ(report.size(), 4u);
    // Two jobs may finish in either order, so records are looked up by their input's path and not
    // by their place in the report.
    nlohmann::json alpha = recordOf(report, "docs/alpha.ws");
    EXPECT_EQ(alpha["output"], "docs/alpha.QZD");
    EXPECT_EQ(alpha["format"], "ws");
    EXPECT_EQ(alpha["status"], "converted");
    EXPECT_EQ(alpha["complaints"], 0);
    EXPECT_EQ(alpha["first_complaints"], nlohmann::json::array());
    // "alpha" is 5 bytes and wsDocument adds 2, so a change to that helper changes this number
    // too.
    EXPECT_EQ(alpha["bytes_in"], 7);
    EXPECT_EQ(alpha["bytes_out"], wsConverted("alpha").size());
    EXPECT_TRUE(alpha["ms"].is_number());
    EXPECT_EQ(recordOf(report, "docs/sub/beta.ws")["output"], "docs/sub/beta.QZD");
    nlohmann::json picture = recordOf(report, "docs/picture.png");
    EXPECT_EQ(picture["status"], "not-a-document");
    // A skipped input still gets a record, but with a null output, since no file was written for
    // it.
    EXPECT_TRUE(picture["output"].is_null());
    EXPECT_EQ(recordOf(report, "docs/empty.ws")["status"], "not-a-document");
}

TEST(Cli, OutputFolderMirrorsTheInputsPaths)
{
    ScratchDir dir;
    fs::create_directories("docs/sub");
    writeFile("docs/alpha.ws", wsDocument("alpha"));
    writeFile("docs/sub/beta.ws", wsDocument("beta"));
    writeFile("gamma.ws", wsDocument("gamma"));
    // A folder named on the command line keeps its own name below the output folder (docs/alpha.ws
    // becomes out/docs/alpha.QZD), while a file named by itself goes straight into it
    // (out/gamma.QZD).
    qzconvtest::Outcome o = qzconv("-r -o out docs gamma.ws");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(filesBelow("out"), (Names{"docs/alpha.QZD", "docs/sub/beta.QZD", "gamma.QZD"}));
    EXPECT_EQ(readFile("out/docs/sub/beta.QZD"), wsConverted("beta"));
    EXPECT_EQ(filesBelow("docs"), (Names{"alpha.ws", "sub/beta.ws"}));
}

TEST(Cli, TwoFoldersOfOneNameCannotShareTheOutputFolder)
{
    ScratchDir dir;
    fs::create_directories("a/x");
    fs::create_directories("b/x");
    writeFile("a/x/one.ws", wsDocument("one"));
    // Only the last part of each folder's path is mirrored, so a/x and b/x both map to out/x. The
    // clash lies in the names alone: b/x is empty, and the run still stops before it creates the
    // output folder.
    qzconvtest::Outcome o = qzconv("-r -o out a/x b/x");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "qzconv: b/x and a/x would both write into out/x\n");
    EXPECT_FALSE(fs::exists("out"));
}

TEST(Cli, SharedOutputNamesKeepTheWholeName)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/memo.dec", wsDocument("december"));
    writeFile("docs/memo.nov", wsDocument("november"));
    writeFile("docs/note.ws", wsDocument("note"));
    // memo.dec and memo.nov would both become memo.QZD, so each keeps its extension in the
    // output's name. note.ws shares its name with no other input and becomes plain note.QZD.
    qzconvtest::Outcome o = qzconv("-r docs");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(filesBelow("docs"),
              (Names{"memo.dec", "memo.dec.QZD", "memo.nov", "memo.nov.QZD", "note.QZD", "note.ws"}));
    EXPECT_EQ(readFile("docs/memo.nov.QZD"), wsConverted("november"));
}

TEST(Cli, OutputsThatWouldReplaceAnInputAreRefused)
{
    ScratchDir dir;
    fs::create_directories("docs");
    // A document whose own name is its output's.
    writeFile("docs/self.QZD", wsDocument("self"));
    // An output name that is a link to another input of the run.
    writeFile("docs/kept.txt", wsDocument("kept"));
    writeFile("docs/linked.ws", wsDocument("linked"));
    fs::create_symlink("kept.txt", "docs/linked.QZD");
    // An output name that is a hard link to the document itself.
    writeFile("docs/hard.ws", wsDocument("hard"));
    fs::create_hard_link("docs/hard.ws", "docs/hard.QZD");
    // --force lets existing outputs be replaced, but it must not reach an input of the same run.
    // Writing to docs/linked.QZD would go through the link into kept.txt, and docs/hard.QZD is the
    // same file as docs/hard.ws under another name.
    qzconvtest::Outcome o = qzconv("--force docs/self.QZD docs/kept.txt docs/linked.ws docs/hard.ws --report r.jsonl");
    // Named on the command line and not converted: a failure.
    EXPECT_EQ(o.status, 2) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    for (const char* input : {"docs/self.QZD", "docs/linked.ws", "docs/hard.ws"}) {
        EXPECT_EQ(recordOf(report, input)["status"], "refused") << input;
        EXPECT_NE(o.err.find(std::string("qzconv: ") + input + ": refused: "), std::string::npos) << o.err;
    }
    EXPECT_EQ(readFile("docs/self.QZD"), wsDocument("self"));
    EXPECT_EQ(readFile("docs/kept.txt"), wsDocument("kept"));
    // The link itself must survive too: replacing it by a regular file would spare kept.txt but
    // still destroy something the user had.
    EXPECT_TRUE(fs::is_symlink("docs/linked.QZD"));
    EXPECT_EQ(readFile("docs/hard.ws"), wsDocument("hard"));
    // The refusals concern single documents: kept.txt, whose own output name is free, is converted
    // in the same run.
    EXPECT_EQ(readFile("docs/kept.QZD"), wsConverted("kept"));
}

TEST(Cli, ExistingOutputsAreKeptWithoutForce)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/a.QZD", "mine\r\n");
    // An earlier output, walked with the folder: reported, not converted.
    writeFile("docs/b.ws", wsDocument("beta"));
    // The opening \1qz is what marks this file as a converted document; the report of the second
    // run gives its format as quazel.
    writeFile("docs/b.QZD", "\\1qz earlier\r\n");
    qzconvtest::Outcome o = qzconv("docs/a.ws --report r1.jsonl");
    // An output that exists already is a skip and no failure, even for a document named on the
    // command line. Other named documents that are not converted end the run with 2.
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "0 converted, 0 with complaints, 0 suspect, 0 failed, 1 skipped (1 existing)\n");
    EXPECT_EQ(readFile("docs/a.QZD"), "mine\r\n");
    EXPECT_EQ(readReport("r1.jsonl").at(0)["status"], "exists");

    o = qzconv("-r docs --report r2.jsonl");
    std::vector<nlohmann::json> report = readReport("r2.jsonl");
    EXPECT_EQ(recordOf(report, "docs/b.ws")["status"], "exists");
    EXPECT_EQ(recordOf(report, "docs/b.QZD")["format"], "quazel");
    EXPECT_EQ(readFile("docs/b.QZD"), "\\1qz earlier\r\n");

    o = qzconv("--force docs/a.ws docs/b.ws");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(readFile("docs/a.QZD"), wsConverted("alpha"));
    EXPECT_EQ(readFile("docs/b.QZD"), wsConverted("beta"));
}

TEST(Cli, AFailedConversionLeavesNothingBehind)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    // Thirty macros are more than a conversion takes. The macro file itself can be read, so the
    // run starts and each document fails with status 2; a macro file that is missing is a usage
    // error with status 1.
    std::string macros;
    for (int i = 0; i < 30; ++i)
        macros += "word" + std::to_string(i) + " 7 a\n";
    writeFile("macros.tm", macros);
    qzconvtest::Outcome o = qzconv("--trick macros.tm docs/a.ws --report r.jsonl");
    EXPECT_EQ(o.status, 2);
    // Neither a partial output nor a temporary file may stay beside the document.
    EXPECT_EQ(filesBelow("docs"), Names{"a.ws"});
    nlohmann::json r = readReport("r.jsonl").at(0);
    EXPECT_EQ(r["status"], "failed");
    // A failed record still names the output that would have been written, unlike one for a file
    // that is not a document, where it is null.
    EXPECT_TRUE(r["output"].is_string());
    EXPECT_NE(r["error"].get<std::string>().find("too many trickmacros"), std::string::npos) << r;
    EXPECT_NE(o.err.find("qzconv: docs/a.ws: failed: "), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("0 converted, 0 with complaints, 0 suspect, 1 failed, 0 skipped"), std::string::npos);
}

// A document above a megabyte goes straight into its output's file: the
// same bytes as in memory, its size in the report, and nothing left behind
// where it fails.
TEST(Cli, LargeDocumentsAreWrittenAsTheyConvert)
{
    ScratchDir dir;
    // The loop stops just above the limit: a line is 35 bytes, so 29960 lines make 1048600 bytes
    // against 1048576. With `<` in place of `<=` a size of exactly a megabyte could end it.
    std::string doc;
    while (doc.size() <= (std::size_t{1} << 20))
        doc += "Line of a long WordStar document.\r\n";
    writeFile("big.ws", doc);
    qzconvtest::Outcome o = qzconv("big.ws --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    // The library converts the same bytes in memory, so this compares the two ways of writing an
    // output with each other.
    std::string expected = qz::convert(doc, qz::Format::ws).output;
    EXPECT_EQ(readFile("big.QZD"), expected);
    EXPECT_EQ(readReport("r.jsonl").at(0)["bytes_out"], expected.size());

    std::string macros;
    for (int i = 0; i < 30; ++i)
        macros += "word" + std::to_string(i) + " 7 a\n";
    writeFile("macros.tm", macros);
    // The failing run gets a folder of its own, because big.QZD from the first run stands beside
    // big.ws and would hide whether anything was left behind.
    fs::create_directories("fail");
    fs::copy_file("big.ws", "fail/big.ws");
    o = qzconv("--trick macros.tm fail/big.ws --report f.jsonl");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(filesBelow("fail"), Names{"big.ws"});
    nlohmann::json r = readReport("f.jsonl").at(0);
    EXPECT_EQ(r["status"], "failed");
    EXPECT_NE(r["error"].get<std::string>().find("too many trickmacros"), std::string::npos) << r;
}

TEST(Cli, SigtermLeavesOnlyWholeOutputs)
{
    ScratchDir dir;
    fs::create_directories("docs");
    // The amount of work matters: with 1000 documents of 2000 lines each on one job, the signal
    // arrives long before the batch is done. Far fewer or shorter documents could all be finished
    // by then.
    std::string document;
    for (int i = 0; i < 2000; ++i)
        document += wsDocument("line" + std::to_string(i));
    for (int i = 0; i < 1000; ++i)
        writeFile("docs/d" + std::to_string(i) + ".ws", document);
    writeFile("ref.ws", document);
    // The reference comes from starconv and lies outside docs, so the interrupted run neither
    // converts it nor counts it among its outputs.
    ASSERT_EQ(qztest::shell(std::string(STARCONV_BIN) + " ref.ws >/dev/null 2>&1"), 0);
    std::string expected = readFile("ref.QZD");
    // SIGTERM as soon as the first output stands.
    std::string script = std::string(QZCONV_BIN) + " -q -j 1 -r docs & pid=$!; "
                         "while ! ls docs | grep -q QZD; do sleep 0.01; done; "
                         "kill -TERM $pid; wait $pid; echo $? >status.txt";
    // The script is handed to sh between single quotes, so it must not contain a single quote
    // itself.
    qztest::shell("sh -c '" + script + "'");
    // A process killed outright by SIGTERM would show up in the shell as 128 + 15 = 143. The 130
    // shows that qzconv caught the signal and ended by itself.
    EXPECT_EQ(readFile("status.txt"), "130\n");
    size_t outputs = 0;
    for (const std::string& name : filesBelow("docs")) {
        // A name with any other ending would be a temporary file that outlived the signal.
        EXPECT_TRUE(name.ends_with(".ws") || name.ends_with(".QZD")) << name;
        if (name.ends_with(".QZD")) {
            ++outputs;
            EXPECT_EQ(readFile("docs/" + name), expected) << name;
        }
    }
    EXPECT_GT(outputs, 0u);
    // Together with the lower bound this proves that the run was really cut short; were all 1000
    // outputs there, the checks above would say nothing about the signal.
    EXPECT_LT(outputs, 1000u);
}

TEST(Cli, DashConvertsStandardInputToStandardOutput)
{
    ScratchDir dir;
    writeFile("a.ws", wsDocument("alpha"));
    qzconvtest::Outcome o = qzconv("- <a.ws");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, wsConverted("alpha"));
    // In this mode even the summary stays away, so a pipe gets the document on one stream and
    // silence on the other.
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(filesBelow("."), Names{"a.ws"});

    // Standard input is named: not converted is a failure.
    writeFile("p.png", png);
    o = qzconv("- <p.png");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "qzconv: standard input: not a WordPerfect or WordStar document (PNG image)\n");
}

TEST(Cli, OutputsKeepTheInputsModificationTime)
{
    ScratchDir dir;
    writeFile("a.ws", wsDocument("alpha"));
    // The half second makes the nanosecond part count: a copy of whole seconds only would pass the
    // first comparison below and fail the second. The output is compared with the time read back
    // from the input, not with the literal.
    ASSERT_EQ(qztest::shell("touch -d '2001-02-03 04:05:06.5' a.ws"), 0);
    ASSERT_EQ(qzconv("a.ws").status, 0);
    struct stat in {}, out {};
    ASSERT_EQ(stat("a.ws", &in), 0);
    ASSERT_EQ(stat("a.QZD", &out), 0);
    EXPECT_EQ(out.st_mtim.tv_sec, in.st_mtim.tv_sec);
    EXPECT_EQ(out.st_mtim.tv_nsec, in.st_mtim.tv_nsec);
}

TEST(Cli, LinksToFoldersAreNotFollowedAndNoFolderIsWalkedTwice)
{
    ScratchDir dir;
    fs::create_directories("docs/sub");
    writeFile("docs/sub/a.ws", wsDocument("alpha"));
    // A link's target is relative to the folder the link stands in: docs/again leads to docs/sub,
    // and docs/sub/up leads back to docs. Following them would visit a.ws again and go round in a
    // circle.
    fs::create_directory_symlink("sub", "docs/again");
    fs::create_directory_symlink("..", "docs/sub/up");
    qzconvtest::Outcome o = qzconv("-r docs docs/sub --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    // Three records are a.ws and the two links. docs/sub is reached twice, through docs and by its
    // own name, and a.ws must still be there only once.
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(recordOf(report, "docs/sub/a.ws")["status"], "converted");
    for (const char* link : {"docs/again", "docs/sub/up"})
        EXPECT_EQ(recordOf(report, link)["status"], "skipped") << link;
}

TEST(Cli, NamesThatAreNotUtf8AreEscapedInTheReport)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/" + latin1Name, wsDocument("cafe"));
    ASSERT_EQ(qzconv("-r docs --report r.jsonl").status, 0);
    // The line is compared as raw text, since the escape is half of a surrogate pair, which a JSON
    // parser may reject. The byte 0xE9 is written as 0xDC00 + 0xE9 = 0xDCE9, so the exact name can
    // be worked out again.
    std::string line = readFile("r.jsonl");
    EXPECT_NE(line.find("\"input\":\"docs/caf\\udce9.ws\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"output\":\"docs/caf\\udce9.QZD\""), std::string::npos) << line;
    EXPECT_EQ(readFile("docs/caf\xE9.QZD"), wsConverted("cafe"));
}

TEST(Cli, ListDetectsAndConvertsNothing)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/p.png", png);
    qzconvtest::Outcome o = qzconv("--list -r docs");
    EXPECT_EQ(o.status, 0) << o.err;
    // Each line holds the format or the status, a detail and the path, parted by tabs. For the
    // document the detail is left open here, and only both ends of its line are checked.
    EXPECT_NE(o.out.find("ws\t"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\tdocs/a.ws\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("not-a-document\tPNG image\tdocs/p.png\n"), std::string::npos) << o.out;
    EXPECT_EQ(filesBelow("docs"), (Names{"a.ws", "p.png"}));
}

TEST(Cli, UsageErrorsEndWithOne)
{
    ScratchDir dir;
    writeFile("a.ws", wsDocument("alpha"));
    // Status 1 means that the command line was wrong and nothing was tried, as opposed to 2 for
    // documents that were not converted. Standard input cannot be combined with other inputs or
    // with a report.
    for (const char* args : {"", "--jobs 0 a.ws", "--format wp60 a.ws", "--bogus a.ws", "- a.ws", "--report r.jsonl -", "-q -v a.ws",
                             "--trick missing.tm a.ws"})
        EXPECT_EQ(qzconv(args).status, 1) << args;
    // Usage errors in the GNU form: the program's name first, a pointer to --help last.
    for (const char* args : {"", "--jobs 0 a.ws", "--bogus a.ws", "- a.ws", "-q -v a.ws"}) {
        qzconvtest::Outcome o = qzconv(args);
        // rfind with position 0 looks at the start of the text only, so this asks whether the
        // message begins with the program's name.
        EXPECT_EQ(o.err.rfind("qzconv: ", 0), 0u) << args << ": " << o.err;
        EXPECT_TRUE(qztest::endsWith(o.err, "\nTry 'qzconv --help' for more information.\n")) << args << ": " << o.err;
    }
    // A file that cannot be read: the program, the file, what and why.
    EXPECT_EQ(qzconv("--trick missing.tm a.ws").err,
              "qzconv: missing.tm: cannot read the trick macro file: No such file or directory\n");
    // None of the refused command lines may write anything, not even the report file that one of
    // them names.
    EXPECT_EQ(filesBelow("."), Names{"a.ws"});
    EXPECT_EQ(qzconv("--help").status, 0);
    EXPECT_EQ(qzconv("--version").out, "qzconv 1.0\n");
}

TEST(Cli, StrictCountsSkippedDocumentsAsFailures)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/p.pdf", "%PDF-1.4\n");
    EXPECT_EQ(qzconv("-q -r docs").status, 0);
    // The run before left docs/a.QZD, so without --force a.ws would be skipped as existing. With
    // it the document converts, and the PDF is what turns the status into 2.
    EXPECT_EQ(qzconv("-q --force --strict -r docs").status, 2);
    EXPECT_EQ(qzconv("-q missing.ws").status, 2);
}

// Each file that is not converted, named on the command line, found by a
// walk (with and without -q) and under --strict: its status, the line on
// standard error and the exit status.
TEST(Cli, WhatIsNotConvertedIsSaidPlainly)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* status;
        const char* reason;  // after "qzconv: NAME: "
        bool walkedLine;     // a walk names it on standard error (unless -q)
        int strict;          // the exit status of a walk under --strict
        const char* counted; // the summary's count
    };
    // The head is 16 bytes long and gives 16 as the start of the text. Its tenth byte is 0x2C,
    // where the other WordPerfect heads in these tests have 0x0A.
    const std::string mac = "\xFFWPC" + qztest::bytes({16, 0, 0, 0, 1, 0x2C, 3, 0, 0, 0, 0, 0}) + "Hi";
    // The two bytes at 12 are not zero here, as they are in the head above; this document must be
    // reported as encrypted and its text not converted.
    const std::string locked = "\xFFWPC" + qztest::bytes({16, 0, 0, 0, 1, 0x0A, 0, 1, 0x76, 0x20, 0, 0}) + "Hi";
    // The ZIP bytes end in a zero byte, which only the s suffix keeps; a plain literal would lose
    // it on the way into the string.
    const Case cases[] = {
        {"p.png", png, "not-a-document", "not a WordPerfect or WordStar document (PNG image)", false, 0,
         "1 not a document"},
        {"e.ws", "", "not-a-document", "not a WordPerfect or WordStar document (empty file)", false, 0,
         "1 not a document"},
        {"z.zip", "PK\x03\x04\x14\0"s, "not-a-document", "not a WordPerfect or WordStar document (ZIP archive)",
         false, 0, "1 not a document"},
        {"q.QZD", "\\1qz\r\n", "not-a-document", "not a WordPerfect or WordStar document (Quazel document)", false,
         0, "1 not a document"},
        {"mac.wpd", mac, "unsupported", "unsupported document (WordPerfect for Macintosh)", true, 2, "1 unsupported"},
        {"p.pdf", "%PDF-1.4\n", "unsupported", "unsupported document (PDF document)", true, 2, "1 unsupported"},
        {"locked.wp", locked, "encrypted", "encrypted document (5.1, password-protected)", true, 2, "1 encrypted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that no report or document of the case before can be
        // met by the walk.
        ScratchDir dir;
        fs::create_directories("docs");
        writeFile(std::string("docs/") + c.name, c.bytes);
        const std::string line = std::string("qzconv: docs/") + c.name + ": " + c.reason + "\n";
        const std::string summary =
            std::string("0 converted, 0 with complaints, 0 suspect, 0 failed, 1 skipped (") + c.counted + ")\n";
        qzconvtest::Outcome named = qzconv(std::string("docs/") + c.name + " --report r.jsonl");
        // A document named on the command line and not converted ends the run with 2, although the
        // summary counts it as skipped and not as failed.
        EXPECT_EQ(named.status, 2);
        EXPECT_EQ(named.err, line + summary);
        EXPECT_EQ(readReport("r.jsonl").at(0)["status"], c.status);
        // With -q the summary goes, but the line for a named file stays, since the user asked for
        // that very file.
        EXPECT_EQ(qzconv(std::string("-q docs/") + c.name).err, line);
        qzconvtest::Outcome walked = qzconv("-r docs");
        EXPECT_EQ(walked.status, 0);
        EXPECT_EQ(walked.err, (c.walkedLine ? line : "") + summary);
        EXPECT_EQ(qzconv("-q -r docs").err, "");
        // --strict makes a failure of a document that cannot be converted, encrypted or of an
        // unsupported kind. Files that are no documents at all, such as a picture in the folder,
        // leave the status at 0.
        EXPECT_EQ(qzconv("-q --strict -r docs").status, c.strict);
        EXPECT_EQ(filesBelow("docs"), Names{c.name});
    }
}

TEST(Cli, PreviewsBesideTheOutputsAndAnIndexInTheOutputFolder)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/alpha.ws", wsDocument("alpha"));
    writeFile("docs/picture.png", png);
    qzconvtest::Outcome o = qzconv("--preview -r -o out docs");
    EXPECT_EQ(o.status, 0) << o.err;
    // The preview's name is the output's whole name with .html behind it, and the index stands at
    // the top of the output folder.
    EXPECT_EQ(filesBelow("out"), (Names{"docs/alpha.QZD", "docs/alpha.QZD.html", "index.html"}));
    std::string page = readFile("out/docs/alpha.QZD.html");
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html")) << page.substr(0, 40);
    EXPECT_NE(page.find("alpha"), std::string::npos);
    std::string index = readFile("out/index.html");
    // The links in the index are relative to the index itself: it stands in out, so the inputs are
    // reached through ../docs and the outputs through docs.
    for (const char* piece : {"<tr data-status=\"converted\"><td><a href=\"../docs/alpha.ws\">../docs/alpha.ws</a>",
                              "<a href=\"docs/alpha.QZD\">", "<a href=\"docs/alpha.QZD.html\">",
                              "<tr data-status=\"not-a-document\"><td><a href=\"../docs/picture.png\">",
                              "<p>1 converted, 0 with complaints, 0 suspect, 0 failed, 1 skipped (1 not a document)</p>"})
        EXPECT_NE(index.find(piece), std::string::npos) << piece << "\n" << index;

    // Without --force an earlier page stays, also where the output is replaced.
    writeFile("out/docs/alpha.QZD.html", "mine");
    writeFile("out/index.html", "mine too");
    o = qzconv("--preview -r -o out docs");
    EXPECT_EQ(readFile("out/docs/alpha.QZD.html"), "mine");
    EXPECT_EQ(readFile("out/index.html"), "mine too");
    EXPECT_NE(o.err.find("out/index.html exists already"), std::string::npos) << o.err;
    o = qzconv("--force --preview -r -o out docs");
    // The page has to come back byte for byte as the first run wrote it, so a preview may hold
    // nothing that changes from run to run.
    EXPECT_EQ(readFile("out/docs/alpha.QZD.html"), page);
    EXPECT_NE(readFile("out/index.html"), "mine too");
}

TEST(Cli, AProgressLineOnlyOnATerminal)
{
    QZ_NEED_TOOL(qztest::haveCommand("script"), "script (bsdutils) is not installed");
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/b.ws", wsDocument("beta"));
    // script gives the program a terminal and keeps what it wrote there.
    ASSERT_EQ(qztest::shell(std::string("script -qec '") + QZCONV_BIN + " -r docs' terminal.txt >/dev/null"), 0);
    std::string terminal = readFile("terminal.txt");
    // A return and the sequence that erases to the end of the line: the progress line is wiped
    // before something else is written in its place.
    EXPECT_NE(terminal.find("\r\033[K"), std::string::npos) << terminal;
    // The count in front of the slash is left out, as how far the run had come when a line was
    // drawn depends on timing.
    EXPECT_NE(terminal.find("/2 documents, "), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("2 converted, 0 with complaints, 0 suspect, 0 failed, 0 skipped"), std::string::npos) << terminal;

    // Not a terminal: the summary alone (the outputs of the first run, met
    // in the folder, are reported and skipped).
    qzconvtest::Outcome o = qzconv("--force -r docs");
    EXPECT_EQ(o.err, "2 converted, 0 with complaints, 0 suspect, 0 failed, 2 skipped (2 not documents)\n");
}

TEST(Cli, DocumentsPastTheirDeadlineFailAndTheBatchGoesOn)
{
    ScratchDir dir;
    fs::create_directories("docs");
    // Each document exceeds 4 MiB, so it spans many blocks and a deadline that passes in the
    // middle of the conversion is sure to be noticed.
    std::string large;
    for (int i = 0; large.size() < (4u << 20); ++i)
        large += wsDocument("line" + std::to_string(i));
    writeFile("docs/a-large.ws", large);
    writeFile("docs/b-large.ws", large);
    // A microsecond is past long before a large document's second block.
    qzconvtest::Outcome o = qzconv("--timeout 0.000001 -j 1 -r docs --report r.jsonl");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("0 converted, 0 with complaints, 0 suspect, 2 failed, 0 skipped"), std::string::npos) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    ASSERT_EQ(report.size(), 2u);
    // Both records must say so: the first document's failure does not end the batch, and the
    // second runs into its own deadline.
    for (const nlohmann::json& r : report) {
        EXPECT_EQ(r["status"], "failed");
        EXPECT_NE(r["error"].get<std::string>().find("timed out"), std::string::npos) << r;
    }
    EXPECT_EQ(filesBelow("docs"), (Names{"a-large.ws", "b-large.ws"}));
}

namespace {

// Words w0, w1, ... from `from` up to `to`, one blank after each.
std::string numberedWords(int from, int to)
{
    // `to` itself is left out, so (0, 15) and (15, 40) join up to 40 words without a gap or a
    // repeat. An empty range gives an empty string.
    std::string words;
    for (int i = from; i < to; ++i)
        words += "w" + std::to_string(i) + " ";
    return words;
}

}  // namespace

// A document whose output keeps less than nine tenths of its words is kept
// but reported suspect: named on standard error, counted apart, a failure
// under --strict only. Here a 0x00 byte ends the WordPerfect 4.2 reading
// after 15 of 40 words; and a WordPerfect 6 document forced through the 5.0
// reading keeps none of its 30.
TEST(Cli, OutputsThatLoseWordsAreSuspect)
{
    ScratchDir dir;
    fs::create_directories("docs");
    // The zero byte is added as a string of one character, because in a literal it would end the
    // text. 15 of 40 words are kept, and nine tenths would be 36.
    writeFile("docs/cut.wp", numberedWords(0, 15) + "\n" + std::string(1, '\0') + numberedWords(15, 40) + "\n");
    const std::string line = "qzconv: docs/cut.wp: suspect: its text keeps 15 of the input's 40 words\n";
    qzconvtest::Outcome o = qzconv("docs/cut.wp --report r.jsonl");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, line + "0 converted, 0 with complaints, 1 suspect, 0 failed, 0 skipped\n");
    EXPECT_TRUE(fs::exists("docs/cut.QZD"));
    nlohmann::json r = readReport("r.jsonl").at(0);
    EXPECT_EQ(r["status"], "suspect");
    EXPECT_EQ(r["words_in"], 40);
    EXPECT_EQ(r["words_out"], 15);
    EXPECT_EQ(r["words_kept"], 15);
    // Unlike the line for a named file that was not converted, the suspect line is silenced by -q,
    // as there is an output.
    EXPECT_EQ(qzconv("--force -q docs/cut.wp").err, "");
    EXPECT_EQ(qzconv("--force -q --strict -r docs").status, 2);
    // Without the self-check no words are counted, so the same output passes as converted and the
    // report has no word fields.
    o = qzconv("--force --no-self-check docs/cut.wp --report r.jsonl");
    EXPECT_EQ(o.err, "1 converted, 0 with complaints, 0 suspect, 0 failed, 0 skipped\n");
    EXPECT_FALSE(readReport("r.jsonl").at(0).contains("words_in"));

    o = qzconv("--format wp42 - <docs/cut.wp");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "qzconv: standard input: suspect: its text keeps 15 of the input's 40 words\n");
    EXPECT_EQ(o.out, readFile("docs/cut.QZD"));

    writeFile("six.wpd", "\xFFWPC" + qztest::bytes({16, 0, 0, 0, 1, 0x0A, 2, 0, 0, 0, 0, 0, 0}) +
                             numberedWords(0, 30));
    // The forced format overrules what the head says, so the document is read by the wrong rules;
    // the run still ends with 0, and only the count of words shows the loss.
    o = qzconv("--format wp50 six.wpd --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "qzconv: six.wpd: suspect: its text keeps 0 of the input's 30 words\n"
                     "0 converted, 0 with complaints, 1 suspect, 0 failed, 0 skipped\n");
    EXPECT_EQ(readReport("r.jsonl").at(0)["status"], "suspect");
}

// A document whose words all come over is converted, its counts reported.
TEST(Cli, TheWordsInAndOutAreReported)
{
    ScratchDir dir;
    writeFile("a.ws", numberedWords(0, 25) + "\r\n");
    ASSERT_EQ(qzconv("a.ws --report r.jsonl").status, 0);
    nlohmann::json r = readReport("r.jsonl").at(0);
    EXPECT_EQ(r["status"], "converted");
    EXPECT_EQ(r["words_in"], 25);
    EXPECT_EQ(r["words_out"], 25);
    EXPECT_EQ(r["words_kept"], 25);
}

// Folders are walked depth first, subfolders in the order of their names,
// a folder's own documents before its subfolders', whatever order the
// folder lists them in.
TEST(Cli, SubfoldersAreWalkedInNameOrder)
{
    ScratchDir dir;
    // The folders are made in a jumbled order, so a walk that took them as the file system lists
    // them would probably fail. "a" comes last although "a/q" has created it already;
    // create_directories accepts that.
    const Names folders{"m", "c", "x", "a/q", "a/b", "k", "e", "a"};
    for (const std::string& f : folders) {
        fs::create_directories("docs/" + f);
        writeFile("docs/" + f + "/d.ws", wsDocument("w"));
    }
    writeFile("docs/top.ws", wsDocument("w"));
    // One job and --list make the output follow the walk alone, and the whole text is compared
    // below, so the order of the lines counts.
    qzconvtest::Outcome o = qzconv("--list -r -j 1 docs");
    EXPECT_EQ(o.status, 0) << o.err;
    std::string expected;
    for (const char* path : {"docs/top.ws", "docs/a/d.ws", "docs/a/b/d.ws", "docs/a/q/d.ws", "docs/c/d.ws",
                             "docs/e/d.ws", "docs/k/d.ws", "docs/m/d.ws", "docs/x/d.ws"})
        expected += std::string("ws\t7-bit text\t") + path + "\n";
    EXPECT_EQ(o.out, expected);
}

// A complaint that names a code byte writes it as 0xDD in the report (with
// the byte as a number), on the terminal and in the index page; perfconv
// keeps its own message.
TEST(Cli, ComplaintsWriteCodeBytesReadably)
{
    ScratchDir dir;
    fs::create_directories("docs");
    // Two code bytes the converter has no meaning for, one below 0x20 and one above 0x7F; each
    // gives a complaint, and the document still counts as converted.
    const std::string doc = "Hi\x02 there\x84\n";
    writeFile("docs/a.wp", doc);
    qzconvtest::Outcome o = qzconv("-v --preview -o out -r docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    nlohmann::json r = readReport("r.jsonl").at(0);
    ASSERT_EQ(r["first_complaints"].size(), 2u);
    EXPECT_EQ(r["first_complaints"][0]["text"], "unanticipated code: 0x02");
    EXPECT_EQ(r["first_complaints"][0]["code"], 2);
    EXPECT_EQ(r["first_complaints"][1]["text"], "unanticipated code: 0x84");
    EXPECT_EQ(r["first_complaints"][1]["code"], 0x84);
    EXPECT_NE(o.err.find("  complaint: unanticipated code: 0x02 (row 1, page 1)\n"), std::string::npos) << o.err;
    EXPECT_NE(readFile("out/index.html").find("unanticipated code: 0x84"), std::string::npos);
    // The raw byte must not reach the terminal, where a control character could upset the display.
    EXPECT_EQ(o.err.find('\x02'), std::string::npos);

    int status = qztest::shell(std::string(PERFCONV_BIN) + " docs/a.wp a.qz 2>err.txt");
    EXPECT_EQ(status, 0);
    EXPECT_NE(readFile("err.txt").find("PERFCONV complaint: unanticipated code: \x02"), std::string::npos);
}
