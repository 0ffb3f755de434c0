#pragma once
// The bound on codes that carry text nested inside one another, kept for
// both WordPerfect translators.

#include "perfconv/perfconv.h"

namespace perfconv {

// One level of a text-enclosing code, held by its handler while it runs.
// Beyond maxNesting levels the code is refused with a complaint: its
// handler returns at once, so its opening byte is dropped and the bytes
// after it are dispatched as usual.
class NestLevel {
public:
    explicit NestLevel(Perfconv& s);
    ~NestLevel();
    NestLevel(const NestLevel&) = delete;
    NestLevel& operator=(const NestLevel&) = delete;
    bool refused() const { return refused_; }

private:
    Perfconv& s_;
    bool refused_;
};

}  // namespace perfconv
