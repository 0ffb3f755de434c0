/*
 * Turns the command line into a Config, or into an exit code where the run is not to go on.
 * defineOptions ties the options to the fields of a Config, and to a separate text for --format;
 * the parse then fills them and refuses values that are wrong by themselves. Only after that can
 * the format's name be looked up and conflict judge the options together. The number of jobs is
 * set before the parse, so that -j replaces the default.
 */
#include "qzconv/cli.h"

#include <CLI/CLI.hpp>

#include "cli/gnu.h"
#include "qzconv/version.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>
#include <map>

namespace qzconv {

namespace {

// The names here must agree with the list --format is checked against, because the lookup after
// the parse throws for a name that is missing. "auto" maps to no format, which leaves it to
// detection.
const std::map<std::string, std::optional<qz::Format>> formatNames{
    {"auto", std::nullopt}, {"wp42", qz::Format::wp42}, {"wp50", qz::Format::wp50}, {"wp6", qz::Format::wp6}, {"ws", qz::Format::ws}};

// A size as GNU tools write it: a number of bytes, or one with K, M, G or T
// after it (powers of 1024, also as KiB, MiB, ...) or KB, MB, GB, TB
// (powers of 1000); none where the text is no such size or too large.
std::optional<std::uint64_t> parseSize(std::string_view text)
{
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // Nineteen digits are at most 9999999999999999999, which fits in 64 bits, so stoull below
    // cannot throw. A longer number is refused even where its value would fit, leading zeros
    // included.
    if (digits == 0 || digits > 19)
        return std::nullopt;
    std::uint64_t number = std::stoull(std::string(text.substr(0, digits)));
    std::string_view suffix = text.substr(digits);
    constexpr std::string_view letters = "KMGT";
    std::uint64_t scale = 1;
    if (!suffix.empty()) {
        // The place of the letter is one less than the power, hence the loop up to and including
        // it: for "2M" power is 1, the scale is multiplied by 1024 twice and the result is
        // 2097152, while "2MB" gives 2000000. The letter may be in either case, but what follows
        // it must be exactly "B" or "iB", so "2mb" is refused.
        size_t power = letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(suffix[0]))));
        std::string_view rest = suffix.substr(1);
        if (power == std::string_view::npos || (!rest.empty() && rest != "B" && rest != "iB"))
            return std::nullopt;
        std::uint64_t base = rest == "B" ? 1000 : 1024;
        for (size_t i = 0; i <= power; ++i)
            scale *= base;
    }
    // Dividing the limit tests for overflow without causing one: for "16777216T" the quotient is
    // 16777215, so the size, which would be 2 to the power 64, is refused.
    if (number > UINT64_MAX / scale)
        return std::nullopt;
    return number * scale;
}

