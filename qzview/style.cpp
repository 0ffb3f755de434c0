// The page's look in each view, and its print form. In the page view every
// row has at least one line's height and every character the same width, so
// that columns line up; a style never changes the width of a character (the
// small slot is drawn smaller and spaced out to one column).

#include "qzview/style.h"

namespace qzview {

namespace {

// What both views share: the page, the document header, the slots' styles,
// note marks, damage and the print form.
constexpr std::string_view sharedStyle = R"(body { font-family: sans-serif; margin: 1.5em auto; padding: 0 1.5em; color: #111; background: #fff; }
h1 { font-size: 1.3em; }
h2 { font-size: 1em; margin: 0 0 .4em 0; }
table.settings { border-collapse: collapse; font-size: .85em; margin-bottom: 1em; }
table.settings caption { text-align: left; font-weight: bold; }
table.settings th, table.settings td { border: 1px solid #ccc; padding: .1em .5em; text-align: left; font-family: monospace; overflow-wrap: anywhere; }
.sm { font-size: 80%; }
.it { font-style: italic; }
.bd { font-weight: bold; }
.ul { text-decoration: underline; }
.or { font-variant: small-caps; }
.sc { font-style: italic; color: #333; }
.go { font-weight: bold; color: #333; }
.fo, .sy, .gr, .m1, .m2 { background: #fff1cc; }
.ld { color: #444; }
.tab, .align { color: #bbb; }
.ref { color: #0645ad; font-weight: bold; }
a.back { font-weight: normal; font-size: .85em; margin-left: 1em; }
.bad { background: #fcc; color: #a00; }
.damage { background: #fee; border: 1px solid #c66; padding: .3em .6em; }
@media print {
  body { margin: 0; padding: 0; max-width: none; font-size: 11pt; }
  a { color: inherit; text-decoration: none; }
  .fo, .sy, .gr, .m1, .m2 { background: none; }
  .tab, .align { color: transparent; }
  section.box, .page > header, .page > footer { background: none; }
  .damage { border-color: #000; }
}
)";

// The page view: every row in its columns, wrapped inside the window.
constexpr std::string_view pageStyle = R"(section { margin: 1em 0; }
section.box { border: 1px solid #888; border-radius: 4px; padding: .4em .8em; background: #fafafa; }
.grid { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 15px; line-height: 20px; }
.l { min-height: 20px; white-space: pre-wrap; overflow-wrap: anywhere; }
.up, .dn { color: #1a4a8a; }
.grid .sm { font-size: 12px; letter-spacing: 1.8px; }
hr.page { border: 0; border-top: 2px dashed #999; margin: 4px 0; }
@media print {
  hr.page { border: 0; break-after: page; }
  section.box { border: 0; padding: 0; }
  section.box h2 { display: none; }
}
)";

// The reading view: paragraphs in a column of readable width, each page
// with its header at the top and its footer and notes at the foot.
constexpr std::string_view readingStyle = R"(body { max-width: 46em; line-height: 1.5; font-family: Georgia, "DejaVu Serif", serif; }
h1 { font-family: sans-serif; }
.page { margin: 1.5em 0; padding: 1em 1.5em; border: 1px solid #ccc; box-shadow: 0 1px 4px #ccc; }
.page > header, .page > footer { font-size: .9em; color: #444; }
.page > header { border-bottom: 1px solid #ddd; margin-bottom: 1em; }
.page > footer { border-top: 1px solid #ddd; margin-top: 1em; }
.page > header p, .page > footer p { margin: .2em 0; }
p { margin: 0 0 .8em 0; overflow-wrap: anywhere; }
.cols { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: .85em; line-height: 1.35; margin: 0 0 .8em 0; }
.cols > div { white-space: pre-wrap; overflow-wrap: anywhere; min-height: 1.35em; }
.notes { font-size: .9em; border-top: 1px solid #999; margin-top: 1em; padding-top: .4em; }
.notes > div { margin: .3em 0; }
.notes p { margin: 0 0 .3em 0; }
.pageno { font-size: .75em; color: #888; text-align: right; margin: 0; }
details.header { font-size: .85em; margin: 1em 0; }
sup, sub { line-height: 0; }
@media print {
  .page { border: 0; box-shadow: none; margin: 0; padding: 0; break-after: page; }
  .pageno, details.header { display: none; }
}
)";

}  // namespace

std::string styleSheet(View view)
{
    return std::string(sharedStyle) + std::string(view == View::reading ? readingStyle : pageStyle);
}

// The names returned are the selectors in styleSheet, so a class must be renamed in both places.
// An unknown slot gets no class, as slot 1 does, and so keeps the grid's plain look.
std::string_view slotClass(char slot)
{
    switch (slot) {
    case '2': return "sm";
    case '3': return "it";
    case '4': return "bd";
    case '!': return "ul";
    case '"': return "or";
    case '#': return "sc";
    case '$': return "go";
    case '5': return "fo";
    case '6': return "sy";
    case '7': return "gr";
    case '8': return "ld";
    case '9': return "m1";
    case '0': return "m2";
    default: return "";
    }
}

// The names are those that starconv's printheading writes in its \U lines for slots 5 to 9 and 0.
// Slot 2 has a style class but no name here.
std::string_view mappedSlotName(char slot)
{
    switch (slot) {
    case '5': return "FOREIGN";
    case '6': return "SYMBOL";
    case '7': return "GREEK";
    case '8': return "LINEDRAW";
    case '9': return "MATHI";
    case '0': return "MATHII";
    default: return "";
    }
}

}  // namespace qzview
