#!/usr/bin/env python3
"""Draws Vesk's deck: writes one SVG face per card of the game into art/cards/, named by the card's id.

The faces are 120 x 168 points. Every card shows its rank over its suit in the top-left corner, large enough to be
read when a card in the hand shows only the left half of its width, and again turned in the bottom-right corner.
The sevens to tens carry their pips in the classic layouts, the aces one large ornamented pip, and the jacks,
queens and kings a double-headed figure, one drawing per rank, coloured by its suit.

Run it from anywhere: python3 tools/deck/draw_deck.py [output folder]
"""

import os
import sys

W, H = 120, 168
CX, CY = W / 2, H / 2

RED = "#b3202c"
RED_DARK = "#7d1119"
BLACK = "#1b1d21"
BLACK_DARK = "#000000"
GOLD = "#e1b43e"
GOLD_DARK = "#8a6414"
GOLD_LIGHT = "#f5dc8a"
SKIN = "#f6d7b8"
SKIN_LINE = "#8c5a36"
INK = "#2a1a10"
PAPER = "#fffdf6"
CREAM = "#fbf3df"

SUITS = ["club", "spade", "heart", "diamond"]
RANKS = ["ace", "king", "queen", "jack", "10", "9", "8", "7"]

# Each suit's colours: the pip colour, its dark edge, and the colours of the court figures' clothes.
PALETTE = {
    "heart": {"pip": RED, "edge": RED_DARK, "robe": RED, "robe_dark": RED_DARK, "accent": "#2d5299",
              "accent_dark": "#173063"},
    "diamond": {"pip": RED, "edge": RED_DARK, "robe": RED, "robe_dark": RED_DARK, "accent": "#24805a",
                "accent_dark": "#0f4d33"},
    "spade": {"pip": BLACK, "edge": BLACK_DARK, "robe": "#24272e", "robe_dark": "#08090b", "accent": "#2d5299",
              "accent_dark": "#173063"},
    "club": {"pip": BLACK, "edge": BLACK_DARK, "robe": "#24272e", "robe_dark": "#08090b", "accent": "#24805a",
             "accent_dark": "#0f4d33"},
}

# The suit symbols, drawn in a box of -50..50 on both axes, their point or stem at the bottom.
SUIT_PATHS = {
    "heart": "M0 46C-18 30-50 10-50-16C-50-36-35-48-22-48C-11-48-3-41 0-31C3-41 11-48 22-48"
             "C35-48 50-36 50-16C50 10 18 30 0 46Z",
    "diamond": "M0-50C11-31 24-15 38 0C24 15 11 31 0 50C-11 31-24 15-38 0C-24-15-11-31 0-50Z",
    "spade": "M0-50C5-37 21-25 36-12C47-2 52 8 50 18C47 31 34 38 23 37C14 36 7 31 3 25"
             "C4 35 9 43 17 50L-17 50C-9 43-4 35-3 25C-7 31-14 36-23 37C-34 38-47 31-50 18"
             "C-52 8-47-2-36-12C-21-25-5-37 0-50Z",
    "club": "M0-47A21.5 21.5 0 0 1 16.6-11.8A21.5 21.5 0 1 1 3.5 23C4.5 34 9 43 17 50L-17 50"
            "C-9 43-4.5 34-3.5 23A21.5 21.5 0 1 1-16.6-11.8A21.5 21.5 0 0 1 0-47Z",
}

RANK_LABEL = {"ace": "A", "king": "K", "queen": "Q", "jack": "J", "10": "10", "9": "9", "8": "8", "7": "7"}


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pip(suit, x, y, size, flip=False, fill=None):
    """One suit symbol of `size` points wide centred on (x, y); turned upside down when `flip`."""
    k = size / 100
    turn = " rotate(180)" if flip else ""
    return (f'<path transform="translate({fmt(x)} {fmt(y)}){turn} scale({fmt(k)})" d="{SUIT_PATHS[suit]}" '
            f'fill="{fill or f"url(#pip-{suit})"}"/>')


