#pragma once
// Superscript and subscript runs and one-item scripts.

#include "starconv/starconv.h"

namespace starconv {

void ws_do_superscript(Starconv& s);
void ws_do_subscript(Starconv& s);
void doSuperScript(Starconv& s, char ch);
void doSubScript(Starconv& s, char ch);

}  // namespace starconv
