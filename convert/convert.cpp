// The library's entry: one conversion on fresh state, its complaints and
// fatal error gathered as records, nothing thrown.

#include <new>
#include <stdexcept>

#include "convert/drivers.h"
#include "qz/convert.h"

namespace qz {

namespace {

using convert_detail::Source;
using convert_detail::Target;

// Gathers the run's complaints, up to the number kept, and its fatal error.
class Collector final : public DiagnosticSink {
public:
    Collector(Result& result, std::size_t kept) : result_(result), kept_(kept) {}

    // Counts past the limit too: with kept_ at 2, five complaints leave two records and a count of
    // 5, and run() takes the status from the count.
    void complaint(std::string_view text, int row, int page) override
    {
        ++result_.complaintCount;
        if (result_.complaints.size() < kept_)
            result_.complaints.push_back({std::string(text), row, page});
    }
    // Joins the two parts with a blank, so "can't read" and "input" give "can't read input"; an
    // empty second part adds nothing.
    void fatal(std::string_view st1, std::string_view st2) override
    {
        result_.error = st1;
        if (!st2.empty())
            result_.error.append(" ").append(st2);
    }

private:
    Result& result_;
    std::size_t kept_;
};

// Drops partial output and keeps an error already recorded, so the text from the sink wins over
// the general reason given here.
void fail(Result& result, const char* why) noexcept
{
    result.status = Status::failed;
    result.output.clear();
    if (!result.error.empty())
        return;
    // The assignment may allocate, and an exception leaving this noexcept function would end the
    // process.
    try {
        result.error = why;
    } catch (const std::bad_alloc&) {
        // With no memory for the text, the status alone tells the failure.
    }
}

Result run(const Source& in, const Target& out, Format format, const Options& options)
{
    Result result;
    try {
        Collector sink(result, options.complaintsKept);
        // Formats other than ws go to perfconv, which thus serves both wp42 and wp50.
        result.output = format == Format::ws ? convert_detail::runStarconv(in, out, options, sink)
                                             : convert_detail::runPerfconv(in, out, options, sink);
        result.status = result.complaintCount == 0 ? Status::converted : Status::convertedWithComplaints;
    } catch (const Fatal&) {
        fail(result, "failed");
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler must stay ahead of the general
        // one.
        fail(result, "out of memory");
    } catch (const std::exception& e) {
        fail(result, e.what());
    } catch (...) {
        fail(result, "internal error");
    }
    return result;
}

}  // namespace

Result convert(std::string_view bytes, Format format, const Options& options)
{
    // A null path selects the bytes, and a Target without a descriptor selects memory.
    return run(Source{bytes, nullptr}, Target{}, format, options);
}

Result convertFile(const std::string& path, Format format, const Options& options)
{
    // Source holds the address of the caller's string, which is enough because run() finishes
    // before this returns.
    return run(Source{{}, &path}, Target{}, format, options);
}

Result convertTo(std::string_view bytes, Format format, int fd, const Options& options)
{
    // With a descriptor as target the document goes there, and the result's output stays empty.
    return run(Source{bytes, nullptr}, Target{fd}, format, options);
}

Result convertFileTo(const std::string& path, Format format, int fd, const Options& options)
{
    return run(Source{{}, &path}, Target{fd}, format, options);
}

}  // namespace qz
