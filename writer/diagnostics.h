#pragma once
// Where a run's complaints and its fatal error go when its caller keeps them
// as records instead of reading its messages: the library sets one, the
// programs print.

#include <string_view>

namespace qz {

class DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;
    // A complaint; row and page are 0 where it names none.
    virtual void complaint(std::string_view text, int row, int page) = 0;
    // The fatal error that ends the run, its two texts as croak has them.
    virtual void fatal(std::string_view st1, std::string_view st2) = 0;
};

}  // namespace qz
