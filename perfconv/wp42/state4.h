#pragma once
// State of the WordPerfect 4.2 translator that lives for the whole run.

#include <cstdint>

namespace perfconv {

struct Trans4State {
    uint8_t noteNumber = 0x21;  // identifier of the next note
};

}  // namespace perfconv
