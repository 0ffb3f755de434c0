#!/bin/sh
# Writes letter42.wp, a small WordPerfect 4.2 letter: a header, a centred
# title, bold and underlined words, an accented letter and a footnote.
# Run from anywhere: sh samples/make-letter42.sh [output file]
set -e
out="${1:-$(dirname "$0")/letter42.wp}"

# code NAME HEX...: writes the bytes given in hexadecimal.
code() {
    shift
    for h in "$@"; do
        printf "\\$(printf '%03o' "0x$h")"
    done
}
text() { printf '%s' "$1"; }

{
    # Header on every page from the first: 0xD1, six leading bytes, the text
    # up to 0xFF, the type byte (header, kind 4) and the closing 0xD1.
    code header D1 00 00 FF FF 00 00
    text "Workshop News"
    code header-end FF 04 D1

    # Title centred from column 29, ended by 0x83, then a hard return.
    code centre C3 00 00 1D C3
    text "A Letter from the Workshop"
    code centre-end 83 0A
    code hard-return 0A

    text "Dear friends,"
    code hard-return 0A 0A

    text "This letter is set in "
    code bold-on 9D
    text "bold"
    code bold-off 9C
    text " and "
    code underline-on 94
    text "underlined"
    code underline-off 95
    text " type, and it names the "
    code soft-return 0D
    text "caf"
    # The PC character 0x82 (e acute) as an extended character.
    code extended E1 82 E1
    text " where we met."
    # A numbered footnote: 0xE2, its style byte, 0x8D, its text, 0xE2.
    code note E2 02 00 8D
    text "The one by the river."
    code note-end E2 0A 0A

    text "With kind regards,"
    code hard-return 0A
    text "The Workshop"
    code hard-return 0A
} >"$out"
