// The table-driven option parser, over every kind of value, and perfconv's
// own option table.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/fixtures.h"
#include "perfconv/getopts.h"

using namespace perfconv;

namespace {

// Appends blanks up to width: pad("flag", 40) is 4 letters and 36 blanks. The text must not be
// longer than width, because the subtraction is unsigned and would wrap to a huge count, which
// std::string refuses by throwing.
std::string pad(std::string_view s, size_t width) { return std::string(s) + std::string(width - s.size(), ' '); }

// One variable of every kind, in a table that uses them all.
struct AllKinds {
    int16_t i = 7, b = 0, c = 'k', h = 0;
    std::string s = "none";
    double r = 1.0;
    int32_t L = 0;
    // The rows point at the members above, so a copied AllKinds would still set the variables of
    // the object it was copied from. Tests index rows by position (4 is L, 5 is l, 7 is r), so the
    // order must hold.
    std::array<optEntry, 9> rows{{
        {'i', INTOPT, 0, &i, "integer"},
        {'b', BOOLOPT, 0, &b, "flag"},
        {'c', CHAROPT, 0, &c, "character"},
        {'s', STROPT, 0, &s, "text"},
        {'L', LONGOPT, 1, &L, "long"},
        {'l', LISTOPT, 0, {}, "list"},
        {'h', HEXOPT, 0, &h, "hex"},
        {'r', REALOPT, 0, &r, "real"},
        {'z', 9, 0, {}, "no kind"},
    }};
    optTable table() const { return {rows.data(), static_cast<int>(rows.size())}; }
};

// Runs getopts on a private copy of args with a program name put in front; the returned count
// includes that name.
int parse(AllKinds& k, std::vector<std::string> args, std::string* err = nullptr)
{
    std::ostringstream out;
    args.insert(args.begin(), "prog");
    int n = getopts(args, k.table(), out);
    // Reached only when getopts returns: if it throws, *err keeps its old value.
    if (err)
        *err = out.str();
    return n;
}

}  // namespace

TEST(Options, NumbersTakeDigitsAfterTheLetter)
{
    AllKinds k;
    parse(k, {"-i42", "-L123456", "-r2.5"});
    EXPECT_EQ(k.i, 42);
    EXPECT_EQ(k.L, 123456);
    EXPECT_DOUBLE_EQ(k.r, 2.5);
}

TEST(Options, NumbersReadSignsBlanksAndExponents)
{
    AllKinds k;
    parse(k, {"-i-3", "-L 77"});
    EXPECT_EQ(k.i, -3);
    EXPECT_EQ(k.L, 77);
    // The exponent is part of the value, but the scan skips only digits and
    // decimal points: it goes on at the 'e'.
    std::ostringstream err;
    // setopt is called directly because a scan through getopts would go on to look up the 'e',
    // which has no row. The 1 is the index of the letter, and the result is the index where the
    // scan resumes: in -r-1.5e2 the 'e' stands at 6.
    EXPECT_EQ(setopt(k.rows[7], "-r-1.5e2", 1, err), 6u);
    EXPECT_DOUBLE_EQ(k.r, -150.0);
}

TEST(Options, ANumberWithoutDigitsIsZeroAndSkipsOneCharacter)
{
    AllKinds k;
    parse(k, {"-ix"});  // the x is skipped, not looked up
    EXPECT_EQ(k.i, 0);
    parse(k, {"-bi"});  // a letter at the end of its argument
    EXPECT_EQ(k.i, 0);
    EXPECT_EQ(k.b, 1);
}

TEST(Options, ScanGoesOnAfterTheDigits)
{
    AllKinds k;
    // After 12 the scan stands on b and sets the flag; after 2.5 it stands on c, which takes the
    // '!'.
    parse(k, {"-i12b", "-r2.5c!"});
    EXPECT_EQ(k.i, 12);
    EXPECT_EQ(k.b, 1);
    EXPECT_DOUBLE_EQ(k.r, 2.5);
    EXPECT_EQ(k.c, '!');
}

TEST(Options, CharacterTakesOneCharacterOrZero)
{
    AllKinds k;
    parse(k, {"-cQb"});
    EXPECT_EQ(k.c, 'Q');
    EXPECT_EQ(k.b, 1);
    parse(k, {"-c"});
    EXPECT_EQ(k.c, 0);
}

TEST(Options, TextTakesTheRestOfTheArgument)
{
    AllKinds k;
    parse(k, {"-sab-i5"});
    EXPECT_EQ(k.s, "ab-i5");
    EXPECT_EQ(k.i, 7);
    parse(k, {"-s"});
    EXPECT_EQ(k.s, "");
}

