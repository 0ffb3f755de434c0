#pragma once
// State of the WordPerfect 5.0 translator that lives for the whole run.

#include <cstdint>


namespace perfconv {

struct Trans5State {
    // The prefix names 5.1: the codes 5.1 adds are read by their lengths.
    bool wp51 = false;
    // The Far-East variant: a printable character is stored as the byte
    // 0x21 and the character.
    bool farEast = false;

    int rowNum = 1;   // line counter for messages; only a page end resets it
    int pageNum = 1;  // page counter for messages and page selectors

    int center = 0;          // a centred text is being translated
    int attr = 0;            // an attribute is open
    int indent = 0;          // an indented paragraph is open
    int extendNum = 0;       // extended-character codes met so far

    int TableNum = 0;   // table boxes met so far
    int FigureNum = 0;  // figure boxes met so far
    int TextNum = 0;    // text boxes met so far

    double noteSpacing = 0;  // space between notes in inches, set by the note options
    double numSpace = 0;     // the same space in lines
};

}  // namespace perfconv
