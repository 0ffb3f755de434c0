// A perfconv conversion in the running process: perfconv's run sequence
// with the library's options and ends.

#include <ostream>

#include "convert/drivers.h"
#include "perfconv/perfconv.h"

namespace qz::convert_detail {

std::string runPerfconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink)
{
    std::ostream nowhere(nullptr);
    LibraryEnds ends(in, out, options);
    return perfconv::convertDocument({nowhere, tempsFor(in, out, options), &sink}, perfconv::optionsOf(options),
                                     ends);
}

}  // namespace qz::convert_detail
