#pragma once
// The library's side of the two converters: each runs the program's run
// sequence on fresh state, with the library's ends, and returns the output
// document's bytes, or writes them to the caller's descriptor. A fatal
// error goes to the sink and unwinds as qz::Fatal.

#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "io/stream.h"
#include "qz/convert.h"
#include "writer/diagnostics.h"

namespace qz::convert_detail {

// What a conversion reads: the file at path when there is one, else bytes.
struct Source {
    std::string_view bytes;
    const std::string* path = nullptr;

    std::string name() const { return path ? *path : std::string("input"); }
};

// Where a conversion's document goes: into memory, to be returned, or to
// the caller's descriptor fd.
struct Target {
    std::optional<int> fd;
};

// Where the groups' streams live: in memory, unless the document goes to a
// descriptor and its input is larger than the options keep in memory.
TempPlace tempsFor(const Source& in, const Target& out, const Options& options);
// The library's ends of a run: the source as the input, named by its path
// (or "input"), and the target as the output, named "output"; the main
// text's stream is given room for the document before the translation,
// and every stream is held to the output limit of the options (or the
// default one for the source). A run that fails for the limit, or for a
// write, says so with the system's reason.
class LibraryEnds final : public RunEnds {
public:
    LibraryEnds(const Source& in, const Target& out, const Options& options) : in_(in), out_(out), options_(options) {}
    void openInput(ConverterHost& host) override;
    void openOutput(ConverterHost& host) override;
    void begin(ConverterHost& host) override;
    void abandon(ConverterHost& host) override;

private:
    const Source& in_;
    const Target& out_;
    const Options& options_;
    // Outlives the run's streams, which are held to it.
    OutputLimit limit_;
};

// The document's bytes; none when it went to a descriptor.
std::string runPerfconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink);
std::string runStarconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink);

}  // namespace qz::convert_detail
