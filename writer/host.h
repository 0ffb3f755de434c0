#pragma once
// The writer's one seam to the program that drives it. The writer names no
// program: it reads input, reports problems and, for a one-item script,
// translates one input item, all through this interface.

#include <cstdint>
#include <string_view>

namespace qz {

class WriterHost {
public:
    virtual ~WriterHost() = default;

    // The next input byte as a signed 8-bit value; 0 at the end of the input.
    virtual int16_t nextchar() = 0;
    // Whether the end of the input has been reached (apart from a 0x00 byte).
    virtual bool atEnd() const = 0;

    // A complaint with the translator's row and page; the conversion goes on.
    virtual void errorMsg(std::string_view st, int rowNum, int pageNum) = 0;
    // A fatal error: reports and unwinds to the program's entry.
    [[noreturn]] virtual void croak(std::string_view st1, std::string_view st2) = 0;

    // Translates one input item that begins with the byte ch (a one-item
    // superscript or subscript, doSuperScript and doSubScript).
    virtual void translateItem(int16_t ch) { (void)ch; }
};

// Thrown after a fatal error or a usage text has been written; the program's
// entry catches it and returns its exit status.
struct Fatal {
    int status = 2;  // 2 a fatal error, 1 a usage or option error
};

}  // namespace qz
