// starconv's options, in one struct from either of the two places they come
// from: the command line, whose number of arguments chooses the mode, or
// the library's options.

#include "qz/convert.h"
#include "starconv/starconv.h"

namespace starconv {

namespace {

enum class Mode { plain, smallPlain, trick, smallTrick, none };

constexpr std::string_view trickPrefix = "-t:";

// The mode chosen by the number of arguments after the program name.
Mode chooseMode(const std::vector<std::string>& args)
{
    switch (args.size()) {
    case 2:
        return Mode::plain;
    case 3:
        return trick_or_small(args[2]) ? Mode::smallPlain : Mode::trick;
    case 4:
        return Mode::smallTrick;
    default:
        return Mode::none;
    }
}

// The trick macro file named by a trick option; a trick option must begin
// with "-t:". It is checked before any file is opened, so that a wrong
// option creates and empties nothing.
std::string trickFileName(std::ostream& err, const std::string& option)
{
    if (option.compare(0, trickPrefix.size(), trickPrefix) != 0)
        usage(err);
    return option.substr(trickPrefix.size());
}

}  // namespace

void banner(std::ostream& err)
{
    err << "STARCONV -WordStar to Quazel Converter Version 1.00\n"
        << "Free software: no warranty; check every converted document.\n";
}

void usage(std::ostream& err)
{
    err << "USAGE: starconv filename [-t:trickmacrofile] [-s]\n";
    throw qz::Fatal{1};
}

// A second argument of exactly "-s" asks for small plain mode; anything else
// is a trick option.
bool trick_or_small(const std::string& arg) { return arg == "-s"; }

Options commandLine(const std::vector<std::string>& args, std::ostream& err)
{
    banner(err);
    if (args.size() < 2)
        usage(err);
    Options opt;
    Mode mode = chooseMode(args);
    if (mode == Mode::trick || mode == Mode::smallTrick) {
        opt.reading = Options::Reading::trick;
        opt.trickFile = trickFileName(err, args[2]);
    } else if (mode == Mode::none) {
        opt.reading = Options::Reading::none;
    }
    if (mode == Mode::smallPlain || mode == Mode::smallTrick)
        opt.Ssmallset = 1;
    return opt;
}

Options optionsOf(const qz::Options& options)
{
    Options opt;
    opt.Ssmallset = options.smallScripts ? 1 : 0;
    if (options.trickMacros) {
        opt.reading = Options::Reading::trick;
        opt.trickBytes = *options.trickMacros;
    }
    return opt;
}

}  // namespace starconv
