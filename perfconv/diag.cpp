// perfconv's diagnostics: complaints go on, croak ends the run. They are
// written to the run's message stream, up to the limit of complaints shown,
// or handed to its sink where it has one.

#include <cstdio>

#include "perfconv/perfconv.h"

namespace perfconv {

namespace {
constexpr std::string_view name = "PERFCONV";
}

void Perfconv::bitch(std::string_view st)
{
    if (sink)
        sink->complaint(st, 0, 0);
    else if (complaints.admit())
        err << '\n' << name << " complaint: " << st << '.';
}

void Perfconv::bitchX(std::string_view st, int16_t hex)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(static_cast<uint16_t>(hex)));
    if (sink)
        sink->complaint(std::string(st) + ": " + digits, 0, 0);
    else if (complaints.admit())
        err << '\n' << name << " complaint: " << st << ": " << digits << '.';
}

void Perfconv::errorMsg(std::string_view st, int rowNum, int pageNum)
{
    if (sink)
        sink->complaint(st, rowNum, pageNum);
    else if (complaints.admit())
        err << '\n' << name << " complaint: " << st << "  Row: " << rowNum << "  Page: " << pageNum;
}

void Perfconv::croak(std::string_view st1, std::string_view st2)
{
    if (sink) {
        sink->fatal(st1, st2);
    } else {
        complaints.close(err);
        err << '\n' << name << " error: " << st1 << ' ' << st2;
    }
    throw qz::Fatal{2};
}

}  // namespace perfconv
