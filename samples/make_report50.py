#!/usr/bin/env python3
"""Writes report50.wp, a small WordPerfect 5.0 document for the demo.

It uses the codes the converter handles: a header, a centred title in bold,
a line spacing code, attributes, a superscript, a footnote, a tab, a figure
box with a caption, an indented paragraph, an extended character of the
Greek set, and a page end.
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


def variable(code_byte, sub, data):
    n = len(data) + 4
    return code(code_byte, sub) + word(n) + data + word(n) + code(sub, code_byte)


def header_a(text):
    # Seven bytes, the occurrence byte (1: every page), ten bytes, the text.
    return variable(0xD5, 0, bytes(7) + code(1) + bytes(10) + text)


def footnote(text):
    # The note's number bytes end with 0x8D; its text follows.
    return variable(0xD6, 0, code(1, 0, 0x8D) + text)


def figure_box(xpos_units, width_units, caption, text):
    head = (word(0) + code(0, 0) + word(width_units) + word(0) + word(xpos_units) + bytes(10)
            + word(0) * 4 + bytes(87) + word(len(caption) + 1))
    return variable(0xDA, 0, head + code(0x8E) + caption + text)


def page_end():
    return code(0xD4, 0, 4, 0, 4, 0, 0, 0xD4, 0x0B)


BODY = b"".join([
    header_a(b"Sales department"),
    tab_code(0xE0, 30), attribute(12, b"Quarterly Report"), code(0x83), b"\n",
    b"\n",
    spacing(0x80, 1),
    b"Sales rose by 12% this quarter; the ", attribute(14, b"north"), b" region led",
    b" with ", attribute(8, b"record"), b" orders.", footnote(b"Figures are unaudited."), code(0x0D),
    b"Area grew to 40 m", attribute(5, b"2"), b" per store.\n",
    b"\n",
    b"Region", tab_code(0x00, 30), b"Orders\n",
    b"North", tab_code(0x00, 30), b"1200\n",
    b"South", tab_code(0x00, 30), b"950\n",
    b"\n",
    figure_box(2400, 2400, b"Orders by region", b"Chart"),
    b"\n",
    indent(600, 15), b"Noted by the team: growth ", extended(1, 8), b" stays high.", end_indent(), b"\n",
    page_end(),
    b"Second page.\n",
])

PREFIX = code(0xFF) + b"WPC" + (16).to_bytes(4, "little") + code(1, 10, 0, 0, 0, 0, 0, 0)

pathlib.Path(__file__).with_name("report50.wp").write_bytes(PREFIX + BODY)
