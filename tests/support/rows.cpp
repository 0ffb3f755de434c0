/*
 * Turns a writer's group counters, rows and stream contents into one labelled text, so that a
 * difference between two runs shows up in a plain string comparison.
 */
#include "tests/support/rows.h"

#include "tests/support/fixtures.h"

namespace qztest {

std::string rowState(qz::Writer& w)
{
    std::string state;
    for (qz::groupType t : {qz::MAIN, qz::NOTE, qz::HEAD, qz::FOOT}) {
        const qz::group& g = w.groupOf(t);
        state += "group " + std::to_string(t) + " rows " + std::to_string(g.Supers) + "/" + std::to_string(g.Subs) +
                 " at " + std::to_string(g.CurRow) + " new " + std::to_string(g.NewLine) + "\n";
        // Rows is walked in full, whatever Supers and Subs say, so text left in an unused row
        // counts too.
        for (const qz::row& r : g.Rows)
            state += r.line + "|" + std::to_string(r.pos) + "," + std::to_string(r.whPos) + "," +
                     std::to_string(r.whPtr) + "\n";
        state += "stream:" + written(w, t) + "\n";
    }
    return state;
}

}  // namespace qztest