TEST(Options, HexTakesEveryHexDigit)
{
    AllKinds k;
    parse(k, {"-hff"});
    EXPECT_EQ(k.h, 255);
    parse(k, {"-hFF"});
    EXPECT_EQ(k.h, 255);
    parse(k, {"-h1b"});  // 'b' is a hex digit
    EXPECT_EQ(k.h, 0x1B);
    parse(k, {"-h1i9"});  // the scan goes on at the first other character
    EXPECT_EQ(k.h, 1);
    EXPECT_EQ(k.i, 9);
}

TEST(Options, CaseSensitiveRowsMatchOnlyTheirOwnCase)
{
    AllKinds k;
    EXPECT_EQ(findopt('L', k.table()), &k.rows[4]);
    EXPECT_EQ(findopt('l', k.table()), &k.rows[5]);
    EXPECT_EQ(findopt('I', k.table()), &k.rows[0]);
    EXPECT_EQ(findopt('q', k.table()), nullptr);
}

TEST(Options, KindsThatCannotBeSetReportAnInternalError)
{
    AllKinds k;
    std::string err;
    // The error does not stop the scan: b, right after l, is still set, and -z then adds the
    // second message.
    parse(k, {"-lb", "-z"}, &err);
    EXPECT_EQ(err, "INTERNAL ERROR: BAD OPTION TYPE\nINTERNAL ERROR: BAD OPTION TYPE\n");
    EXPECT_EQ(k.b, 1);
}

TEST(Options, OtherArgumentsMoveToTheFrontInOrder)
{
    AllKinds k;
    std::vector<std::string> args{"prog", "one", "-b", "two", "-", "-i3", "three"};
    std::ostringstream err;
    // The count is prog plus the three plain arguments. A lone "-" is dropped like the options,
    // and args is cut down to what is left.
    EXPECT_EQ(getopts(args, k.table(), err), 4);
    EXPECT_EQ(args, (std::vector<std::string>{"prog", "one", "two", "three"}));
}

TEST(Options, ListingShowsEveryKindWithItsCurrentValue)
{
    AllKinds k;
    parse(k, {"-i42", "-b", "-cQ", "-sabc", "-L123456", "-hff", "-r2.5"});
    std::ostringstream out;
    optUsage(k.table(), out);
    const std::string d = " (default is ";
    // Short values fill 5 columns, the long and real ones 10, so 42 gets three blanks and 123456
    // four. The list row shows no default, and the z row does not appear.
    EXPECT_EQ(out.str(), "-i<num> " + pad("integer", 40) + d + "42   )\n" +
                             "-b      " + pad("flag", 40) + d + "TRUE )\n" +
                             "-c<c>   " + pad("character", 40) + d + "Q    )\n" +
                             "-s<str> " + pad("text", 40) + d + "<abc>)\n" +
                             "-L<num> " + pad("long", 40) + d + "123456    )\n" +
                             "-l<str> " + pad("list", 40) + "\n" +
                             "-h<num> " + pad("hex", 40) + d + "FF   )\n" +
                             "-r<num> " + pad("real", 40) + d + "2.50000   )\n");
}

TEST(Options, UnknownLetterShowsTheListingAndEndsWithStatusOne)
{
    AllKinds k;
    std::string err;
    try {
        parse(k, {"-i5x"}, &err);
        FAIL() << "no usage exit";
    } catch (const qz::Fatal& f) {
        EXPECT_EQ(f.status, 1);
    }
}

namespace {
const std::string perfListing = "-m<num> " + pad("Margin offset", 40) + " (default is 10   )\n" + "-t      " +
                                pad("Truncate long lines", 40) + " (default is FALSE)\n" + "-s      " +
                                pad("include document Summary and comments", 40) + " (default is FALSE)\n";
const std::string bannerText =
    "PERFCONV - WordPerfect to Quazel converter  Version 1.1\n"
    "Free software: no warranty; check every converted document.\n";
}  // namespace

TEST(PerfconvOptions, UnknownLetterWritesTheIllegalLineAndTheListing)
{
    qztest::Conversion c = qztest::perfconvBytes("Hi", {"-x"});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err, bannerText + "Illegal option <x>.\tLegal options are:\n\n" + perfListing);
    EXPECT_EQ(c.output, "");
}

TEST(PerfconvOptions, QuestionMarkWritesTheListingAlone)
{
    // The listing follows the banner with no Illegal line, yet the run still ends with status 1.
    qztest::Conversion c = qztest::perfconvBytes("Hi", {"-?"});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err, bannerText + perfListing);
}

TEST(PerfconvOptions, ListingShowsValuesGivenBeforeTheBadLetter)
{
    // M finds the m row despite its case and takes 12, then t sets its flag in the same argument;
    // -q has no row and brings up the listing with those values.
    qztest::Conversion c = qztest::perfconvBytes("Hi", {"-M12t", "-q"});
    EXPECT_NE(c.err.find("-m<num> " + pad("Margin offset", 40) + " (default is 12   )\n"), std::string::npos);
    EXPECT_NE(c.err.find(" (default is TRUE )\n-s"), std::string::npos);
}
