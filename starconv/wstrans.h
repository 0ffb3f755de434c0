#pragma once
// The character translator: control codes, their bit-7 forms and the
// toggles they flip.

#include "starconv/starconv.h"

namespace starconv {

void wstranslate(Starconv& s, int16_t c);
void dobold(Starconv& s);
void dounderline(Starconv& s);
void doitalic(Starconv& s);
void dodoublestrike(Starconv& s);
void dostrikeout(Starconv& s);
void doformfeed(Starconv& s);
void ws_doHardReturn(Starconv& s);

}  // namespace starconv
