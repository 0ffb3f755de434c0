// Many conversions at once in one folder: each run works only through its
// own temporary files, so every output equals the one the same document
// gives when converted alone, and no temporary file is left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/fixtures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using qztest::bytes;
using qztest::readFile;
using qztest::repeated;
using qztest::writeFile;

constexpr int pairs = 20;
constexpr int rounds = 3;

// A document for each program, different for each i, that fills every
// temporary file its program keeps: headers, footers, notes and text.
std::string wordPerfect(int i)
{
    const std::string id = std::to_string(i);
    if (i % 2 == 0) {
        const std::string leading = bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00});
        const std::string header = bytes({0xD1}) + leading + "Head " + id + bytes({0xFF, 0x04, 0xD1});
        const std::string note = "Text " + id + "\xE2\x02\x8DNote " + id + "\xE2";
        return header + repeated("Document " + id + " goes on. " + note + "\n", 1500);
    }
    const std::string header = std::string("\xD5\x00\x1C\x00", 4) + std::string(7, '\0') + "\x01" +
                               std::string(10, '\0') + "Head  \x1C" + std::string("\x00\x00\xD5", 3);
    const std::string note = std::string("\xD6\x00\x09\x00\x8DNote\x09\x00\x00\xD6", 13);
    return qztest::wp5Prefix() + header + repeated("Document " + id + " goes on. " + note + "\n", 1500);
}

std::string wordStar(int i)
{
    const std::string id = std::to_string(i);
    return ".HE Head " + id + "\r\n.FO Foot " + id + "\r\n" + repeated("Document " + id + " goes on.\r\n", 3000) +
           ".HE Last head " + id + "\r\n";
}

struct Job {
    std::vector<std::string> args;  // the program and its arguments
    std::string output;
    std::string expected;  // the output of the document converted alone
    pid_t pid = -1;
};

std::vector<Job> jobs()
{
    std::vector<Job> all;
    for (int i = 0; i < pairs; ++i) {
        const std::string wp = "wp" + std::to_string(i);
        const std::string ws = "ws" + std::to_string(i);
        all.push_back({{PERFCONV_BIN, wp + ".wp", wp + ".qz"}, wp + ".qz", {}});
        all.push_back({{STARCONV_BIN, ws + ".ws"}, ws + ".QZD", {}});
    }
    return all;
}

void writeDocuments()
{
    for (int i = 0; i < pairs; ++i) {
        writeFile("wp" + std::to_string(i) + ".wp", wordPerfect(i));
        writeFile("ws" + std::to_string(i) + ".ws", wordStar(i));
    }
}

// Starts a job with its messages in a file of its own.
void start(Job& job)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, (job.output + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& a : job.args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&job.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
}

int finish(const Job& job)
{
    int status = 0;
    if (waitpid(job.pid, &status, 0) != job.pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool isTemporary(const std::string& name) { return name.ends_with(".TMP"); }

TEST(Concurrency, TwentyPairsInOneFolderGiveTheirSoloOutputs)
{
    std::vector<Job> all = jobs();
    {
        qztest::ScratchDir solo;
        writeDocuments();
        for (Job& job : all) {
            start(job);
            ASSERT_EQ(finish(job), 0) << job.args[1] << readFile(job.output + ".err");
            job.expected = readFile(job.output);
            ASSERT_NE(job.expected.find("\\HD\r\n"), std::string::npos) << job.args[1];
        }
    }
    qztest::ScratchDir shared;
    writeDocuments();
    for (int round = 0; round < rounds; ++round) {
        for (Job& job : all)
            start(job);
        for (Job& job : all) {
            EXPECT_EQ(finish(job), 0) << "round " << round << ", " << job.args[1] << readFile(job.output + ".err");
            EXPECT_TRUE(readFile(job.output) == job.expected) << "round " << round << ", " << job.args[1];
            fs::remove(job.output);
        }
        std::vector<std::string> left = shared.files();
        EXPECT_EQ(std::count_if(left.begin(), left.end(), isTemporary), 0) << "round " << round;
    }
}

}  // namespace
