#pragma once
// A perfconv run on in-memory input, the base of the translator tests' rigs.

#include <cstdint>
#include <sstream>

#include "perfconv.h"

namespace qztest {

// A run whose main, note and header group streams are opened anonymously,
// with the left margin at the given offset.
struct PerfconvRig {
    explicit PerfconvRig(int margin = 10) : s({err, qz::TempPlace::anonymous})
    {
        s.MarginOffset = static_cast<int16_t>(margin);
        s.w.settings.MarginOffset = margin;
        s.w.initVars();
        s.w.tempfile(s.w.mainG, "main");
        s.w.tempfile(s.w.noteG, "note");
        s.w.tempfile(s.w.headG, "head");
    }
    PerfconvRig(const PerfconvRig&) = delete;
    PerfconvRig& operator=(const PerfconvRig&) = delete;

    qz::row& base() { return s.w.mainG.base(); }

    std::ostringstream err;  // made before s, which writes to it
    perfconv::Perfconv s;
};

}  // namespace qztest
