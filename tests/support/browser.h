#pragma once
// Headless Chromium for the tests of web pages: a page run with a fresh
// profile, and what a measuring script added to a page left in it.

#include <filesystem>
#include <string>
#include <vector>

namespace qztest {

// Whether chromium is on the PATH.
bool haveChromium();

// Runs headless Chromium on a page with a fresh profile in the working
// directory: `what` are its options (--dump-dom, --screenshot=...),
// `redirect` the shell's redirections. Returns the exit status.
int chromium(const std::string& what, const std::filesystem::path& page, const std::string& redirect);

// Loads a page that carries a measuring script and returns the lines the
// script left in its <pre id="measured">, each split at its tabs; none when
// the script left nothing.
std::vector<std::vector<std::string>> measuredLines(const std::filesystem::path& page, const std::string& options = "");

}  // namespace qztest
