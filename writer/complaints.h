#pragma once
// A limit on the complaints a run writes: a damaged document can draw one
// from every byte, millions in all. The first `shown` are written; the rest
// are only counted, and one closing line tells how many were left out.

#include <cstdint>
#include <ostream>

namespace qz {

class ComplaintLimit {
public:
    static constexpr int64_t shown = 1000;

    // Whether the next complaint is to be written; when not, it is counted.
    bool admit()
    {
        if (written_ < shown) {
            ++written_;
            return true;
        }
        ++omitted_;
        return false;
    }
    // Writes "N more complaints not shown" on a line of its own when any
    // were left out, once; complaints after it are counted afresh.
    void close(std::ostream& err);

private:
    int64_t written_ = 0;
    int64_t omitted_ = 0;
};

}  // namespace qz
