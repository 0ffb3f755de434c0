#pragma once
// The command-line conventions qzconv and qzview share: usage errors in the
// GNU form "PROG: REASON" with a pointer to --help.

#include <CLI/CLI.hpp>

#include <string>

namespace qzcli {

// Makes the app's usage errors read "PROG: REASON", then "Try 'PROG --help'
// for more information.".
inline void useGnuMessages(CLI::App& app)
{
    app.failure_message([](const CLI::App* a, const CLI::Error& e) {
        return a->get_name() + ": " + e.what() + "\nTry '" + a->get_name() + " --help' for more information.\n";
    });
}

}  // namespace qzcli
