#pragma once
// The two views of the web page, each from the document's outline.

#include <string_view>

#include "qzview/outline.h"
#include "qzview/render.h"

namespace qzview {

Rendering renderPageView(const Outline& o, std::string_view title);
Rendering renderReadingView(const Outline& o, std::string_view title);

}  // namespace qzview