def defs(suit):
    p = PALETTE[suit]
    light = "#d8434d" if p["pip"] == RED else "#3b3f47"
    return (
        "<defs>"
        f'<linearGradient id="pip-{suit}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{p["pip"]}"/></linearGradient>'
        '<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{PAPER}"/><stop offset="1" stop-color="#f6f0e2"/></linearGradient>'
        '<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.6" stop-color="{GOLD}"/>'
        f'<stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient>'
        '<clipPath id="half"><rect x="-37" y="-73" width="74" height="73"/></clipPath>'
        "</defs>"
    )


def blank():
    return (f'<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" rx="7" ry="7" fill="url(#paper)" '
            'stroke="#8f897b" stroke-width="1"/>')


def corner(suit, rank):
    """The index, rank over suit, in the top-left corner and turned in the bottom-right one."""
    colour = PALETTE[suit]["pip"]
    label = RANK_LABEL[rank]
    if label == "10":
        # Two figures side by side, pressed together so that the index stays as narrow as the others.
        text = (f'<text x="13" y="27" transform="translate(13 0) scale(0.78 1) translate(-13 0)" '
                f'font-family="Arbutus Slab" font-size="25" letter-spacing="-1.5" text-anchor="middle" '
                f'fill="{colour}" stroke="{colour}" stroke-width="0.7">10</text>')
    else:
        text = (f'<text x="13" y="27" font-family="Arbutus Slab" font-size="25" text-anchor="middle" '
                f'fill="{colour}" stroke="{colour}" stroke-width="0.7">{label}</text>')
    index = f'<g id="index">{text}{pip(suit, 13, 40, 17)}</g>'
    return index + f'<use xlink:href="#index" transform="rotate(180 {CX} {CY})"/>'


# Pip places of the number cards as (column, row): columns left, centre, right; rows in thirty-sixths of the
# pip field's height, top 0 and bottom 36, so that the classic layouts come out exactly.
LAYOUTS = {
    "7": [(0, 0), (0, 18), (0, 36), (2, 0), (2, 18), (2, 36), (1, 9)],
    "8": [(0, 0), (0, 18), (0, 36), (2, 0), (2, 18), (2, 36), (1, 9), (1, 27)],
    "9": [(0, 0), (0, 12), (0, 24), (0, 36), (2, 0), (2, 12), (2, 24), (2, 36), (1, 18)],
    "10": [(0, 0), (0, 12), (0, 24), (0, 36), (2, 0), (2, 12), (2, 24), (2, 36), (1, 6), (1, 30)],
}


def number_card(suit, rank):
    columns = [39, 60, 81]
    top, bottom = 33, 135
    out = []
    for col, row in LAYOUTS[rank]:
        y = top + (bottom - top) * row / 36
        out.append(pip(suit, columns[col], y, 23, flip=y > CY + 0.5))
    return "".join(out)


