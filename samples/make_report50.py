#!/usr/bin/env python3
"""Writes report50.wp, a small WordPerfect 5.0 document for the demo.

It uses the codes the converter handles: a centred title in bold, a line
spacing code, attributes, a superscript, a tab, an indented paragraph, an
extended character of the Greek set, and a page end.
"""

import pathlib


def code(*values):
    return bytes(values)


def word(n):
    return code(n & 0xFF, (n >> 8) & 0xFF)


def tab_code(kind, column):
    return code(0xC1, kind, 0, 0, 0, 0) + word(column) + code(0xC1)


def attribute(number, text):
    return code(0xC3, number, 0xC3) + text + code(0xC4, number, 0xC4)


def extended(number, charset):
    return code(0xC0, number, charset, 0xC0)


def indent(width_units, column):
    return code(0xC2, 0) + word(width_units) + code(0, 0, 0, 0) + word(column) + code(0xC2)


def end_indent():
    return code(0xC6, 0, 0, 0, 0, 0xC6)


def spacing(fraction, integer):
    return code(0xD0, 2, 8, 0, 0, 1, fraction, integer, 8, 0, 2, 0xD0)


def page_end():
    return code(0xD4, 0, 4, 0, 4, 0, 0, 0xD4, 0x0B)


BODY = b"".join([
    tab_code(0xE0, 30), attribute(12, b"Quarterly Report"), code(0x83), b"\n",
    b"\n",
    spacing(0x80, 1),
    b"Sales rose by 12% this quarter; the ", attribute(14, b"north"), b" region led",
    b" with ", attribute(8, b"record"), b" orders.", code(0x0D),
    b"Area grew to 40 m", attribute(5, b"2"), b" per store.\n",
    b"\n",
    b"Region", tab_code(0x00, 30), b"Orders\n",
    b"North", tab_code(0x00, 30), b"1200\n",
    b"South", tab_code(0x00, 30), b"950\n",
    b"\n",
    indent(600, 15), b"Noted by the team: growth ", extended(1, 8), b" stays high.", end_indent(), b"\n",
    page_end(),
    b"Second page.\n",
])

PREFIX = code(0xFF) + b"WPC" + (16).to_bytes(4, "little") + code(1, 10, 0, 0, 0, 0, 0, 0)

pathlib.Path(__file__).with_name("report50.wp").write_bytes(PREFIX + BODY)
