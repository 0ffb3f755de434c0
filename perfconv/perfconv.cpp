// perfconv's entry: banner, options, the streams, translation and the merge.

#include <array>

#include "perfconv/getopts.h"
#include "perfconv/perfconv.h"
#include "perfconv/wp42/notes.h"
#include "perfconv/wp42/trans4.h"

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

qz::WriterSettings writerSettings(const Options& opt, qz::TempPlace temps)
{
    qz::WriterSettings ws;
    ws.groupCount = 3;
    ws.margins = true;
    ws.leftMargin = opt.MarginOffset;
    ws.rightMargin = opt.MarginOffset + 64;
    ws.returnEnd = qz::ReturnEnd::flush;
    ws.fontErrorsFatal = false;
    ws.noteSeparator = true;
    ws.splitLongLines = opt.Truncate == 0;
    ws.temps = temps;
    return ws;
}

Perfconv::Perfconv(const RunEnv& env, const Options& o)
    : err(env.err), temps(env.temps), sink(env.sink), opt(o), w(*this, writerSettings(o, env.temps))
{
}

void Perfconv::translateItem(int16_t ch) { translate4(*this, ch); }

void Perfconv::insertSeparator() { perfconv::insertSeparator(*this); }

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

namespace {
// The banner, then the options applied and the file names gathered into
// args; throws qz::Fatal with the usage text or the option listing.
Options startRun(std::vector<std::string>& args, const RunEnv& env)
{
    banner(env.err);
    if (args.empty())
        args.emplace_back("perfconv");
    Options opt;
    auto tab = optTab(opt);
    if (getopts(args, {tab.data(), static_cast<int>(tab.size())}, env.err) < 3)
        usage(env.err, opt);
    return opt;
}
}  // namespace

int run(std::vector<std::string> args, const RunEnv& env)
{
    Options opt;
    try {
        opt = startRun(args, env);
    } catch (const qz::Fatal& fatal) {
        return fatal.status;
    }
    Perfconv s(env, opt);
    try {
        getFiles(s, args);
        translate(s);
        // A read error ended the translation early: the document would be
        // cut off where the error struck.
        if (s.inFile.failed())
            s.croak("can't read", s.inName);
        s.w.mergeFiles(s.outFile, s.outName);
        s.complaints.close(s.err);
        return 0;
    } catch (const qz::Fatal& fatal) {
        // A failed run leaves no part of a document behind.
        s.outFile.discard();
        return fatal.status;
    }
}

}  // namespace perfconv