def ace_card(suit):
    """One large pip with an inset gold line, a fine outer contour and four small flourishes round it."""
    p = PALETTE[suit]
    size = 62
    y = CY + 1
    out = []
    # The fine outer contour.
    out.append(pip(suit, CX, y, size * 1.14, fill=p["edge"]))
    out.append(pip(suit, CX, y, size * 1.08, fill=PAPER))
    out.append(pip(suit, CX, y, size, fill=f"url(#pip-{suit})"))
    # The inset line and the inner field.
    out.append(pip(suit, CX, y, size * 0.8, fill="url(#gold)"))
    out.append(pip(suit, CX, y, size * 0.74, fill=p["pip"]))
    out.append(pip(suit, CX, y, size * 0.3, fill="url(#gold)"))
    out.append(pip(suit, CX, y, size * 0.22, fill=p["pip"]))
    # A roundel behind the pip: a gold ring between two fine lines, set with small diamonds.
    ring = []
    r = 43
    ring.append(f'<circle cx="{CX}" cy="{fmt(y)}" r="{r + 2.6}" fill="none" stroke="{p["pip"]}" stroke-width="0.6"/>')
    ring.append(f'<circle cx="{CX}" cy="{fmt(y)}" r="{r}" fill="none" stroke="{GOLD_DARK}" stroke-width="2.6"/>')
    ring.append(f'<circle cx="{CX}" cy="{fmt(y)}" r="{r}" fill="none" stroke="url(#gold)" stroke-width="1.6"/>')
    ring.append(f'<circle cx="{CX}" cy="{fmt(y)}" r="{r - 2.6}" fill="none" stroke="{p["pip"]}" stroke-width="0.6"/>')
    for k in range(16):
        angle = 360 * k / 16
        size = 2.6 if k % 2 == 0 else 1.6
        ring.append(f'<path transform="rotate({fmt(angle)} {CX} {fmt(y)})" d="M{CX} {fmt(y - r - size)}'
                    f'l{fmt(size * 0.6)} {fmt(size)}l{fmt(-size * 0.6)} {fmt(size)}l{fmt(-size * 0.6)} {fmt(-size)}z" '
                    f'fill="{p["pip"] if k % 2 == 0 else GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="0.3"/>')
    out.insert(0, "".join(ring))
    # The name of the game, small under the pip, as aces carry their maker's mark.
    out.append(f'<text x="{CX}" y="{fmt(y + 60)}" font-family="Amarante" font-size="9" text-anchor="middle" '
               f'fill="{GOLD_DARK}" letter-spacing="1.5">VESK</text>')
    return "".join(out)


def face(x, y, expression="calm"):
    """A face seen from the front, centred on (x, y)."""
    brow = "M{0} {1}q2.2-1.4 4.4 0".format
    return (
        f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="8.2" ry="10" fill="{SKIN}" stroke="{SKIN_LINE}" '
        'stroke-width="0.6"/>'
        f'<path d="{brow(fmt(x - 5.4), fmt(y - 3.2))}M{fmt(x + 1)} {fmt(y - 3.2)}q2.2-1.4 4.4 0" fill="none" '
        f'stroke="{INK}" stroke-width="0.7" stroke-linecap="round"/>'
        f'<ellipse cx="{fmt(x - 3.2)}" cy="{fmt(y - 0.8)}" rx="1.2" ry="0.85" fill="{INK}"/>'
        f'<ellipse cx="{fmt(x + 3.2)}" cy="{fmt(y - 0.8)}" rx="1.2" ry="0.85" fill="{INK}"/>'
        f'<path d="M{fmt(x + 0.3)} {fmt(y - 0.4)}l-1.2 4.2h2" fill="none" stroke="{SKIN_LINE}" stroke-width="0.6" '
        'stroke-linejoin="round"/>'
        + (f'<path d="M{fmt(x - 2.4)} {fmt(y + 6)}q2.4 1.6 4.8 0" fill="none" stroke="#a2403a" stroke-width="0.8" '
           'stroke-linecap="round"/>' if expression != "beard" else "")
        + f'<circle cx="{fmt(x - 5)}" cy="{fmt(y + 3)}" r="1.6" fill="#f0a98f" fill-opacity="0.55"/>'
        f'<circle cx="{fmt(x + 5)}" cy="{fmt(y + 3)}" r="1.6" fill="#f0a98f" fill-opacity="0.55"/>'
    )


def trim_band(x1, y1, x2, y2, width, colour, dots):
    """A gold band from one point to another with a row of dots in `colour`."""
    out = [f'<path d="M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}" stroke="{GOLD_DARK}" stroke-width="{fmt(width + 1)}"/>'
           f'<path d="M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}" stroke="url(#gold)" stroke-width="{fmt(width)}"/>']
    for i in range(dots):
        t = (i + 0.5) / dots
        out.append(f'<circle cx="{fmt(x1 + (x2 - x1) * t)}" cy="{fmt(y1 + (y2 - y1) * t)}" r="{fmt(width * 0.28)}" '
                   f'fill="{colour}"/>')
    return "".join(out)


