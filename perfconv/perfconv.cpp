// perfconv's run sequence, which the program and the library share, and the
// program's entry: options, then the files named on the command line.

#include "perfconv/merge.h"
#include "perfconv/perfconv.h"
#include "perfconv/wp42/trans4.h"

namespace perfconv {

qz::WriterSettings writerSettings(const Options& opt, qz::TempPlace temps)
{
    qz::WriterSettings ws;
    ws.groupCount = 3;
    ws.margins = true;
    ws.leftMargin = opt.MarginOffset;
    ws.rightMargin = opt.MarginOffset + 64;
    ws.returnEnd = qz::ReturnEnd::flush;
    ws.fontErrorsFatal = false;
    ws.splitLongLines = opt.Truncate == 0;
    ws.temps = temps;
    return ws;
}

Perfconv::Perfconv(const RunEnv& env, const Options& o)
    : qz::ConverterHost("PERFCONV", env.err, env.temps, env.sink, writerSettings(o, env.temps)), opt(o)
{
    // Until the dispatch finds a 5.x or 6 prefix, the document is 4.2.
    shared.placeOf = wp42Place;
}

std::string convertDocument(const RunEnv& env, const Options& opt, qz::RunEnds& ends)
{
    Perfconv s(env, opt);
    return qz::runSequence(s, ends, [&] {
        ends.openInput(s);
        if (!opt.otherWordPerfectAs50)
            refuseOtherVersions(s);
        ends.openOutput(s);
        openTemps(s);
        ends.begin(s);
        translate(s);
        s.checkInput();
        mergeFiles(s);
    });
}

int run(std::vector<std::string> args, const RunEnv& env)
{
    return qz::exitStatusOf([&] {
        Options opt = commandLine(args, env.err);
        FileEnds ends(args[1], args[2]);
        convertDocument(env, opt, ends);
    });
}

}  // namespace perfconv
