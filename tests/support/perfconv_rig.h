#pragma once
// A perfconv run on in-memory input, the base of the translator tests' rigs.

#include <cstdint>
#include <sstream>

#include "perfconv/perfconv.h"

namespace qztest {

// A run whose main, note and header group streams are opened anonymously,
// with the left margin at the given offset.
struct PerfconvRig {
    explicit PerfconvRig(int margin = 10) : s({err, qz::TempPlace::anonymous}, options(margin))
    {
        s.w.tempfile(qz::MAIN, "main");
        s.w.tempfile(qz::NOTE, "note");
        s.w.tempfile(qz::HEAD, "head");
    }
    PerfconvRig(const PerfconvRig&) = delete;
    PerfconvRig& operator=(const PerfconvRig&) = delete;

    const qz::row& base() const { return s.w.groupOf(qz::MAIN).base(); }

    static perfconv::Options options(int margin)
    {
        perfconv::Options opt;
        opt.MarginOffset = static_cast<int16_t>(margin);
        return opt;
    }

    std::ostringstream err;  // made before s, which writes to it
    perfconv::Perfconv s;
};

}  // namespace qztest