HEAD = "translate(0 -29) scale(1.27) translate(0 34)"


def head(*parts):
    """The head and what it wears, drawn about the neck at y -34 and set larger, its neck at y -29."""
    return f'<g transform="{HEAD}">' + "".join(parts) + "</g>"


def king_half(suit):
    p = PALETTE[suit]
    hair = "#e8e2d6"
    hair_line = "#9b9384"
    return "".join([
        # Sceptre behind the shoulder, held up on the right.
        f'<path d="M24 -4L27 -58" stroke="{GOLD_DARK}" stroke-width="3.2" stroke-linecap="round"/>'
        f'<path d="M24 -4L27 -58" stroke="url(#gold)" stroke-width="2" stroke-linecap="round"/>'
        f'<circle cx="27.2" cy="-61" r="3.6" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.6"/>'
        f'<path d="M27.4 -64.6v-5M25 -67.4h4.8" stroke="{GOLD_DARK}" stroke-width="1.2" stroke-linecap="round"/>',
        # Robe with its shoulders.
        f'<path d="M-37 0V-17C-37-27-27-32-14-34H14C27-32 37-27 37-17V0Z" fill="{p["robe"]}" '
        f'stroke="{p["robe_dark"]}" stroke-width="0.8"/>',
        # Tunic in the accent colour with a gold trim down the middle.
        f'<path d="M-11 0L-8-31H8L11 0Z" fill="{p["accent"]}" stroke="{p["accent_dark"]}" stroke-width="0.7"/>',
        trim_band(0, -30, 0, 0, 4.2, p["robe"], 5),
        # Ermine collar over both shoulders.
        f'<path d="M-30-24C-22-33-12-36 0-36C12-36 22-33 30-24C22-28 12-29.5 0-29.5C-12-29.5-22-28-30-24Z" '
        f'fill="#fbfaf6" stroke="#a9a398" stroke-width="0.6"/>',
        "".join(f'<path d="M{x} {y}l1-2.4l1 2.4z" fill="{INK}"/>'
                for x, y in [(-22, -29.5), (-13, -32.2), (-4, -33.2), (5, -33.2), (14, -32.2), (21, -29.5)]),
        # The arm up to the sceptre, with an ermine cuff, and the hand.
        f'<path d="M31-27C35-21 33-14 28-10.5L21.5-15C24.5-17.5 26-22 25-28Z" fill="{p["robe"]}" '
        f'stroke="{p["robe_dark"]}" stroke-width="0.7"/>'
        f'<path d="M20.6-16.4L27.4-10.6L29.4-13L22.8-18.6Z" fill="#fbfaf6" stroke="#a9a398" stroke-width="0.5"/>',
        f'<ellipse cx="24.4" cy="-13" rx="3.6" ry="3" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.6"/>',
        # Neck, hair behind the head, face, beard and moustache, and the crown.
        head(f'<rect x="-4" y="-38" width="8" height="5" fill="{SKIN}"/>',
        f'<path d="M-10-47C-11-39-10-34-7-31L-6-44ZM10-47C11-39 10-34 7-31L6-44Z" fill="{hair}" '
        f'stroke="{hair_line}" stroke-width="0.5"/>',
        face(0, -47, "beard"),
        f'<path d="M-8.2-45C-8.6-36-4.6-29.5 0-28.5C4.6-29.5 8.6-36 8.2-45C6.6-41 4.4-39.6 0-39.6'
        f'C-4.4-39.6-6.6-41-8.2-45Z" fill="{hair}" stroke="{hair_line}" stroke-width="0.6"/>',
        f'<path d="M-4.6-40.6C-2.6-42.4-0.8-42 0-41.2C0.8-42 2.6-42.4 4.6-40.6C2.6-40 1-40.2 0-40.8'
        f'C-1-40.2-2.6-40-4.6-40.6Z" fill="{hair}" stroke="{hair_line}" stroke-width="0.5"/>',
        f'<path d="M-1.8-36.8q1.8 1 3.6 0" fill="none" stroke="#a2403a" stroke-width="0.7" stroke-linecap="round"/>',
        # Crown with five points, jewels in the accent colour and pearls on the points.
        f'<path d="M-9.5-54L-10.5-63L-6-58.5L-3.2-66L0-58.6L3.2-66L6-58.5L10.5-63L9.5-54Z" fill="url(#gold)" '
        f'stroke="{GOLD_DARK}" stroke-width="0.7" stroke-linejoin="round"/>',
        f'<rect x="-10" y="-56.6" width="20" height="3.6" rx="0.8" fill="url(#gold)" stroke="{GOLD_DARK}" '
        'stroke-width="0.6"/>',
        "".join(f'<circle cx="{x}" cy="-54.8" r="1" fill="{c}"/>'
                for x, c in [(-6, p["accent"]), (0, p["robe"]), (6, p["accent"])]),
        "".join(f'<circle cx="{x}" cy="{y}" r="1" fill="#fbfaf6" stroke="{GOLD_DARK}" stroke-width="0.4"/>'
                for x, y in [(-10.5, -63.6), (-3.2, -66.6), (3.2, -66.6), (10.5, -63.6)])),
    ])


