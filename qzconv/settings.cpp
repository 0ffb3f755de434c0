#include "qzconv/settings.h"

#include <chrono>

#include "qzconv/input.h"

namespace qzconv {

std::optional<ConversionSettings> conversionSettings(const Config& c, std::ostream& err)
{
    ConversionSettings s;
    s.options.margin = c.margin;
    s.options.wholeLines = c.wholeLines;
    s.options.summary = c.summary;
    s.options.smallScripts = c.smallScripts;
    s.options.maxOutput = c.maxOutput;
    s.format = c.format;
    // A format named is the reading asked for, whatever the prefix says.
    s.options.otherWordPerfectAs50 = c.format == qz::Format::wp50;
    if (c.trickFile) {
        InputFile trick = readInput(*c.trickFile);
        if (!trick.ok) {
            err << "qzconv: " << *c.trickFile << ": cannot read the trick macro file: " << trick.error << '\n';
            return std::nullopt;
        }
        s.options.trickMacros = std::move(trick.bytes);
        s.trickFile = trick.status;
    }
    return s;
}

qz::Options withDeadline(const qz::Options& options, double timeoutSeconds)
{
    qz::Options o = options;
    // Past about thirty years a deadline would overflow the clock; that is no deadline.
    if (timeoutSeconds > 0 && timeoutSeconds < 1e9) {
        auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(timeoutSeconds));
        o.deadline = std::chrono::steady_clock::now() + span;
    }
    return o;
}

}  // namespace qzconv
