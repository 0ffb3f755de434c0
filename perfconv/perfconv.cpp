// perfconv's entry: banner, options, the streams, translation and the merge.

#include <array>

#include "getopts.h"
#include "perfconv.h"
#include "wp42/notes.h"
#include "wp42/trans4.h"

namespace perfconv {

namespace {

qz::WriterSettings writerSettings(const RunEnv& env)
{
    qz::WriterSettings ws;
    ws.kind = qz::WriterKind::perfconv;
    ws.temps = env.temps;
    return ws;
}

std::array<optEntry, 3> optTab(Perfconv& s)
{
    return {{
        {'m', INTOPT, 0, &s.MarginOffset, "Margin offset"},
        {'t', BOOLOPT, 0, &s.Truncate, "Truncate long lines"},
        {'s', BOOLOPT, 0, &s.SummaryComment, "include document Summary and comments"},
    }};
}

}  // namespace

Perfconv::Perfconv(const RunEnv& env)
    : err(env.err), temps(env.temps), sink(env.sink), w(*this, writerSettings(env))
{
}

void Perfconv::translateItem(int16_t ch) { translate4(*this, ch); }

void Perfconv::insertSeparator() { perfconv::insertSeparator(*this); }

void banner(Perfconv& s)
{
    s.err << "PERFCONV - WordPerfect to Quazel converter  Version 1.1\n"
          << "Free software: no warranty; check every converted document.\n";
}

void usage(Perfconv& s)
{
    s.err << "\nusage:\tperfconv [-mt] <in-file> <out-file>\n\n";
    auto tab = optTab(s);
    optUsage({tab.data(), static_cast<int>(tab.size())}, s.err);
    throw qz::Fatal{1};
}

void initVars(Perfconv& s)
{
    s.w.settings.MarginOffset = s.MarginOffset;
    s.w.settings.Truncate = s.Truncate;
    s.w.initVars();
}

int run(std::vector<std::string> args, const RunEnv& env)
{
    Perfconv s(env);
    try {
        banner(s);
        if (args.empty())
            args.emplace_back("perfconv");
        auto tab = optTab(s);
        if (getopts(args, {tab.data(), static_cast<int>(tab.size())}, s.err) < 3)
            usage(s);
        initVars(s);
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
