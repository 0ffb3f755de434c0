/*
 * Forks a child that redirects its output, changes directory and executes the program, while the
 * parent waits and turns the wait status into a return value.
 */
#include "bench/spawn.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qzbench {

namespace {

[[noreturn]] void execChild(const std::string& dir, const std::vector<std::string>& argv,
                            const std::string& stdoutPath)
{
    // Opened before chdir, so a relative stdoutPath is taken from the caller's directory, not from
    // dir.
    int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_WRONLY);
    // _exit skips the exit handlers and stdio buffers copied from the parent.
    if (out < 0 || null < 0 || ::chdir(dir.c_str()) != 0 || ::dup2(out, 1) < 0 ||
        ::dup2(null, 2) < 0)
        ::_exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

}  // namespace

int runProgram(const std::string& dir, const std::vector<std::string>& argv,
               const std::string& stdoutPath)
{
    if (argv.empty())
        return -1;
    pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0)
        execChild(dir, argv, stdoutPath);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace qzbench
