// perfconv's diagnostics: complaints go on, croak ends the run.

#include <cstdio>

#include "perfconv.h"

namespace perfconv {

namespace {
constexpr std::string_view name = "PERFCONV";
}

void Perfconv::bitch(std::string_view st)
{
    if (complaints.admit())
        err << '\n' << name << " complaint: " << st << '.';
}

void Perfconv::bitchX(std::string_view st, int16_t hex)
{
    if (!complaints.admit())
        return;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(static_cast<uint16_t>(hex)));
    err << '\n' << name << " complaint: " << st << ": " << digits << '.';
}

void Perfconv::errorMsg(std::string_view st, int rowNum, int pageNum)
{
    if (complaints.admit())
        err << '\n' << name << " complaint: " << st << "  Row: " << rowNum << "  Page: " << pageNum;
}

void Perfconv::croak(std::string_view st1, std::string_view st2)
{
    complaints.close(err);
    err << '\n' << name << " error: " << st1 << ' ' << st2;
    throw qz::Fatal{2};
}

}  // namespace perfconv
