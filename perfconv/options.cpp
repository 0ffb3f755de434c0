// perfconv's options, in one struct from either of the two places they come
// from: the command line (the option table, its listing and the usage text)
// or the library's options.

#include <array>

#include "perfconv/getopts.h"
#include "perfconv/perfconv.h"
#include "qz/convert.h"

namespace perfconv {

namespace {

std::array<optEntry, 3> optTab(Options& opt)
{
    return {{
        {'m', INTOPT, 0, &opt.MarginOffset, "Margin offset"},
        {'t', BOOLOPT, 0, &opt.Truncate, "Truncate long lines"},
        {'s', BOOLOPT, 0, &opt.SummaryComment, "include document Summary and comments"},
    }};
}

}  // namespace

void banner(std::ostream& err)
{
    err << "PERFCONV - WordPerfect to Quazel converter  Version 1.1\n"
        << "Free software: no warranty; check every converted document.\n";
}

void usage(std::ostream& err, Options opt)
{
    err << "\nusage:\tperfconv [-mt] <in-file> <out-file>\n\n";
    auto tab = optTab(opt);
    optUsage({tab.data(), static_cast<int>(tab.size())}, err);
    throw qz::Fatal{1};
}

Options commandLine(std::vector<std::string>& args, std::ostream& err)
{
    banner(err);
    if (args.empty())
        args.emplace_back("perfconv");
    Options opt;
    auto tab = optTab(opt);
    if (getopts(args, {tab.data(), static_cast<int>(tab.size())}, err) < 3)
        usage(err, opt);
    return opt;
}

Options optionsOf(const qz::Options& options)
{
    Options opt;
    opt.MarginOffset = heldIn<int16_t>(options.margin);
    opt.Truncate = options.wholeLines ? 1 : 0;
    opt.SummaryComment = options.summary ? 1 : 0;
    opt.otherWordPerfectAs50 = options.otherWordPerfectAs50;
    return opt;
}

}  // namespace perfconv
