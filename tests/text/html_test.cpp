// The one escaping of text for a web page: the characters HTML gives a
// meaning escaped, and bytes from outside kept only where they are valid
// UTF-8 text.

#include <gtest/gtest.h>

#include "text/html.h"

TEST(Html, TheCharactersOfMarkupAreEscaped)
{
    EXPECT_EQ(qz::htmlEscaped("a<b>&\"c'd"), "a&lt;b&gt;&amp;&quot;c&#39;d");
    EXPECT_EQ(qz::htmlEscaped("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(Html, TextFromOutsideHoldsOnlyValidUtf8)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* title;
        std::string in, out;
    };
    for (const Case& c : std::vector<Case>{
             {"plain text, escaped", "R&D <draft>", "R&amp;D &lt;draft&gt;"},
             {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
             {"an overlong slash, each byte replaced", "a\xC0\xAFz", "a" + fffd + fffd + "z"},
             {"an encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
             {"a Latin-1 byte", "caf\xE9", "caf" + fffd},
             {"a cut sequence at the end", "a\xE2\x82", "a" + fffd + fffd},
             {"control characters", std::string("a\x01\tb\x7F", 5), "a" + fffd + fffd + "b" + fffd},
         })
        EXPECT_EQ(qz::htmlText(c.in), c.out) << c.title;
}
