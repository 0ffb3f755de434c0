// starconv's diagnostics: complaints go on, croak ends the run.

#include "starconv.h"

namespace starconv {

namespace {
constexpr std::string_view name = "STARCONV";
}

void Starconv::bitch(std::string_view st)
{
    if (complaints.admit())
        err << '\n' << name << " complaint: " << st << '.';
}

// The writer's complaints: starconv counts no rows or pages.
void Starconv::errorMsg(std::string_view st, int, int) { bitch(st); }

void Starconv::croak(std::string_view st1, std::string_view st2)
{
    complaints.close(err);
    err << '\n' << name << " error: " << st1 << ' ' << st2;
    throw qz::Fatal{2};
}

}  // namespace starconv
