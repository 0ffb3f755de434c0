.PL 66
.MT 3
.PO 8
.HE Sample letter
.FO Page footer
Dear reader,

this letter shows bold, underlined and italic texô
that goes on after a soft return. A circle of radius r has the
area pi r2, and alpha and beta are Greek letters.
A wellknown sign: ø (the degree).
.PA
Kind regards
