// The page's look. Every row has the same height and every character the
// same width, so that columns line up; a style never changes the width of a
// character (the small slot is drawn smaller and spaced out to one column).

#include "qzview/style.h"

namespace qzview {

std::string_view styleSheet()
{
    // The .sm numbers depend on the .grid font size. The two named fonts advance about 0.6 em, so
    // a 15px character takes 9px, and a 12px one takes 7.2px plus 1.8px of spacing, again 9px.
    // Changing one size without the spacing breaks the columns. The fixed .l height keeps an empty
    // row as tall as a full one, and white-space: pre keeps runs of blanks from collapsing.
    return R"(body { font-family: sans-serif; margin: 1.5em; color: #111; background: #fff; }
h1 { font-size: 1.3em; }
h2 { font-size: 1em; margin: 0 0 .4em 0; }
table.settings { border-collapse: collapse; font-size: .85em; margin-bottom: 1em; }
table.settings caption { text-align: left; font-weight: bold; }
table.settings th, table.settings td { border: 1px solid #ccc; padding: .1em .5em; text-align: left; font-family: monospace; }
section { margin: 1em 0; }
section.box { border: 1px solid #888; border-radius: 4px; padding: .4em .8em; background: #fafafa; }
.grid { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 15px; line-height: 20px; overflow-x: auto; }
.l { height: 20px; white-space: pre; }
.up, .dn { color: #1a4a8a; }
.sm { font-size: 12px; letter-spacing: 1.8px; }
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
hr.page { border: 0; border-top: 2px dashed #999; margin: 4px 0; }
)";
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
