#pragma once
// Dot commands: the lines that begin with a period and set page values or
// send a header or footer line to its group.

#include "starconv/starconv.h"

namespace starconv {

// Dot commands. checkendline drops the rest of a command line; the loop in
// checkdotcommand (or firstline_control) then examines the next line.
void checkdotcommand(Starconv& s);
// What a line examined for a dot command turned out to be.
enum class DotLine {
    text,      // no command: its first word was converted as text
    consumed,  // a command that took the line and its line end
    open,      // a header or footer line whose CR is still to be read
};
DotLine processdotcommand(Starconv& s);
DotLine dotcommand(Starconv& s, const std::string& cmd);
void getnumber(Starconv& s, const std::string& cmd);
void donewpage(Starconv& s);
void doomitpage(Starconv& s);
void checkendline(Starconv& s);
void doskipspace(Starconv& s);
void douppercase(std::string& st);

}  // namespace starconv