def queen_half(suit):
    p = PALETTE[suit]
    hair = "#b7742f"
    hair_line = "#6e3f14"
    return "".join([
        # Veil in the accent colour falling behind the head onto the shoulders.
        head(f'<path d="M-9-56C-17-52-20-40-22-28L-16-30C-14-40-12-48-8-52ZM9-56C17-52 20-40 22-28L16-30'
        f'C14-40 12-48 8-52Z" fill="{p["accent"]}" stroke="{p["accent_dark"]}" stroke-width="0.6"/>'),
        # Gown with a square neckline.
        f'<path d="M-37 0V-16C-37-26-28-31-16-33L-10-34V-27H10V-34L16-33C28-31 37-26 37-16V0Z" '
        f'fill="{p["robe"]}" stroke="{p["robe_dark"]}" stroke-width="0.8"/>',
        # Bodice in gold lace.
        f'<path d="M-10-27H10L7 0H-7Z" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.6"/>',
        "".join(f'<path d="M-7 {y}L0 {y + 4}L7 {y}" fill="none" stroke="{p["robe"]}" stroke-width="0.9"/>'
                for y in (-24, -18, -12, -6)),
        # Sleeves' trim.
        f'<path d="M-30-27C-26-20-25-10-26 0M30-27C26-20 25-10 26 0" fill="none" stroke="url(#gold)" '
        'stroke-width="2.2"/>',
        # Long hair behind the face, the face and the tiara.
        head(f'<path d="M-9-50C-13-42-12-32-9-27L-5-31L-6-44ZM9-50C13-42 12-32 9-27L5-31L6-44Z" fill="{hair}" '
        f'stroke="{hair_line}" stroke-width="0.5"/>',
        f'<rect x="-3.6" y="-38" width="7.2" height="11" fill="{SKIN}"/>',
        # Necklace of pearls.
        f'<path d="M-6-33Q0-27.5 6-33" fill="none" stroke="#fbfaf6" stroke-width="1.6" stroke-dasharray="0.1 2.1" '
        'stroke-linecap="round"/>',
        f'<path d="M0-29.4l1.4 1.8-1.4 1.8-1.4-1.8z" fill="{p["accent"]}" stroke="{GOLD_DARK}" stroke-width="0.4"/>',
        face(0, -46),
        # Hair parted over the forehead.
        f'<path d="M-8.4-48C-8.4-54-4.6-57 0-57C4.6-57 8.4-54 8.4-48C6-52 2.6-53 0-51.6C-2.6-53-6-52-8.4-48Z" '
        f'fill="{hair}" stroke="{hair_line}" stroke-width="0.5"/>',
        # Tiara with rounded points.
        f'<path d="M-8-55C-7-59-5-60-4-58.4C-3-61.6-1.4-63 0-63C1.4-63 3-61.6 4-58.4C5-60 7-59 8-55Z" '
        f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.6" stroke-linejoin="round"/>',
        f'<circle cx="0" cy="-58.6" r="1.3" fill="{p["accent"]}"/>'
        f'<circle cx="0" cy="-63.6" r="0.9" fill="#fbfaf6" stroke="{GOLD_DARK}" stroke-width="0.4"/>'),
        # Rose held in the left hand.
        f'<path d="M-22-10C-21-18-20-24-19-31" fill="none" stroke="#2f6b34" stroke-width="1.3"/>'
        f'<path d="M-20.4-22c-4-1-6 1-7 3c3 0.8 5.6 0 7-3z" fill="#3c8a43"/>',
        f'<circle cx="-19" cy="-33.5" r="4.4" fill="{p["robe"] if p["pip"] == RED else "#c2343f"}" '
        f'stroke="{RED_DARK}" stroke-width="0.6"/>'
        f'<path d="M-19-33.5m-2.2 0a2.2 2.2 0 1 1 2.2 2.2a1.2 1.2 0 1 1 0-2.4" fill="none" stroke="{RED_DARK}" '
        'stroke-width="0.6"/>',
        # The arm holding the rose, with a gold cuff, and the hand.
        f'<path d="M-31-26C-35-20-32-12-26-8L-18.5-11.5C-22.5-14-24.5-20-24-27Z" fill="{p["robe"]}" '
        f'stroke="{p["robe_dark"]}" stroke-width="0.7"/>'
        f'<path d="M-25.6-6.6L-18-10.4L-19.4-13L-26.8-9.4Z" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.5"/>',
        f'<ellipse cx="-21.4" cy="-9" rx="3.4" ry="2.8" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.6"/>',
    ])


