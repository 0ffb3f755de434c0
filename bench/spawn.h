#pragma once
// Runs a program as a user would: in a given directory, with its messages
// sent away, and waits for it.

#include <string>
#include <vector>

namespace qzbench {

// Runs argv[0] (looked up in PATH when it has no slash) in dir, standard output to stdoutPath and
// standard error to /dev/null. Returns the exit status, or -1 when the
// program could not be run or did not exit normally.
int runProgram(const std::string& dir, const std::vector<std::string>& argv,
               const std::string& stdoutPath = "/dev/null");

}  // namespace qzbench