void defineOptions(CLI::App& app, Config& c, std::string& format)
{
    app.add_option("FILE|DIR", c.inputs, "documents, folders of documents (with -r), or - for standard input");
    app.add_option("--files-from", c.filesFrom, "read more inputs from FILE, one a line (- for standard input)")
        ->option_text("FILE");
    app.add_flag("-0,--null", c.nullSeparated, "the --files-from list and the --list output are separated by NUL bytes");
    app.add_option("--base", c.base, "with -o, write each output at its input's path below DIR")
        ->option_text("DIR");
    app.add_flag("--checksums", c.checksums, "put the SHA-256 of each input and output in the report");
    app.add_flag("-r,--recursive", c.recursive, "convert the documents in the folders named, and below");
    app.add_option("-o,--output-dir", c.outDir, "write the outputs under DIR, mirroring the inputs' paths")
        ->option_text("DIR");
    app.add_flag("-L,--follow", c.follow,
                 "follow symbolic links met in the walk, where they lead inside the folders named");
    app.add_option("--max-output", c.maxOutput,
                   "fail a document whose output would pass SIZE (default: 1G or 1000 times the input)")
        ->option_text("SIZE")
        ->transform(CLI::Validator(
            [](std::string& text) {
                std::optional<std::uint64_t> size = parseSize(text);
                if (!size)
                    return std::string("not a size: ") + text;
                // The text is replaced by the plain number of bytes because CLI11 converts it to
                // an integer only after this step: "1K" arrives there as "1024".
                text = std::to_string(*size);
                return std::string();
            },
            ""));
    app.add_flag("--list", c.list, "only detect each document's format and list it; convert nothing");
    app.add_option("-j,--jobs", c.jobs, "convert N documents at once (default: the machine's cores)")
        ->option_text("N")
        ->check(CLI::Range(1u, 1024u));
    app.add_option("--format", format, "the documents' format: auto (detected), wp42, wp50, wp6 or ws")
        ->option_text("FORMAT")
        ->check(CLI::IsMember({"auto", "wp42", "wp50", "wp6", "ws"}));
    app.add_option("--margin", c.margin, "WordPerfect: the left margin column of every line (default 10)")
        ->option_text("N");
    app.add_flag("--whole-lines", c.wholeLines, "WordPerfect: write lines longer than 77 columns whole");
    app.add_flag("--summary", c.summary, "WordPerfect 4.2: convert the summary and comment text");
    app.add_flag("--small-scripts", c.smallScripts, "WordStar: set script characters in the SMALL font");
    app.add_option("--trick", c.trickFile, "WordStar: the trick macro file")->option_text("FILE");
    app.add_flag("--force", c.force, "replace outputs that exist already");
    app.add_option("--report", c.reportFile, "write one JSON line for each document to FILE")->option_text("FILE");
    app.add_flag("--strict", c.strict, "count complaints, suspect documents and documents not converted as failures");
    app.add_option("--timeout", c.timeoutSeconds, "give up on a document after SECONDS (default 60; 0: never)")
        ->option_text("SECONDS")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--preview", c.preview,
                 "write a web page of each output beside it (OUTPUT.html); with -o, an index.html there too");
    // The "!" makes this a negative flag: giving it stores false in selfCheck, which is otherwise
    // true.
    app.add_flag("!--no-self-check", c.selfCheck,
                 "do not count each document's words in and out (nor report the suspect)");
    app.add_flag("-q,--quiet", c.quiet, "print no summary line and no progress");
    app.add_flag("-v,--verbose", c.verbose, "print each document's status and complaints");
    app.set_version_flag("--version", "qzconv " + std::string(version));
}

// What CLI11 cannot say: combinations of options and inputs.
std::optional<std::string> conflict(const Config& c)
{
    // The first conflict found is the one reported, so the order of the tests decides the message.
    // Only "-" among the inputs counts here; "--files-from -" also reads standard input but is a
    // list of names, not a document.
    bool dash = std::find(c.inputs.begin(), c.inputs.end(), "-") != c.inputs.end();
    if (c.inputs.empty() && !c.filesFrom)
        return "no input: name files or folders, or --files-from FILE";
    if (dash && c.filesFrom)
        return "- (standard input) must be the only input: no --files-from";
    if (c.base && !c.outDir)
        return "--base needs -o: the outputs go below the -o folder";
    if (dash && c.inputs.size() > 1)
        return "- (standard input) must be the only input";
    if (dash && (c.outDir || c.list || c.preview || c.recursive || c.reportFile))
        return "- (standard input) writes standard output: no -o, -r, --list, --preview or --report";
    if (c.quiet && c.verbose)
        return "-q and -v exclude each other";
    if (c.list && (c.reportFile || c.preview))
        return "--list converts nothing: no --report or --preview";
    return std::nullopt;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, unsigned defaultJobs, std::ostream& out,
                                   std::ostream& err)
{
    CLI::App app{"Converts WordPerfect 4.2 and 5.0 and WordStar documents, one by one or whole archives, "
                 "into Quazel documents.",
                 "qzconv"};
    // This comes before the options are defined and parsed.
    qzcli::useGnuMessages(app);
    Config c;
    c.jobs = defaultJobs;
    // CLI11 keeps references to c and format, so both must live until the parse is over.
    std::string format = "auto";
    defineOptions(app, c, format);
    app.footer("Exit status: 0 when no document failed, 1 a usage error, 2 when a document failed, "
               "130 when interrupted.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also leaves the parse by an exception for --help and --version, with code 0. Its
        // other codes, which differ by kind of error, all become 1, the status the footer promises
        // for a usage error.
        int code = app.exit(e, out, err);
        return {std::nullopt, code == 0 ? 0 : 1};
    }
    // The lookup finds its name: a given one has passed the IsMember check, and the default "auto"
    // is in the map.
    c.format = formatNames.at(format);
    if (std::optional<std::string> why = conflict(c)) {
        err << "qzconv: " << *why << "\nTry 'qzconv --help' for more information.\n";
        return {std::nullopt, 1};
    }
    return {c, 0};
}

}  // namespace qzconv