def jack_half(suit):
    p = PALETTE[suit]
    hair = "#5b3a1e"
    hair_line = "#2e1b0b"
    return "".join([
        # Halberd held upright on the left.
        f'<path d="M-24-2V-60" stroke="#6b4a2b" stroke-width="2.2" stroke-linecap="round"/>'
        f'<path d="M-24-60L-21.5-66L-24-72L-26.5-66Z" fill="#d7dbe0" stroke="#555c66" stroke-width="0.6"/>'
        f'<path d="M-24-58C-30-58-33-54-33-50C-29-52-26-52-24-52ZM-24-57L-18-55L-24-53Z" fill="#d7dbe0" '
        'stroke="#555c66" stroke-width="0.6"/>',
        # Doublet in the suit's colour with puffed, striped sleeves in the accent colour.
        f'<path d="M-37 0V-15C-37-25-29-30-17-32L-8-34H8L17-32C29-30 37-25 37-15V0Z" fill="{p["robe"]}" '
        f'stroke="{p["robe_dark"]}" stroke-width="0.8"/>',
        f'<path d="M-36-6C-37-18-33-28-20-31C-20-22-22-12-26-4Z" fill="{p["accent"]}" '
        f'stroke="{p["accent_dark"]}" stroke-width="0.6"/>'
        f'<path d="M36-6C37-18 33-28 20-31C20-22 22-12 26-4Z" fill="{p["accent"]}" '
        f'stroke="{p["accent_dark"]}" stroke-width="0.6"/>',
        f'<path d="M-32-24L-24-27M-34-16L-23-19M-32-8L-24-10M32-24L24-27M34-16L23-19M32-8L24-10" '
        'stroke="url(#gold)" stroke-width="1.4"/>',
        # Buttons down the front and a broad gold belt.
        "".join(f'<circle cx="0" cy="{y}" r="1.3" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.4"/>'
                for y in (-27, -21, -15)),
        f'<rect x="-20" y="-9" width="40" height="4" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="0.6"/>',
        # Hand on the halberd.
        f'<ellipse cx="-24" cy="-20" rx="3.4" ry="3" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="0.6"/>',
        # Neck with a white collar, hair, face and beret.
        head(f'<rect x="-3.8" y="-38" width="7.6" height="5" fill="{SKIN}"/>',
        f'<path d="M-10-33.5C-6-36.5 6-36.5 10-33.5C6-31 2-30.5 0-30.5C-2-30.5-6-31-10-33.5Z" fill="#fbfaf6" '
        'stroke="#a9a398" stroke-width="0.6"/>',
        # Short curled hair at the sides.
        f'<path d="M-8.6-50C-11-46-11-41-8.6-38L-7-46ZM8.6-50C11-46 11-41 8.6-38L7-46Z" fill="{hair}" '
        f'stroke="{hair_line}" stroke-width="0.5"/>',
        face(0, -46),
        # Beret in the accent colour with a feather.
        f'<path d="M2-61C8-65 14-65 17-61" fill="none" stroke="{GOLD_DARK}" stroke-width="3.4" '
        'stroke-linecap="round"/>'
        f'<path d="M2-61C8-65 14-65 17-61" fill="none" stroke="url(#gold)" stroke-width="2.2" '
        'stroke-linecap="round"/>',
        f'<path d="M-12-51C-13-58-6-63 2-62C9-61 14-58 13-53C8-55-5-55-12-51Z" fill="{p["accent"]}" '
        f'stroke="{p["accent_dark"]}" stroke-width="0.7"/>',
        f'<path d="M-11.4-52.4C-5-55 5-55.4 12.4-53.4" fill="none" stroke="url(#gold)" stroke-width="1.6"/>'),
    ])


