// Reads arbitrary bytes as a Quazel document and renders them as text and
// in both views of the page.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/harness.h"
#include "qzview/render.h"

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "\nqzview fuzz: %s\n", why);
    std::abort();
}

// Whether s is well-formed UTF-8 without control characters other than the
// line end, tab and form feed.
bool cleanUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE2 >> 4 is 14, so 3 bytes. 0 marks a byte
        // that cannot start a character, such as a stray 0x82.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Tested before the continuation bytes are read, so a character cut off at the end is
        // refused without reading past s.
        if (n == 0 || i + n > s.size())
            return false;
        if (n == 1 && b < 0x20 && b != '\n' && b != '\t' && b != '\f')
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view doc = qzfuzz::asText(data, size);
    qzview::Rendering text = qzview::renderText(doc);
    qzview::Rendering page = qzview::renderHtml(doc, "fuzz", qzview::View::page);
    qzview::Rendering reading = qzview::renderHtml(doc, "fuzz", qzview::View::reading);
    // All three renderings come from the same bytes, so success and message must not depend on the
    // form.
    if (text.ok != page.ok || text.ok != reading.ok)
        fail("the forms disagree on whether the document can be read");
    if (text.message != page.message || text.message != reading.message)
        fail("the forms disagree on what they marked");
    // After the comparisons above, text.ok and text.message speak for all three. A refusal is a
    // valid result if it has a message and no output.
    if (!text.ok) {
        if (!text.output.empty() || !page.output.empty() || !reading.output.empty() || text.message.empty())
            fail("a refused document left output or no message");
        return 0;
    }
    if (!cleanUtf8(text.output) || !cleanUtf8(page.output) || !cleanUtf8(reading.output))
        fail("a rendering is not clean UTF-8");
    // The document may itself contain this text, so only the two HTML outputs are searched; in
    // plain text it may stand.
    if (page.output.find("<script") != std::string::npos || reading.output.find("<script") != std::string::npos)
        fail("a page holds a script element");
    return 0;
}
