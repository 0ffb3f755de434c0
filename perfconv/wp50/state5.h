#pragma once
// State of the WordPerfect 5.0 translator that lives for the whole run.

#include <cstdint>

namespace perfconv {

struct Trans5State {
    int rowNum = 1;   // line counter for messages
    int pageNum = 1;  // page counter for messages and page selectors
};

}  // namespace perfconv
