// The conversion library against the converters' own entry run in-process
// (anonymous temporary files, the output written by name), side by side on
// the same files: many small documents of the three formats on one thread
// and on all cores, then one large document. The library's side writes each
// output file too, as a program built on it would. Then the library alone,
// from bytes in memory to the document in memory. Prints documents a
// second, times and their ratios.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/docgen.h"
#include "perfconv/perfconv.h"
#include "qz/convert.h"
#include "starconv/starconv.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Doc {
    std::string path;
    std::string outPath;
    qz::Format format;
    std::string bytes;  // the document, for the conversions from memory
};

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// perfconv or starconv in-process, as its tests and fuzzers run it.
bool byRun(const Doc& d)
{
    std::ostringstream err, out;
    if (d.format == qz::Format::ws)
        return starconv::run({"starconv", d.path}, {err, out, qz::TempPlace::anonymous}) == 0;
    return perfconv::run({"perfconv", d.path, d.outPath}, {err, qz::TempPlace::anonymous}) == 0;
}

bool byLibrary(const Doc& d)
{
    qz::Result r = qz::convertFile(d.path, d.format);
    writeFile(d.outPath, r.output);
    return r.status != qz::Status::failed;
}

// The library alone: bytes in memory in, the document in memory out.
bool inMemory(const Doc& d) { return qz::convert(d.bytes, d.format).status != qz::Status::failed; }

// Seconds to convert every document with the threads taking the next one.
double timeAll(const std::vector<Doc>& docs, unsigned threads, const std::function<bool(const Doc&)>& convert)
{
    std::atomic<size_t> next{0};
    std::atomic<bool> allOk{true};
    auto start = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < docs.size();)
                if (!convert(docs[i]))
                    allOk = false;
        });
    for (auto& w : workers)
        w.join();
    if (!allOk)
        std::fprintf(stderr, "qz_library: a conversion failed\n");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The smaller of a few timings, each side run in turn.
std::pair<double, double> compare(const std::vector<Doc>& docs, unsigned threads)
{
    double run = 1e30, library = 1e30;
    for (int round = 0; round < 3; ++round) {
        run = std::min(run, timeAll(docs, threads, byRun));
        library = std::min(library, timeAll(docs, threads, byLibrary));
    }
    return {run, library};
}

std::vector<Doc> smallDocuments(const fs::path& dir, size_t count)
{
    constexpr qzbench::Format generated[] = {qzbench::Format::wp42, qzbench::Format::wp50, qzbench::Format::wordstar};
    constexpr qz::Format formats[] = {qz::Format::wp42, qz::Format::wp50, qz::Format::ws};
    std::vector<Doc> docs;
    for (size_t i = 0; i < count; ++i) {
        size_t f = i % 3;
        std::string base = (dir / std::to_string(i)).string();
        std::string path = base + (f == 2 ? ".ws" : ".wp");
        std::string bytes = qzbench::generate(generated[f], 4096, static_cast<uint32_t>(i + 1));
        writeFile(path, bytes);
        docs.push_back({path, base + ".QZD", formats[f], std::move(bytes)});
    }
    return docs;
}

void report(const char* what, size_t count, std::pair<double, double> t)
{
    std::printf("%-34s run %8.0f docs/s   library %8.0f docs/s   library/run time %.2f\n", what,
                static_cast<double>(count) / t.first, static_cast<double>(count) / t.second, t.second / t.first);
}

}  // namespace

int main(int argc, char** argv)
{
    size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    fs::path dir = fs::temp_directory_path() / ("qz_library-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    std::vector<Doc> docs = smallDocuments(dir, count);
    report("4 KB documents, 1 thread", count, compare(docs, 1));
    std::string many = "4 KB documents, " + std::to_string(cores) + " threads";
    report(many.c_str(), count, compare(docs, cores));
    for (unsigned threads : {1u, cores}) {
        double best = 1e30;
        for (int round = 0; round < 3; ++round)
            best = std::min(best, timeAll(docs, threads, inMemory));
        std::printf("4 KB documents in memory, %2u threads: library %8.0f docs/s\n", threads,
                    static_cast<double>(count) / best);
    }

    std::string big = (dir / "big.wp").string();
    writeFile(big, qzbench::generate(qzbench::Format::wp42, size_t{50} << 20));
    std::vector<Doc> one{{big, (dir / "big.QZD").string(), qz::Format::wp42, {}}};
    auto t = compare(one, 1);
    std::printf("%-34s run %8.3f s        library %8.3f s        library/run time %.2f\n", "one 50 MB WordPerfect 4.2 document",
                t.first, t.second, t.second / t.first);

    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
