#pragma once
// WordPerfect 5.0 boxes (code 0xDA): figure and text boxes are drawn as a
// frame of line-drawing characters with the caption below it, table boxes as
// a bold caption and thick lines above and below the table text, and the
// equation boxes of 5.1 files as their equation's text.

#include <cstdint>
#include <string>

#include "perfconv/perfconv.h"

namespace perfconv {

void doWP5box(Perfconv& s);
// N is the length of the box data.
void doWP5TabFig(Perfconv& s, int option, int N);
// A 5.1 equation box: its equation as text, then its caption; a box that
// does not stand in the line stands on lines of its own.
void doWP51equation(Perfconv& s, int N);
int ifChar(uint8_t type);
void doTableCap(Perfconv& s, int capLength);
void storeCap(Perfconv& s, int capLength, std::string& capString);
void drawBox(Perfconv& s, int textLeng, int inLeft, int inTop, int inBottom);
void putCap(Perfconv& s, const std::string& caption, int option);
void drawThickLine(Perfconv& s);

}  // namespace perfconv
