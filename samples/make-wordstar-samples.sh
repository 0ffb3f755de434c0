#!/bin/sh
# Writes the WordStar sample document letter.ws and the trick macro file
# greek.tm beside this script. The document uses dot commands, a header and
# a footer, the bold, underline and italic toggles, soft returns (CR with
# bit 7), letters with bit 7 set, a superscript, a hyphen code, a page break
# and an extended-character run; the trick file turns the words alpha, beta
# and pi into GREEK letters. Every escape below is a three-digit octal byte.
set -e
cd "$(dirname "$0")"

{
    printf '.PL 66\r\n.MT 3\r\n.PO 8\r\n'
    printf '.HE Sample letter\r\n.FO Page footer\r\n'
    printf 'Dear reader,\r\n\r\n'
    printf 'this letter shows \002bold\002, \023underlined\023 and \031italic\031 tex\364\215\n'
    printf 'that goes on after a soft return. A circle of radius r has the\215\n'
    printf 'area pi r\0242\024, and alpha and beta are Greek letters.\r\n'
    printf 'A well\037known sign: \033\370\034 (the degree).\r\n'
    printf '.PA\r\n'
    printf 'Kind regards\r\n'
    printf '\032'
} > letter.ws

{
    printf 'alpha 7 a\r\n'
    printf 'beta  7 b\r\n'
    printf 'pi    7 p\r\n'
    printf '\032'
} > greek.tm
