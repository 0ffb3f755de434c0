#pragma once
// The look and the behaviour of the index page: its style sheet and its
// one inline script, which sorts the table by a column and shows only the
// statuses chosen. The page fetches nothing.

#include <string_view>

namespace qzconv {

std::string_view indexStyle();
std::string_view indexScript();

}  // namespace qzconv
