#pragma once
// WordPerfect 6 headers and footers (group 0xD6): the text of header A or
// footer A goes to the header group under its header or footer line, with
// the page selector the 5.0 translator gives; B definitions and watermarks
// are dropped, as 5.0 drops its B definitions.

#include "perfconv/perfconv.h"
#include "perfconv/wp60/group6.h"

namespace perfconv {

void doHeaderFooter6(Perfconv& s, const Group6& g);

}  // namespace perfconv
