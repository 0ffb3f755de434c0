#pragma once
// The writer's one seam to the program that drives it. The writer names no
// program and reads no input: it only reports problems through this
// interface.

#include <cstdint>
#include <string_view>

namespace qz {

class WriterHost {
public:
    virtual ~WriterHost() = default;

    // A complaint with the translator's row and page; the conversion goes on.
    virtual void errorMsg(std::string_view st, int rowNum, int pageNum) = 0;
    // A fatal error: reports and unwinds to the program's entry.
    [[noreturn]] virtual void croak(std::string_view st1, std::string_view st2) = 0;
};

// Thrown after a fatal error or a usage text has been written; the program's
// entry catches it and returns its exit status.
struct Fatal {
    int status = 2;  // 2 a fatal error, 1 a usage or option error
};

}  // namespace qz
