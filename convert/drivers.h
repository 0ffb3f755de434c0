#pragma once
// The library's side of the two converters: each runs one conversion on
// fresh state and returns the output document's bytes, or writes them to
// the caller's descriptor. A fatal error goes to the sink and unwinds as
// qz::Fatal.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "io/stream.h"
#include "qz/convert.h"
#include "writer/diagnostics.h"
#include "writer/host.h"
#include "writer/writer.h"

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
// Opens the output stream on the target; a descriptor that cannot be taken
// is fatal.
void openTarget(TextStream& outFile, const Target& out, WriterHost& host);
// Opens the reader on the source with the deadline of the options; a file
// that cannot be opened is fatal.
void openSource(ByteReader& reader, const Source& in, const Options& options, WriterHost& host);
// The limit of the options, or the default one for the source, held on
// the output stream, the writer's groups and the reader.
void limitOutput(OutputLimit& limit, const Source& in, const Options& options, Writer& w, TextStream& outFile,
                 ByteReader& reader);
// After the translation and after the merge: a document whose output passed
// its limit is fatal.
void checkOutput(const OutputLimit& limit, WriterHost& host);
// Runs the merge; where it fails for a write to the output or to a group's
// stream, the fatal error names the system's reason.
void mergeWithReason(const std::function<void()>& merge, const TextStream& outFile, const Writer& w,
                     WriterHost& host);
// Room for the main text of the document read from the source, which the
// output takes over at the end: twice the input's size, as margins and
// escapes make the text longer (up to a limit).
void reserveMainText(Writer& w, const Source& in);
// After the translation: an input that ended at the deadline, at a read
// error, or that changed while it was read, is fatal, for the document
// would be cut off there.
void checkInput(const ByteReader& reader, const Source& in, WriterHost& host);

// The document's bytes; none when it went to a descriptor.
std::string runPerfconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink);
std::string runStarconv(const Source& in, const Target& out, const Options& options, DiagnosticSink& sink);

}  // namespace qz::convert_detail
