// Output names: the last suffix replaced by .QZD, whole names where two
// inputs of one folder would share an output, and the folder a folder
// argument mirrors into under -o.

#include <gtest/gtest.h>

#include "qzconv/naming.h"

using qzconv::mirrorName;
using qzconv::outputName;
using qzconv::outputNames;

TEST(Naming, LastSuffixBecomesQZD)
{
    struct Case {
        std::string in, out;
    };
    // A dot in first place starts no suffix, so .profile keeps its whole name, while the bare dot
    // of "x." counts as an empty suffix and is replaced. A name already ending in .QZD maps to
    // itself, so here input and output names are equal.
    for (const Case& c : std::vector<Case>{{"letter.ws", "letter.QZD"},
                                           {"letter", "letter.QZD"},
                                           {"a.b.c", "a.b.QZD"},
                                           {"letter.old.ws", "letter.old.QZD"},
                                           {".profile", ".profile.QZD"},
                                           {"x.", "x.QZD"},
                                           {"report.QZD", "report.QZD"},
                                           {"caf\xC3\xA9.wp", "caf\xC3\xA9.QZD"}})
        EXPECT_EQ(outputName(c.in), c.out) << c.in;
}

TEST(Naming, SharedOutputsTakeWholeNames)
{
    struct Case {
        const char* title;
        std::vector<std::string> in, out;
    };
    // Results stand in input order. In the fourth case x.dec and x.nov both want x.QZD and take
    // their whole names; x.dec.QZD is then also the short name of x.dec.ws, which must change too
    // and becomes x.dec.ws.QZD. One look at the short names alone would miss that. Identical
    // inputs still collide under their whole names, so both get an empty string.
    std::vector<Case> cases{
        {"no collision", {"a.ws", "b.wp"}, {"a.QZD", "b.QZD"}},
        {"two suffixes of one name", {"x.dec", "x.nov"}, {"x.dec.QZD", "x.nov.QZD"}},
        {"only the sharing ones change", {"x.dec", "x.nov", "y.ws"}, {"x.dec.QZD", "x.nov.QZD", "y.QZD"}},
        {"a whole name meets a short one", {"x.dec", "x.dec.ws", "x.nov"}, {"x.dec.QZD", "x.dec.ws.QZD", "x.nov.QZD"}},
        {"no suffix and a suffix", {"memo", "memo.ws"}, {"memo.QZD", "memo.ws.QZD"}},
        {"the same name twice gets none", {"a.ws", "a.ws"}, {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outputNames(c.in), c.out) << c.title;
}

TEST(Naming, FolderArgumentsMirrorByTheirLastName)
{
    struct Case {
        std::string arg;
        std::optional<std::string> mirror;
    };
    // Trailing slashes are dropped before the last component is taken, so /archive/1990// gives
    // 1990. Where that component is "." or "..", or nothing remains as for "/", there is no folder
    // name to mirror and the result is nullopt, which differs from an empty string.
    for (const Case& c : std::vector<Case>{{"samples", "samples"},
                                           {"samples/", "samples"},
                                           {"a/b", "b"},
                                           {"/archive/1990//", "1990"},
                                           {".", std::nullopt},
                                           {"..", std::nullopt},
                                           {"a/..", std::nullopt},
                                           {"/", std::nullopt}})
        EXPECT_EQ(mirrorName(c.arg), c.mirror) << c.arg;
}