COURTS = {"king": king_half, "queen": queen_half, "jack": jack_half}


def court_card(suit, rank):
    p = PALETTE[suit]
    half = COURTS[rank](suit)
    # The suit's pip beside the head in each half.
    half += pip(suit, 27 if rank == "jack" else -27, -62, 12)
    return "".join([
        f'<rect x="23" y="11" width="74" height="146" rx="3" ry="3" fill="{CREAM}" stroke="{p["edge"]}" '
        'stroke-width="0.8"/>',
        f'<g id="figure" transform="translate({CX} {CY})"><g clip-path="url(#half)">{half}</g></g>',
        f'<use xlink:href="#figure" transform="rotate(180 {CX} {CY})"/>',
        # The line where the two halves meet.
        f'<path d="M23 {CY}H97" stroke="{GOLD_DARK}" stroke-width="2.2"/>'
        f'<path d="M23 {CY}H97" stroke="url(#gold)" stroke-width="1.2"/>',
        f'<rect x="23" y="11" width="74" height="146" rx="3" ry="3" fill="none" stroke="{p["edge"]}" '
        'stroke-width="1"/>',
    ])


def card_svg(suit, rank):
    if rank == "ace":
        body = ace_card(suit)
    elif rank in COURTS:
        body = court_card(suit, rank)
    else:
        body = number_card(suit, rank)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" '
        f'height="{H}" viewBox="0 0 {W} {H}">\n'
        f"{defs(suit)}\n{blank()}\n{body}\n{corner(suit, rank)}\n</svg>\n"
    )


def deck():
    """The card ids of Vesk's deck: every suit from ace to nine, and the diamonds down to the seven."""
    for suit in SUITS:
        for rank in RANKS:
            if rank in ("8", "7") and suit != "diamond":
                continue
            yield suit, rank


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "art", "cards")
    os.makedirs(out, exist_ok=True)
    count = 0
    for suit, rank in deck():
        with open(os.path.join(out, f"{rank}_{suit}.svg"), "w", encoding="utf-8") as f:
            f.write(card_svg(suit, rank))
        count += 1
    print(f"{count} faces written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
