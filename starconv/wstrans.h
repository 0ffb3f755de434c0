#pragma once
// The character translator: control codes, their bit-7 forms and the
// toggles they flip.

#include "starconv/starconv.h"

namespace starconv {

void wstranslate(Starconv& s, int16_t c);
// A character of an extended-character run: the PC character of the byte,
// in its font slot, where the text stands.
void ws_doExtendedChar(Starconv& s, uint8_t b);
// The character path of text bytes, for a text byte and the run of text
// bytes after it: each is placed with bit 7 cleared, one column, and none
// is a break point.
inline void placeLowBits(Starconv& s, char lead, std::string_view rest)
{
    s.w.placeUnbroken<static_cast<char>(OFFHIGHBIT)>(lead, rest);
}
void dobold(Starconv& s);
void dounderline(Starconv& s);
void doitalic(Starconv& s);
void dodoublestrike(Starconv& s);
void dostrikeout(Starconv& s);
void doformfeed(Starconv& s);
void ws_doHardReturn(Starconv& s);

// Whether the LF just read from the input ends its line by itself: the byte
// before it is neither CR nor CR with bit 7, as in files whose line ends lost
// their CR on other systems.
bool lineFeedAlone(Starconv& s);
// An LF alone: a hard return, then the next line is examined for a dot
// command, as after CR LF.
void ws_doLineFeed(Starconv& s);

}  // namespace starconv
