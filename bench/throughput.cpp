// Throughput of each converter run end to end as a user runs it: the program
// started on a generated document in a directory of its own, writing its
// output document and temporary files there. Reports MB of input per second
// at three sizes (equal figures mean a linear cost), with cat copying the same
// file as the yardstick.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/docgen.h"
#include "bench/spawn.h"

namespace {

namespace fs = std::filesystem;
using qzbench::Format;

constexpr int64_t megabyte = int64_t{1} << 20;
constexpr int sizesInMegabytes[] = {1, 8, 64};

// A scratch directory holding the generated documents, removed at the end.
class Workspace {
public:
    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "qzbench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern must be a writable buffer and holds
        // the real directory name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("can't create a scratch directory");
        dir_ = pattern;
    }
    ~Workspace()
    {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A copy's destructor would remove the directory while the other object still uses it.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const fs::path& dir() const { return dir_; }

    // The document of a format and size, written on first use.
    const fs::path& document(Format f, int megabytes)
    {
        auto key = std::make_pair(f, megabytes);
        auto it = docs_.find(key);
        if (it != docs_.end())
            return it->second;
        fs::path name = dir_ / (std::string(qzbench::formatName(f)) + "-" +
                                std::to_string(megabytes) + "." + extension(f));
        write(name, qzbench::generate(f, static_cast<size_t>(megabytes * megabyte)));
        // References into a std::map outlive later insertions, so a caller may keep this path
        // while further documents are added.
        return docs_.emplace(key, name).first->second;
    }

    const fs::path& macros()
    {
        // An empty path marks the macro file as not yet written.
        if (macros_.empty()) {
            macros_ = dir_ / "greek.mac";
            write(macros_, qzbench::trickMacros());
        }
        return macros_;
    }

private:
    static const char* extension(Format f) { return f == Format::wordstar ? "ws" : "wp"; }
    static void write(const fs::path& name, const std::string& bytes)
    {
        std::ofstream out(name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    fs::path macros_;
    std::map<std::pair<Format, int>, fs::path> docs_;
};

enum class Tool { copy, perfconv, starconv, starconvTrick };

struct Case {
    std::string name;
    Tool tool;
    Format format;
};

// The command line of a case on a document, and the file it writes.
struct Command {
    std::vector<std::string> argv;
    fs::path output;
    fs::path stdoutPath = "/dev/null";
};

// Programs run inside the workspace directory, so the arguments are bare file names, while the
// output path stays whole for convert to remove.
Command command(const Case& c, Workspace& ws, const fs::path& doc)
{
    fs::path out = doc;
    switch (c.tool) {
    case Tool::copy:
        out.replace_extension(".copy");
        // cat writes to standard output, so the copy is both the output and the place standard
        // output goes.
        return {{"cat", doc.filename().string()}, out, out};
    case Tool::perfconv:
        out.replace_extension(".qzd");
        return {{PERFCONV_BIN, doc.filename().string(), out.filename().string()}, out};
    case Tool::starconv:
    case Tool::starconvTrick: break;
    }
    // starconv gets no output name; its result is looked for beside the document, ws-8.ws giving
    // ws-8.QZD.
    out.replace_extension(".QZD");
    std::vector<std::string> argv{STARCONV_BIN, doc.filename().string()};
    if (c.tool == Tool::starconvTrick)
        argv.push_back("-t:" + ws.macros().filename().string());
    return {argv, out};
}

// The document, and the macro file if the case needs one, are written before the loop, so
// generating them is never timed.
void convert(benchmark::State& state, Workspace& ws, const Case& c)
{
    const fs::path& doc = ws.document(c.format, static_cast<int>(state.range(0)));
    Command cmd = command(c, ws, doc);
    std::string dir = ws.dir().string();
    for (auto _ : state) {
        // Each run starts without the previous output, and removing that stays off the clock; on
        // the first pass a missing file is no error.
        state.PauseTiming();
        fs::remove(cmd.output);
        state.ResumeTiming();
        if (qzbench::runProgram(dir, cmd.argv, cmd.stdoutPath.string()) != 0) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the program failed");
            break;
        }
    }
    // The real size is taken because a generated document runs somewhat past the size asked for.
    auto bytes = static_cast<int64_t>(fs::file_size(doc));
    state.SetBytesProcessed(state.iterations() * bytes);
    // The megabytes of one run are multiplied by the iterations, divided by the time, then
    // inverted: 8 MB in 0.4 s a run is 20 MB/s, shown as 0.05 s per MB.
    state.counters["s_per_MB"] = benchmark::Counter(
        static_cast<double>(bytes) / megabyte,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    fs::remove(cmd.output);
}

std::vector<Case> cases()
{
    std::vector<Case> all{
        {"cat/wp42", Tool::copy, Format::wp42},
        {"perfconv/wp42", Tool::perfconv, Format::wp42},
        {"cat/wp50", Tool::copy, Format::wp50},
        {"perfconv/wp50", Tool::perfconv, Format::wp50},
        {"cat/wp6", Tool::copy, Format::wp6},
        {"perfconv/wp6", Tool::perfconv, Format::wp6},
    };
    // Without a starconv program the WordStar cases are all left out, cat's yardstick among them.
    if (std::string_view(STARCONV_BIN).empty())
        return all;
    all.push_back({"cat/ws", Tool::copy, Format::wordstar});
    all.push_back({"starconv/ws", Tool::starconv, Format::wordstar});
    all.push_back({"starconv-trick/ws", Tool::starconvTrick, Format::wordstar});
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has taken the library's own flags out of argv, so whatever remains is unknown.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Workspace ws;
    for (const Case& c : cases()) {
        // The case is captured by value because the vector from cases() is gone when the
        // benchmarks run; the workspace is captured by reference and lives to the end of main.
        auto* b = benchmark::RegisterBenchmark(c.name.c_str(),
                                               [&ws, c](benchmark::State& s) { convert(s, ws, c); });
        for (int mb : sizesInMegabytes)
            b->Arg(mb);
        // The work happens in a child process, which this process's CPU time would miss, so rates
        // are based on wall-clock time.
        b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
