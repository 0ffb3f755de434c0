// qzconv over hostile archives: output bombs fail alone within a memory
// limit, links are skipped unless followed and never lead out of the tree,
// outputs keep their input's permissions, every name of a file is
// reported, FIFOs and devices get a line, names reach a terminal quoted,
// standard input is bounded, and each report line is written whole.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bench/bomb.h"
#include "qzconv/output.h"
#include "qzconv/quoting.h"
#include "qzconv/report.h"
#include "tests/qzconv/qzconv_rig.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using qzconvtest::filesBelow;
using qzconvtest::readReport;
using qzconvtest::recordOf;
using qzconvtest::wsConverted;
using qzconvtest::wsDocument;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;
using Names = std::vector<std::string>;

namespace {

// qzconv run by the shell after `prefix` (ulimit, umask, ...).
qzconvtest::Outcome qzconvAfter(const std::string& prefix, const std::string& args)
{
    // The prefix and the program run in one shell, so a ulimit or umask set there is inherited by
    // qzconv. The redirections belong to the program alone.
    int status = qztest::shell(prefix + "; " + QZCONV_BIN + " " + args + " >out.txt 2>err.txt");
    qzconvtest::Outcome o{status, readFile("out.txt"), readFile("err.txt")};
    // Both files are already read into the Outcome, so removing them leaves nothing of the
    // helper's own in the scratch directory.
    fs::remove("out.txt");
    fs::remove("err.txt");
    return o;
}

// Returns 0 when stat fails, which matches no expected mode, so a missing output fails the
// comparison. The mask 07777 also keeps the setuid, setgid and sticky bits, so an output carrying
// one of them would not pass as equal.
mode_t modeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A tree of two ordinary documents and an output bomb of about 20 KB
// (some 130 MB of output).
void plantBombTree()
{
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    writeFile("docs/bomb.wp", qzbench::outputBomb(20'000));
    writeFile("docs/z.ws", wsDocument("omega"));
}

}  // namespace

TEST(Safety, AnOutputBombFailsAloneWithItsReason)
{
    ScratchDir dir;
    plantBombTree();
    // ulimit -v counts in units of 1024 bytes and bounds the address space. In a sanitized build
    // the prefix is the no-op true, and only the output limit is tested.
    qzconvtest::Outcome o = qzconvAfter(qztest::sanitized ? "true" : "ulimit -v 300000",
                                        "-r -j 4 --max-output 16M docs --report r.jsonl");
    EXPECT_EQ(o.status, 2) << o.err;
    // 16M is read as 16 * 1048576 = 16777216 bytes. One failed document makes the exit status 2
    // even though the other two were converted.
    EXPECT_EQ(o.err, "qzconv: docs/bomb.wp: failed: output past its limit of 16777216 bytes\n"
                     "2 converted, 0 with complaints, 0 suspect, 1 failed, 0 skipped\n");
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(recordOf(report, "docs/bomb.wp")["status"], "failed");
    // The failed row still names the output it would have had; the listing of docs below shows
    // that no such file exists.
    EXPECT_EQ(recordOf(report, "docs/bomb.wp")["output"], "docs/bomb.QZD");
    EXPECT_EQ(readFile("docs/a.QZD"), wsConverted("alpha"));
    // An exact listing also catches a leftover temporary file. The report stays out of it because
    // r.jsonl lies beside docs, not in it.
    EXPECT_EQ(filesBelow("docs"), (Names{"a.QZD", "a.ws", "bomb.wp", "z.QZD", "z.ws"}));
}

// Under a memory limit far below its output, a bomb within the output limit
// is converted: no document is held in memory whole.
TEST(Safety, ABombIsConvertedWithinAMemoryLimit)
{
    if (qztest::sanitized)
        GTEST_SKIP() << "a sanitizer's shadow memory takes no address-space limit";
    ScratchDir dir;
    plantBombTree();
    qzconvtest::Outcome o = qzconvAfter("ulimit -v 300000", "-r -j 4 docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    ASSERT_EQ(report.size(), 3u);
    nlohmann::json bomb = recordOf(report, "docs/bomb.wp");
    EXPECT_EQ(bomb["status"], "converted");
    // 100 << 20 is 104857600 bytes, a floor that shows the bomb really expanded. The next check
    // ties the reported count to the size of the file on disk.
    EXPECT_GT(bomb["bytes_out"].get<uint64_t>(), uint64_t{100} << 20);
    EXPECT_EQ(bomb["bytes_out"].get<uint64_t>(), fs::file_size("docs/bomb.QZD"));
}

TEST(Safety, LinksAreSkippedUnlessFollowedAndNeverLeadOut)
{
    ScratchDir dir;
    fs::create_directories("arch/real");
    fs::create_directories("outside");
    writeFile("arch/real/in.ws", wsDocument("inner"));
    writeFile("outside/secret.ws", wsDocument("secret"));
    // The target must be absolute: a relative one is resolved from the folder of the link, so
    // outside/secret.ws would be looked for below arch. The relative target real/in.ws of the next
    // link relies on that same rule.
    fs::create_symlink(fs::absolute("outside/secret.ws"), "arch/notes");
    fs::create_symlink("real/in.ws", "arch/alias.ws");
    fs::create_directory_symlink("real", "arch/again");
    fs::create_directory_symlink(fs::absolute("outside"), "arch/away");
    fs::create_symlink("/dev/zero", "arch/zero");
    fs::create_symlink("nowhere", "arch/broken");

    qzconvtest::Outcome plain = qzconvtest::qzconv("-r -o out arch --report plain.jsonl");
    EXPECT_EQ(plain.status, 0) << plain.err;
    std::vector<nlohmann::json> report = readReport("plain.jsonl");
    // Six links and the one ordinary document, arch/real/in.ws, make seven rows; nothing behind a
    // link gets a row of its own.
    ASSERT_EQ(report.size(), 7u);
    for (const char* link : {"arch/notes", "arch/alias.ws", "arch/again", "arch/away", "arch/zero", "arch/broken"}) {
        EXPECT_EQ(recordOf(report, link)["status"], "skipped") << link;
        EXPECT_EQ(recordOf(report, link)["error"], "a symbolic link, not followed (-L follows links)") << link;
    }
    EXPECT_EQ(filesBelow("out"), (Names{"arch/real/in.QZD"}));

    struct Case {
        const char* input;
        const char* status;
        const char* error;
    };
    // A fresh output folder and report keep the first run out of this one; in.QZD already standing
    // in out could turn a converted row into an exists row.
    qzconvtest::Outcome followed = qzconvtest::qzconv("-r -L -o out2 arch --report followed.jsonl");
    EXPECT_EQ(followed.status, 0) << followed.err;
    report = readReport("followed.jsonl");
    // A link to a file inside the tree is converted as well as its target, while a link to a
    // folder already walked is skipped, so in.ws is not met again as arch/again/in.ws.
    for (const Case& c : {
             Case{"arch/notes", "skipped", "a symbolic link out of the folders named, not followed"},
             Case{"arch/away", "skipped", "a symbolic link out of the folders named, not followed"},
             Case{"arch/zero", "skipped", "a symbolic link out of the folders named, not followed"},
             Case{"arch/broken", "skipped", "a symbolic link to nothing"},
             Case{"arch/alias.ws", "converted", ""},
             Case{"arch/real/in.ws", "converted", ""},
             Case{"arch/again", "skipped", "a symbolic link to a folder walked under another name"},
         }) {
        nlohmann::json r = recordOf(report, c.input);
        EXPECT_EQ(r["status"], c.status) << c.input;
        // value() gives the empty string where the row has no error member, which is what the
        // converted cases expect.
        EXPECT_EQ(r.value("error", ""), c.error) << c.input;
    }
    // The output takes the name of the link, alias, and not that of its target, in.
    EXPECT_EQ(readFile("out2/arch/alias.QZD"), wsConverted("inner"));
    EXPECT_FALSE(fs::exists("out2/arch/notes.QZD"));

    // A link named on the command line is followed.
    qzconvtest::Outcome named = qzconvtest::qzconv("-o out3 arch/notes");
    EXPECT_EQ(named.status, 0) << named.err;
    // No -L is given here, and the target lies outside arch. The output is again named after the
    // link and lands directly in out3, without the arch folder that a walk of arch keeps.
    EXPECT_EQ(readFile("out3/notes.QZD"), wsConverted("secret"));
}

TEST(Safety, OutputsTakeTheirInputsReadAndWriteBits)
{
    ScratchDir dir;
    fs::create_directories("docs");
    struct Case {
        const char* name;
        mode_t input;
        mode_t output;  // under the umask 022
    };
    // Execute bits are dropped first, then the umask applies: 0777 becomes 0666 and then 0644, and
    // 0664 becomes 0644. 0600 and 0444 hold no bit that either step removes.
    const Case cases[] = {{"private.ws", 0600, 0600}, {"shared.ws", 0664, 0644}, {"fat.ws", 0777, 0644},
                          {"readonly.ws", 0444, 0444}};
    for (const Case& c : cases) {
        writeFile(std::string("docs/") + c.name, wsDocument("alpha"));
        // The mode is set after the content is written, since a 0444 file could not be opened for
        // writing by an ordinary user. Setting it explicitly also keeps the umask of the test
        // process out of the input modes.
        fs::permissions(std::string("docs/") + c.name, static_cast<fs::perms>(c.input));
    }
    qzconvtest::Outcome o = qzconvAfter("umask 022", "-r --preview docs");
    EXPECT_EQ(o.status, 0) << o.err;
    for (const Case& c : cases) {
        // For private.ws this gives docs/private.QZD, and the preview checked below is
        // docs/private.QZD.html.
        std::string out = "docs/" + fs::path(c.name).stem().string() + ".QZD";
        EXPECT_EQ(modeOf(out), c.output) << c.name;
        EXPECT_EQ(modeOf(out + ".html"), c.output) << c.name;
    }
}

TEST(Safety, EveryNameOfAFileIsReported)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    fs::create_hard_link("docs/a.ws", "docs/b.ws");
    fs::create_hard_link("docs/a.ws", "docs/c.ws");
    qzconvtest::Outcome o = qzconvtest::qzconv("-r docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    // Duplicates count among the skipped and are named again in the brackets, so the sum 1 + 2
    // covers all three names. They do not change the exit status.
    EXPECT_EQ(o.err, "1 converted, 0 with complaints, 0 suspect, 0 failed, 2 skipped (2 duplicates)\n");
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(recordOf(report, "docs/a.ws")["status"], "converted");
    for (const char* name : {"docs/b.ws", "docs/c.ws"}) {
        EXPECT_EQ(recordOf(report, name)["status"], "duplicate") << name;
        EXPECT_EQ(recordOf(report, name)["duplicate_of"], "docs/a.ws") << name;
        // This holds for a null member and for an absent one, because operator[] on a non-const
        // JSON object adds a missing key as null.
        EXPECT_TRUE(recordOf(report, name)["output"].is_null()) << name;
    }
    EXPECT_EQ(filesBelow("docs"), (Names{"a.QZD", "a.ws", "b.ws", "c.ws"}));
}

TEST(Safety, FifosAndDevicesInTheTreeGetALine)
{
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a.ws", wsDocument("alpha"));
    // Nothing ever opens the writing end, so a plain blocking open of the pipe for reading would
    // hang the run.
    ASSERT_EQ(mkfifo("docs/pipe", 0600), 0);
    qzconvtest::Outcome o = qzconvtest::qzconv("-r docs --report r.jsonl");
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<nlohmann::json> report = readReport("r.jsonl");
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(recordOf(report, "docs/pipe")["status"], "not-a-document");
    EXPECT_EQ(recordOf(report, "docs/pipe")["detail"], "a FIFO");
}

TEST(Safety, NamesReachATerminalQuoted)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // A quote inside a name closes the string, is escaped, and opens it again. Control bytes and
    // bytes that are not UTF-8 go into $'...' in octal: E9 is 351. C3 A9 is a printable letter and
    // stays, but C2 9B, though valid UTF-8, encodes the control character U+009B and becomes 302
    // 233. That literal is split in two because the hex escape would otherwise swallow the digits
    // 31.
    const Case cases[] = {
        {"letter.ws", "letter.ws"},
        {"my letter.ws", "'my letter.ws'"},
        {"it's.ws", "'it'\\''s.ws'"},
        {"a\033[2Jb", "'a'$'\\033''[2Jb'"},
        {"tab\there", "'tab'$'\\t''here'"},
        {"caf\xE9.ws", "'caf'$'\\351''.ws'"},
        {"caf\xC3\xA9.ws", "'caf\xC3\xA9.ws'"},
        {"c1\xC2\x9B" "31m", "'c1'$'\\302\\233''31m'"},
        {"", "''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qzconv::shellQuoted(c.name), c.shown) << c.shown;

    // The table above needs no terminal and has been checked by now; only the rest of the test
    // depends on script.
    if (qztest::shell("command -v script >/dev/null") != 0)
        GTEST_SKIP() << "script (util-linux) is not installed";
    ScratchDir dir;
    fs::create_directories("docs");
    writeFile("docs/a\033[31mred.wp", std::string("\x89PNG\r\n\x1a\n", 8));
    // Standard error goes to a file here, so the name is expected raw, escape byte included.
    qzconvtest::Outcome piped = qzconvtest::qzconv("-v -r docs");
    EXPECT_NE(piped.err.find("docs/a\033[31mred.wp: not-a-document"), std::string::npos) << piped.err;
    // script runs the command on a pseudo-terminal and copies what it shows to standard output. -e
    // passes on the exit status of the command, and the typescript itself goes to /dev/null.
    int status = qztest::shell(std::string("script -qec '") + QZCONV_BIN + " -v -r docs' /dev/null >tty.txt 2>&1");
    EXPECT_EQ(status, 0);
    std::string shown = readFile("tty.txt");
    EXPECT_EQ(shown.find('\033'), std::string::npos) << shown;
    EXPECT_NE(shown.find("'docs/a'$'\\033''[31mred.wp': not-a-document"), std::string::npos) << shown;
}

TEST(Safety, StandardInputIsBoundedByTheDeadlineAndTheLimit)
{
    ScratchDir dir;
    struct Case {
        const char* title;
        const char* command;
        const char* err;
    };
    const std::string bin = QZCONV_BIN;
    // The sleeping writer holds the pipe open without sending a byte, so the end of input would
    // come only after three seconds and the one-second deadline must act first. The outer timeout
    // is a backstop: if it fired, the status would be 124 and not 2.
    const Case cases[] = {
        {"a pipe that never ends", "sleep 3 | timeout 20 " QZCONV_BIN " --timeout 1 --format ws -",
         "qzconv: cannot read standard input: timed out\n"},
        {"endless input", "timeout 20 " QZCONV_BIN " --max-output 1M --format ws - </dev/zero",
         "qzconv: cannot read standard input: larger than 1048576 bytes\n"},
    };
    for (const Case& c : cases) {
        int status = qztest::shell(std::string(c.command) + " >out.txt 2>err.txt");
        EXPECT_EQ(status, 2) << c.title;
        EXPECT_EQ(readFile("err.txt"), c.err) << c.title;
        EXPECT_EQ(readFile("out.txt"), "") << c.title;
    }
    // A bomb on standard input fails at the output limit and writes nothing.
    writeFile("bomb.wp", qzbench::outputBomb(20'000));
    // The bomb's own bytes are well below 1048576, so it passes the input bound and is stopped by
    // its output. That is why the message differs from the endless input above.
    int status = qztest::shell(bin + " --max-output 1M - <bomb.wp >out.txt 2>err.txt");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(readFile("err.txt"), "qzconv: standard input: failed: output past its limit of 1048576 bytes\n");
    EXPECT_EQ(readFile("out.txt"), "");
}

// What a run killed at any moment leaves of its report: whole lines.
TEST(Safety, EachReportLineIsWrittenWhole)
{
    ScratchDir dir;
    int fd = ::open("r.jsonl", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    qzconv::Report report(fd);
    qzconv::DocRecord r;
    r.input = "docs/" + std::string(300, 'x') + ".ws";
    r.status = qzconv::DocStatus::converted;
    report.add(r);
    report.add(r);
    std::string line = qzconv::jsonLine(r) + "\n";
    // The file is read through a separate open before finish() is called, so a row still held in a
    // buffer would be missing.
    EXPECT_EQ(readFile("r.jsonl"), line + line) << "the lines reach the file as they are added";
    EXPECT_TRUE(report.finish());
    ::close(fd);
}

// Where the file system makes no unnamed files, temporary files carry the
// host's name, and a run sweeps away those its host's killed runs left.
TEST(Safety, TemporaryFilesOfKilledRunsOfThisHostAreSwept)
{
    ScratchDir dir;
    qzconv::TemporaryNames temps;
    std::string mine = temps.next();
    // The zeroed array and the size less one keep the name terminated even if gethostname cuts it
    // short.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(mine, ".qzconv-" + std::string(host) + "-" + std::to_string(getpid()) + "-0.tmp");
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    // Until it is waited for, the ended child remains a zombie whose process number still counts
    // as existing. Reaping it makes the number that of a process that is gone.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string killed = ".qzconv-" + std::string(host) + "-" + std::to_string(gone) + "-3.tmp";
    // The parent of the test is running, so its file must survive. The next name has a dead
    // process number but a host that merely begins with this one's name, so the whole host must be
    // compared.
    const std::string alive = ".qzconv-" + std::string(host) + "-" + std::to_string(getppid()) + "-1.tmp";
    const std::string otherHost = ".qzconv-" + std::string(host) + "x-" + std::to_string(gone) + "-1.tmp";
    for (const std::string& name : {killed, alive, otherHost})
        writeFile(name, "half a document");
    std::string error;
    qzconv::FolderHandle folder = qzconv::openFolder(".", error);
    std::atomic<bool> stop{false};
    qzconv::WriteOutcome w = qzconv::writeThroughTemporaryName(
        folder.fd(), "doc.QZD", [](int fd) { return qzconv::writeAll(fd, "whole"); }, {}, temps, stop);
    EXPECT_EQ(w.result, qzconv::WriteResult::written) << w.error;
    // The list is sorted: the dash after the host comes before the x. The killed run's file is
    // gone, and so is the temporary name this write used.
    EXPECT_EQ(filesBelow("."), (Names{alive, otherHost, "doc.QZD"}));
}
