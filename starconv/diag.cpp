// starconv's diagnostics: complaints go on, croak ends the run. They are
// written to the run's message stream, up to the limit of complaints shown,
// or handed to its sink where it has one.

#include "starconv/starconv.h"

namespace starconv {

namespace {
constexpr std::string_view name = "STARCONV";
}

void Starconv::bitch(std::string_view st)
{
    if (sink)
        sink->complaint(st, 0, 0);
    else if (complaints.admit())
        err << '\n' << name << " complaint: " << st << '.';
}

// The writer's complaints: starconv counts no rows or pages.
void Starconv::errorMsg(std::string_view st, int, int) { bitch(st); }

void Starconv::croak(std::string_view st1, std::string_view st2)
{
    if (sink) {
        sink->fatal(st1, st2);
    } else {
        complaints.close(err);
        err << '\n' << name << " error: " << st1 << ' ' << st2;
    }
    throw qz::Fatal{2};
}

}  // namespace starconv
