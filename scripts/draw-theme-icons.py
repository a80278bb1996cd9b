#!/usr/bin/env python3
"""Draws the SVG icons of the icon theme "silk" that the silk set does not have.

Usage (developers only; neither the build nor the tests run it):

    python3 scripts/draw-theme-icons.py [output folder]

The output folder defaults to src/resources/icons/drawn beside this script's repository
root; commit the files it writes. The build puts every drawn/*.svg into the theme's
scalable directory, where it wins over a silk picture of the same name (see
src/resources/icons/IconTheme.cmake).

The pictures follow the silk set: a 16 x 16 pixel grid, a one-pixel outline in a darker
shade of the fill, soft top-to-bottom gradients and a light upper edge. Shapes sit on
whole or half pixels so that they are sharp at 100 % and, being vectors, at 200 %.
Figures and letters are drawn from a 3 x 5 pixel font as rectangles, so they do not
depend on the fonts of the machine. The ISO badges are 20 x 20: they fill the 20 x 20
labels beside the noise values of the denoise panel.
"""

import colorsys
import math
import os
import sys

# ---- SVG helpers -----------------------------------------------------------------------


def hexc(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def parse(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    r, g, b = parse(colour)
    if factor <= 1:
        return hexc((r * factor, g * factor, b * factor))
    t = factor - 1
    return hexc((r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t))


class Svg:
    def __init__(self, size=16):
        self.size = size
        self.defs = []
        self.body = []
        self.ids = 0

    def gradient(self, top, bottom, x2=0, y2=1):
        self.ids += 1
        gid = "g%d" % self.ids
        self.defs.append(
            '<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def stops(self, colours, x2=1, y2=0):
        self.ids += 1
        gid = "g%d" % self.ids
        n = len(colours) - 1
        stops = "".join('<stop offset="%g" stop-color="%s"/>' % (i / n, c) for i, c in enumerate(colours))
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">%s</linearGradient>'
                         % (gid, x2, y2, stops))
        return "url(#%s)" % gid

    def add(self, element):
        self.body.append(element)

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.size, self.size, self.size, self.size, defs, "".join(self.body)))


def attrs(fill=None, stroke=None, width=1, extra=""):
    a = ' fill="%s"' % (fill or "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%g"' % (stroke, width)
    return a + extra


def rect(x, y, w, h, fill=None, stroke=None, rx=0, width=1, extra=""):
    r = ' rx="%g"' % rx if rx else ""
    return '<rect x="%g" y="%g" width="%g" height="%g"%s%s/>' % (x, y, w, h, r, attrs(fill, stroke, width, extra))


def circle(cx, cy, r, fill=None, stroke=None, width=1, extra=""):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, attrs(fill, stroke, width, extra))


def path(d, fill=None, stroke=None, width=1, extra=""):
    return '<path d="%s"%s/>' % (d, attrs(fill, stroke, width, extra))


ROUND = ' stroke-linecap="round" stroke-linejoin="round"'

# ---- The 3 x 5 pixel font --------------------------------------------------------------

GLYPHS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "001", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
    "+": ["000", "010", "111", "010", "000"],
    "I": ["111", "010", "010", "010", "111"],
    "S": ["011", "100", "010", "001", "110"],
    "O": ["010", "101", "101", "101", "010"],
    "k": ["100", "101", "110", "101", "101"],
    "M": ["10001", "11011", "10101", "10001", "10001"],
    ".": ["0", "0", "0", "0", "1"],
    "R": ["110", "101", "110", "101", "101"],
    "G": ["011", "100", "101", "101", "011"],
    "B": ["110", "101", "110", "101", "110"],
}


def text_width(text):
    return sum(len(GLYPHS[c][0]) for c in text) + len(text) - 1


def pixel_text(text, x, y, colour, extra=""):
    """Rectangles for each horizontal run of set pixels, glyph after glyph."""
    out = []
    for c in text:
        rows = GLYPHS[c]
        for dy, row in enumerate(rows):
            start = None
            for dx, bit in enumerate(row + "0"):
                if bit == "1" and start is None:
                    start = dx
                elif bit != "1" and start is not None:
                    out.append(rect(x + start, y + dy, dx - start, 1, colour, extra=extra))
                    start = None
        x += len(rows[0]) + 1
    return "".join(out)


# ---- ISO badges ------------------------------------------------------------------------

ISO_STEPS = [10, 20, 25, 40, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500, 640, 800, 1000, 1250, 1600,
             2000, 2500, 3200, 4000, 5000, 6400, 8000, 10000, 12800, 16000, 19200, 25600, 32000, 38400,
             51200, 64000, 76800, 102400, 128000, 153600, 204800, 256000, 307200, 409600, 512000, 614400,
             819200, 1000000, 2000000, 3000000, 4000000, 5000000]


def iso_name(step):
    return "iso%dmillion" % (step // 1000000) if step >= 1000000 else "iso%06d" % step


def iso_figure(step):
    """The figure on the badge, at most 18 pixels wide: 6400, 12.8k, 102k, 2M."""
    if step >= 1000000:
        return "%dM" % (step // 1000000)
    if step >= 100000:
        return "%dk" % round(step / 1000)
    if step >= 10000:
        thousands = step / 1000
        return ("%dk" % thousands) if step % 1000 == 0 else ("%.1fk" % thousands)
    return str(step)


def iso_colour(row):
    """Green for clean steps, through yellow and orange to red and purple for the noisiest."""
    hue = (120.0 - row * 180.0 / 50.0) % 360.0
    value = 0.56 if 35 <= hue <= 85 else 0.62
    r, g, b = colorsys.hsv_to_rgb(hue / 360.0, 0.80, value)
    return hexc((r * 255, g * 255, b * 255))


def iso_badge(row, step):
    s = Svg(20)
    base = iso_colour(row)
    s.add(rect(0.5, 0.5, 19, 19, s.gradient(shade(base, 1.25), base), shade(base, 0.55), rx=3))
    s.add(path("M2 1.5h16", stroke=shade(base, 1.45), width=1, extra=' stroke-opacity="0.7"'))
    s.add(pixel_text("ISO", (20 - text_width("ISO")) // 2, 3, "#ffffff", ' fill-opacity="0.75"'))
    figure = iso_figure(step)
    width = text_width(figure)
    assert width <= 18, figure
    s.add(pixel_text(figure, (20 - width + 1) // 2, 11, "#ffffff"))
    return s.text()


# ---- Shared shapes ---------------------------------------------------------------------


def tile(s, colour, x=1.5, y=1.5, w=13, h=13, rx=2):
    """A rounded tile with a gradient and a darker outline."""
    s.add(rect(x, y, w, h, s.gradient(shade(colour, 1.35), colour), shade(colour, 0.6), rx=rx))


def disc(s, cx, cy, r, colour):
    s.add(circle(cx, cy, r, s.gradient(shade(colour, 1.4), colour), shade(colour, 0.6)))


def highlight(s, cx, cy, r):
    s.add(circle(cx, cy, r, "#ffffff", extra=' fill-opacity="0.55"'))


# Speckle positions inside a 12 x 12 field (fixed, so the pictures never change).
SPECKLES = [(3, 4), (9, 3), (6, 7), (12, 6), (4, 11), (10, 10), (7, 12), (12, 12), (5, 2), (2, 8), (8, 4),
            (11, 8), (3, 13), (13, 3), (7, 9), (9, 13)]

# ---- Denoise panel ---------------------------------------------------------------------


def preset_choice(colour, symbol):
    s = Svg()
    disc(s, 8, 8, 7, colour)
    s.add(symbol)
    return s.text()


def noise_show_areas():
    # The measurement areas: a photograph with dashed frames where the noise is measured.
    s = Svg()
    s.add(rect(0.5, 2.5, 15, 11, s.gradient("#9fc4ef", "#4f86c6"), "#2a4f7a", rx=1))
    s.add(path("M1 11.5L5 8l3 2.5 3-3.5 4 4V13H1Z", s.gradient("#7cc46a", "#3d8a35")))
    for x, y in ((2.5, 4.5), (9.5, 4.5), (6.5, 8.5)):
        s.add(rect(x, y, 4, 3, stroke="#e0201a"))
    return s.text()


def noise_preset_optimal():
    # A four-pointed spark: the best preset, found automatically.
    spark = path("M8 2.5L9.4 6.6L13.5 8L9.4 9.4L8 13.5L6.6 9.4L2.5 8L6.6 6.6Z", "#ffffff")
    return preset_choice("#3d9b35", spark)


def noise_preset_sharpen():
    # The sharpening wedge.
    wedge = path("M8 3L12.5 12H3.5Z", "#ffffff", shade("#2f6fb0", 0.7), 0.5, ' stroke-linejoin="round"')
    return preset_choice("#3b7fc4", wedge)


def noise_custom_select():
    # Three sliders: a choice of one's own.
    s = Svg()
    disc(s, 8, 8, 7, "#8a6bb8")
    for x, knob in ((5, 6.5), (8, 10), (11, 5.5)):
        s.add(path("M%g 4v8" % x, stroke="#ffffff", width=1, extra=' stroke-opacity="0.7"'))
        s.add(rect(x - 1.5, knob - 1, 3, 2, "#ffffff", shade("#8a6bb8", 0.55), width=0.5))
    return s.text()


def auto_level(level):
    """Noise left after the search: level 4 keeps the most grain, level 0 is smooth."""
    s = Svg()
    tile(s, "#7d9cc0")
    spots = [(4, 4), (9, 3), (6, 7), (11, 6), (3, 9), (8, 5), (12, 9), (5, 3), (10, 8), (7, 9), (12, 3), (3, 6),
             (9, 10), (6, 5), (11, 4)]
    for x, y in spots[:[0, 3, 6, 10, 15][level]]:
        s.add(rect(x, y, 1, 1, "#16202c" if (x + y) % 2 else "#ffffff"))
    # A bar along the bottom that fills with the denoise strength.
    s.add(rect(2.5, 11.5, 11, 2, "#ffffff", "#44556a", extra=' fill-opacity="0.6"'))
    s.add(rect(3, 12, 2 * (5 - level), 1, "#3d9b35"))
    return s.text()


COLOUR_SPACES = {
    "weiss": "#f4f4f4",
    "rot": "#d8302a",
    "orange": "#ee8a1c",
    "gelb": "#f2d22a",
    "grun": "#3aa63a",
    "cyan": "#2cc0cf",
    "blau": "#2f5fd0",
    "violett": "#9a40c0",
}


# The eight tonings of the colour-tones section, from warm sepia to cool blue.
TONINGS = ["#b07a4a", "#4a6fb0", "#8fa05a", "#4aa0a0", "#5ab080", "#8a5ab0", "#c0a040", "#b0604a"]


def colour_swatch(colour):
    s = Svg()
    outline = shade(colour, 0.55) if colour != "#f4f4f4" else "#8c8c8c"
    s.add(circle(8, 8, 6.5, s.gradient(shade(colour, 1.45), colour), outline))
    highlight(s, 6, 5.5, 1.6)
    return s.text()


def colour_space_auto():
    # Red, green and blue in equal parts, weighed from the picture: a three-part disc.
    s = Svg()
    parts = [("#d8302a", "M8 8L8 1.5A6.5 6.5 0 0 1 13.63 11.25Z"),
             ("#3aa63a", "M8 8L13.63 11.25A6.5 6.5 0 0 1 2.37 11.25Z"),
             ("#2f5fd0", "M8 8L2.37 11.25A6.5 6.5 0 0 1 8 1.5Z")]
    for colour, d in parts:
        s.add(path(d, s.gradient(shade(colour, 1.4), colour)))
    s.add(circle(8, 8, 6.5, stroke="#3c3c3c"))
    s.add(circle(8, 8, 2, "#ffffff", "#3c3c3c", 0.75))
    return s.text()


def colour_space_eye():
    # The eye's own weighting.
    s = Svg()
    s.add(path("M1.5 8C3.5 4.5 5.5 3.5 8 3.5S12.5 4.5 14.5 8C12.5 11.5 10.5 12.5 8 12.5S3.5 11.5 1.5 8Z",
               s.gradient("#ffffff", "#dfe6ee"), "#4a5663"))
    s.add(circle(8, 8, 3, s.gradient("#7fc36a", "#2f7f2f"), "#2a5a2a", 0.75))
    s.add(circle(8, 8, 1.3, "#1a1a1a"))
    highlight(s, 7, 7, 0.8)
    return s.text()


def channel_tile(fill_top, fill_bottom, stroke):
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.gradient(fill_top, fill_bottom), stroke, rx=2))
    return s


def show_rgb():
    # Red, green and blue light adding up to white.
    s = Svg()
    for cx, cy, colour in ((6, 6, "#e8332c"), (10, 6, "#3cb43c"), (8, 10, "#3466dc")):
        s.add(circle(cx, cy, 4.3, colour, shade(colour, 0.6), 0.75, ' fill-opacity="0.8"'))
    s.add(circle(8, 7.4, 1.3, "#ffffff"))
    return s.text()


def show_luminance():
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.stops(["#101010", "#808080", "#f8f8f8"]), "#3c3c3c", rx=2))
    return s.text()


def show_colour_map():
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.stops(["#e8332c", "#f2d22a", "#3cb43c", "#2cc0cf", "#3466dc", "#b040c8"]),
               "#3c3c3c", rx=2))
    return s.text()


def show_channel(colour, letter):
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.stops(["#101010", colour], x2=1, y2=1), shade(colour, 0.45), rx=2))
    s.add(pixel_text(letter, 9, 3, "#ffffff"))
    return s.text()


def show_difference():
    # What the denoise took away: two overlapping frames, the overlap lit.
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.gradient("#4a4a4a", "#1e1e1e"), "#101010", rx=2))
    s.add(path("M8 3.5L12.5 12H3.5Z", stroke="#f0f0f0", width=1.2, extra=ROUND))
    return s.text()


# ---- Film grain ------------------------------------------------------------------------


def grain_form(form):
    """A mid-grey patch of film with light and dark grains of the form's shape."""
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.gradient("#8c8c8c", "#5c5c5c"), "#2e2e2e", rx=1))
    tones = ("#141414", "#f0f0f0")

    def grid(step, count):
        # A jittered grid over the patch, dark and light grains mixed.
        out = []
        for gy in range(count):
            for gx in range(count):
                jx = (gx * 7 + gy * 13) % 3 - 1
                jy = (gx * 11 + gy * 5) % 3 - 1
                x = min(12, max(3, 3 + gx * step + jx * step / 4))
                y = min(12, max(3, 3 + gy * step + jy * step / 4))
                out.append((round(x), round(y), tones[(gx * 3 + gy * 5 + gx * gy) % 2]))
        return out

    if form == 1:
        for x, y, tone in grid(2, 5):
            s.add(rect(x, y, 1, 1, tone))
    elif form in (2, 3):
        radius, step, count = (0.8, 3, 4) if form == 2 else (1.3, 4.5, 3)
        for x, y, tone in grid(step, count):
            s.add(circle(x + 0.5, y + 0.5, radius, tone))
    elif form == 4:
        for x, y, tone in grid(4, 3):
            s.add(rect(min(x, 11), min(y, 11), 2, 2, tone))
    elif form == 5:
        for x, y, tone in grid(4, 3):
            s.add(path("M%g %gl2.5 -1.5" % (min(x, 10) + 0.5, y + 1.5), stroke=tone, width=1, extra=ROUND))
    else:
        for (x, y, r), tone in zip(((5, 5, 1.7), (10.5, 4.5, 0.9), (8, 10, 2.0), (12, 11.5, 0.8), (4, 11.5, 1),
                                    (11.5, 8, 0.6), (6.5, 3.5, 0.7)), tones * 4):
            s.add(circle(x, y, r, tone))
    return s.text()


def grain_mask(zone):
    """Where the grain goes: everywhere, highlights, shadows, highlights and shadows."""
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.stops(["#161616", "#7a7a7a", "#f4f4f4"]), "#3c3c3c", rx=2))
    columns = {1: range(2, 14), 2: range(9, 14), 3: range(2, 7), 4: list(range(2, 6)) + list(range(10, 14))}[zone]
    for x in columns:
        for y in range(3 + x % 2, 14, 2):
            if (x * 7 + y * 3) % 5 < 3:
                colour = "#ffffff" if x < 8 else "#1a1a1a"
                s.add(rect(x, y, 1, 1, colour, extra=' fill-opacity="0.85"'))
    return s.text()


def grain_random():
    # A die: a new random seed.
    s = Svg()
    s.add(rect(2.5, 2.5, 11, 11, s.gradient("#ffffff", "#dcdcdc"), "#555555", rx=2.5))
    for x, y in ((5.5, 5.5), (10.5, 5.5), (8, 8), (5.5, 10.5), (10.5, 10.5)):
        s.add(circle(x, y, 1.15, "#c0282a"))
    return s.text()


def info_grain():
    # Natural grain: a frame of film, its picture grainy.
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.gradient("#5a5a5a", "#262626"), "#141414", rx=1.5))
    for x in (3, 6, 9, 12):
        s.add(rect(x, 2.5, 1.5, 1.5, "#e8e8e8"))
        s.add(rect(x, 12, 1.5, 1.5, "#e8e8e8"))
    s.add(rect(2.5, 5, 11, 6, s.gradient("#f3d9a4", "#c8913f")))
    for x, y in ((3, 5), (6, 6), (9, 5), (12, 6), (4, 8), (7, 9), (10, 8), (12, 9), (3, 10), (8, 7), (11, 10),
                 (5, 7)):
        s.add(rect(x, y, 1, 1, "#5a3510", extra=' fill-opacity="0.8"'))
    return s.text()


def info_grain_fractal():
    # Fractal grain: a self-similar triangle.
    s = Svg()
    disc(s, 8, 8, 6.5, "#3b7fc4")
    # Level two of the Sierpinski triangle: nine small triangles.
    big = 9.0
    top = (8.0, 3.5)
    small = big / 4

    def tri(x, y):
        return "M%g %gl%g %gh%gZ" % (x, y, small / 2, small * 0.85, -small)

    d = ""
    for i, j in ((0, 0), (1, 0), (1, 1), (2, 0), (3, 0), (3, 1), (2, 2), (3, 2), (3, 3)):
        x = top[0] - i * small / 2 + j * small
        y = top[1] + i * small * 0.85
        d += tri(x, y)
    s.add(path(d, "#ffffff"))
    return s.text()


# ---- Preview geometry ------------------------------------------------------------------


def mirror(vertical):
    """Two triangles about a dashed axis, with a double arrow: mirror (left-right) or flip."""
    s = Svg()
    axis = path("M8 1v14", stroke="#555555", width=1, extra=' stroke-dasharray="2 1"')
    left = path("M6.5 4.5v9h-5Z", s.gradient("#7fb2e6", "#3b7fc4"), "#2a5d93", extra=' stroke-linejoin="round"')
    right = path("M9.5 4.5v9h5Z", s.gradient("#ffffff", "#dfe6ee"), "#5a6673", extra=' stroke-linejoin="round"')
    arrow = path("M4 2.5h8M5.5 1l-1.5 1.5 1.5 1.5M10.5 1l1.5 1.5-1.5 1.5", stroke="#2f7f2f", width=1.1,
                 extra=ROUND)
    group = axis + left + right + arrow
    if vertical:
        group = '<g transform="rotate(90 8 8) scale(1 -1) translate(0 -16)">%s</g>' % group
    s.add(group)
    return s.text()


def rotate(clockwise):
    s = Svg()
    body = (rect(4.5, 6.5, 7, 8, s.gradient("#ffffff", "#dfe6ee"), "#5a6673", rx=1)
            + rect(6, 8, 4, 3, s.gradient("#9fd0ff", "#5c9fd8"))
            + path("M3 7.5A5.5 5.5 0 0 1 12.5 4", stroke="#2f7f2f", width=1.6, extra=' stroke-linecap="round"')
            + path("M10.6 1.6L14 3.6L11.2 6.6Z", "#2f7f2f", "#2f7f2f", 0.5, ' stroke-linejoin="round"'))
    if not clockwise:
        body = '<g transform="translate(16 0) scale(-1 1)">%s</g>' % body
    s.add(body)
    return s.text()


# ---- Main window and sections ----------------------------------------------------------


def maker_mark(accent):
    # The maker's mark: a round badge with a stylised "C".
    s = Svg()
    s.ids += 1
    gid = "g%d" % s.ids
    s.defs.append('<radialGradient id="%s" cx="0.38" cy="0.32" r="0.65">'
                  '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                  % (gid, shade(accent, 1.5), shade(accent, 0.77)))
    s.add(circle(8, 8, 7.5, "url(#%s)" % gid, shade(accent, 0.55)))
    s.add(path("M10.83 5.17A4 4 0 1 0 10.83 10.83", stroke="#ffffff", width=2, extra=' stroke-linecap="round"'))
    return s.text()


def changed_arrow(up):
    # A section arrow with an orange dot: the section holds changed values.
    s = Svg()
    s.add(path("M3 11H13L8 5Z" if up else "M3 5H13L8 11Z", "#3c3c3c"))
    s.add(circle(13, 3, 2.5, "#f09628", "#965014", 0.8))
    return s.text()


def style_swatch(colour):
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, s.gradient(shade(colour, 1.3), shade(colour, 0.87)), "#1e1e1e", rx=2.5))
    return s.text()


def style_swatch_free():
    # Any colour: a swatch of six hues.
    s = Svg()
    s.add('<clipPath id="c"><rect x="1.5" y="1.5" width="13" height="13" rx="2.5"/></clipPath>')
    hues = ["#e63c3c", "#e6c83c", "#3cc85a", "#3cc8e6", "#3c5ae6", "#c83ce6"]
    sectors = ""
    for i, colour in enumerate(hues):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians(i * 60 - 30)
        sectors += path("M8 8L%.3f %.3fA9 9 0 0 1 %.3f %.3fZ" % (8 + 9 * math.cos(a0), 8 + 9 * math.sin(a0),
                                                               8 + 9 * math.cos(a1), 8 + 9 * math.sin(a1)),
                        colour)
    s.add('<g clip-path="url(#c)">%s</g>' % sectors)
    s.add(rect(1.5, 1.5, 13, 13, stroke="#1e1e1e", rx=2.5))
    return s.text()


def font_size(step):
    """The letter A in one of five sizes, standing on the bottom line."""
    s = Svg()
    height = 7 + 2 * step - 1
    half = height * 0.42
    stroke = 1.2 + 0.25 * step
    top = 15 - height
    bar = 15 - height * 0.35
    s.add(path("M%g 15L8 %gL%g 15M%g %gH%g" % (8 - half, top, 8 + half, 8 - half * 0.55, bar, 8 + half * 0.55),
               stroke="#28285a", width=stroke, extra=' stroke-linejoin="round"'))
    return s.text()


# ---- Operator lists, stack and parameter pages -------------------------------------------

# The operator type colours of the lists (type 1 enhance ... 7 mask) and a symbol each.
FILTER_TYPES = {
    "Enhance": ("#4f9a4f", "M4 12L8 4L12 12"),
    "Geometry": ("#4f7fbf", "M3.5 12.5V3.5H12.5V12.5Z M3.5 12.5L12.5 3.5"),
    "Luminance": ("#c9a227", "M8 3V5M8 11V13M3 8H5M11 8H13M4.5 4.5L5.9 5.9M10.1 10.1L11.5 11.5M4.5 11.5L5.9 10.1M10.1 5.9L11.5 4.5"),
    "Color": ("#c0504d", "M8 3.5A4.5 4.5 0 1 0 8.01 3.5Z"),
    "Smooth": ("#4bacc6", "M3 9C5 5 7 5 8 8S11 11 13 7"),
    "Mask": ("#8064a2", "M3.5 3.5H12.5V12.5H3.5Z M8 3.5V12.5"),
}


def filter_switch(colour, symbol, active):
    """A type switch of the filter list's menu: coloured and lit when on, grey when off."""
    s = Svg()
    base = colour if active else "#9a9a9a"
    tile(s, base)
    s.add(path(symbol, stroke="#ffffff" if active else "#e6e6e6", width=1.4, extra=ROUND))
    if not active:
        s.add(path("M3 13L13 3", stroke="#5a5a5a", width=1.2, extra=ROUND))
    return s.text()


def filter_all(active):
    # All types at once: four type colours in the quarters, struck through when off.
    s = Svg()
    colours = ["#4f9a4f", "#4f7fbf", "#c9a227", "#c0504d"] if active else ["#9a9a9a"] * 4
    for (x, y), colour in zip(((1.5, 1.5), (8, 1.5), (1.5, 8), (8, 8)), colours):
        s.add(rect(x, y, 6.5, 6.5, s.gradient(shade(colour, 1.35), colour), shade(colour, 0.6), rx=1))
    if not active:
        s.add(path("M3 13L13 3", stroke="#4a4a4a", width=1.4, extra=ROUND))
    return s.text()


def importance(level, tone):
    """An importance switch: stars for all classes, else the class figure on a badge."""
    s = Svg()
    disc(s, 8, 8, 7, tone)
    if level is None:
        for cx, cy in ((5, 6), (11, 6), (8, 11)):
            s.add(circle(cx, cy, 1.6, "#ffffff"))
    else:
        s.add(pixel_text(str(level), 7, 6, "#ffffff"))
    return s.text()


def radius_display():
    s = Svg()
    s.add(circle(8, 8, 6.5, s.gradient("#ffffff", "#dfe6ee"), "#4a5663"))
    s.add(path("M8 8L13.5 5", stroke="#c0282a", width=1.3, extra=ROUND))
    s.add(circle(8, 8, 1.3, "#3c3c3c"))
    return s.text()


def geometry_button(kind):
    """The geometry buttons: edit, copy, paste, gradient preset, clear."""
    s = Svg()
    frame = rect(2.5, 3.5, 9, 9, s.gradient("#ffffff", "#dfe6ee"), "#4a5663", rx=1)
    ellipse = '<ellipse cx="7" cy="8" rx="3" ry="2.2" fill="none" stroke="#3b7fc4" stroke-width="1.2"/>'
    if kind == "edit":
        s.add(frame + ellipse)
        s.add(path("M9 13L14 8L15 9L10 14H9Z", "#f2c744", "#8a6a10", 0.8))
    elif kind == "copy":
        s.add(rect(1.5, 1.5, 8, 8, s.gradient("#ffffff", "#dfe6ee"), "#4a5663", rx=1))
        s.add(rect(6.5, 6.5, 8, 8, s.gradient("#ffffff", "#dfe6ee"), "#4a5663", rx=1))
        s.add('<ellipse cx="10.5" cy="10.5" rx="2.2" ry="1.6" fill="none" stroke="#3b7fc4" stroke-width="1"/>')
    elif kind == "paste":
        s.add(rect(2.5, 2.5, 11, 12, s.gradient("#c89a5a", "#9a6a2a"), "#5a3a10", rx=1))
        s.add(rect(5.5, 1.5, 5, 2.5, "#d0d0d0", "#5a5a5a"))
        s.add(rect(4.5, 5.5, 7, 7, "#ffffff", "#5a5a5a"))
        s.add('<ellipse cx="8" cy="9" rx="2.2" ry="1.6" fill="none" stroke="#3b7fc4" stroke-width="1"/>')
    elif kind == "preset":
        s.add(rect(1.5, 1.5, 13, 13, s.stops(["#1a1a1a", "#ffffff"], x2=0, y2=1), "#3c3c3c", rx=1.5))
    else:
        s.add(frame + ellipse)
        s.add(path("M10 9.5L14 13.5M14 9.5L10 13.5", stroke="#d8302a", width=1.8, extra=ROUND))
    return s.text()


LAYER_TONES = ["#9a9a9a", "#f4f4f4", "#e8332c", "#3cb43c", "#3466dc"]


def layer_icon(mode, selective):
    """Blend mode of a stack row: a layer over the picture, tinted by the channel it keeps."""
    s = Svg()
    s.add(rect(1.5, 5.5, 9, 9, s.gradient("#8a8a8a", "#4a4a4a"), "#2a2a2a", rx=1))
    top = LAYER_TONES[mode]
    s.add(rect(5.5, 1.5, 9, 9, s.gradient(shade(top, 1.2), top), shade(top, 0.55), rx=1,
               extra=' fill-opacity="0.9"'))
    if selective:
        s.add('<ellipse cx="10" cy="6" rx="3" ry="2.2" fill="none" stroke="#f09628" stroke-width="1.3"/>')
    return s.text()


def layer_impossible():
    s = Svg()
    s.add(rect(1.5, 5.5, 9, 9, "#bdbdbd", "#7a7a7a", rx=1))
    s.add(rect(5.5, 1.5, 9, 9, "#d8d8d8", "#8a8a8a", rx=1))
    s.add(path("M2 14L14 2", stroke="#c0282a", width=1.5, extra=ROUND))
    return s.text()


def curve_box(s):
    s.add(rect(1.5, 1.5, 13, 13, s.gradient("#ffffff", "#e4e9ef"), "#4a5663", rx=1))


CURVE = "M3 13C6 12 7 5 13 3"


def spline_button(kind):
    s = Svg()
    curve_box(s)
    if kind == "fromClipboard":
        s.add(path(CURVE, stroke="#3b7fc4", width=1.4, extra=ROUND))
        s.add(path("M10 9v5M8 12l2 2 2-2", stroke="#2f7f2f", width=1.3, extra=ROUND))
    elif kind == "MirrorHir":
        s.add(path(CURVE, stroke="#3b7fc4", width=1.4, extra=ROUND))
        s.add(path("M3 3C9 5 10 12 13 13", stroke="#9ab8d8", width=1, extra=ROUND))
        s.add(path("M8 2v12", stroke="#555555", width=0.8, extra=' stroke-dasharray="1.5 1"'))
    elif kind == "MirrorVer":
        s.add(path(CURVE, stroke="#3b7fc4", width=1.4, extra=ROUND))
        s.add(path("M3 3C6 4 7 11 13 13", stroke="#9ab8d8", width=1, extra=ROUND))
        s.add(path("M2 8h12", stroke="#555555", width=0.8, extra=' stroke-dasharray="1.5 1"'))
    elif kind == "save":
        s.add(path(CURVE, stroke="#3b7fc4", width=1.4, extra=ROUND))
        s.add(rect(8.5, 8.5, 6, 6, "#4f6fa0", "#2a3f60", rx=0.5))
        s.add(rect(10, 9, 3, 2, "#ffffff"))
    else:
        s.add(path(CURVE, stroke="#3b7fc4", width=1.4, extra=ROUND))
        s.add(path("M8.5 10.5h3l1-1h2v5h-6Z", "#f2c744", "#8a6a10", 0.8))
    return s.text()


# The gradient presets: direction, half width, half height, softness, shape, opacity, centre x, centre y.
GRADIENT_PRESETS = [
    (1, 1, 1, 0.1, 0.9, 1, 0.5, 0), (1, 1, 0.75, 0.1, 0.8, 1, 0.5, 0), (1, 1, 0.5, 0.1, 0.7, 1, 0.5, 0),
    (1, 1, 0.25, 0.1, 0.6, 1, 0.5, 0), (1, 1, 0.25, 0.1, 0.6, 1, 0.5, 1), (1, 1, 0.5, 0.1, 0.7, 1, 0.5, 1),
    (1, 1, 0.75, 0.1, 0.8, 1, 0.5, 1), (1, 1, 1, 0.1, 0.9, 1, 0.5, 1), (1, 1, 1, 0.1, 0.9, 1, 0, 0.5),
    (1, 0.75, 1, 0.1, 0.8, 1, 0, 0.5), (1, 0.5, 1, 0.1, 0.7, 1, 0, 0.5), (1, 0.25, 1, 0.1, 0.6, 1, 0, 0.5),
    (1, 0.25, 1, 0.1, 0.6, 1, 1, 0.5), (1, 0.5, 1, 0.1, 0.7, 1, 1, 0.5), (1, 0.75, 1, 0.1, 0.8, 1, 1, 0.5),
    (1, 1, 1, 0.1, 0.9, 1, 1, 0.5), (1, 1, 1, 0.3, 0.5, 1, 0, 0), (1, 0.85, 0.85, 0.2, 0.4, 1, 0, 0),
    (1, 0.7, 0.7, 0.1, 0.3, 1, 0, 0), (1, 0.6, 0.6, 0.1, 0.2, 1, 0, 0), (1, 0.6, 0.6, 0.1, 0.2, 1, 1, 0),
    (1, 0.7, 0.7, 0.1, 0.3, 1, 1, 0), (1, 0.85, 0.85, 0.2, 0.4, 1, 1, 0), (1, 1, 1, 0.3, 0.5, 1, 1, 0),
    (1, 1, 1, 0.3, 0.5, 1, 0, 1), (1, 0.85, 0.85, 0.2, 0.4, 1, 0, 1), (1, 0.7, 0.7, 0.1, 0.3, 1, 0, 1),
    (1, 0.6, 0.6, 0.1, 0.2, 1, 0, 1), (1, 0.6, 0.6, 0.1, 0.2, 1, 1, 1), (1, 0.7, 0.7, 0.1, 0.3, 1, 1, 1),
    (1, 0.85, 0.85, 0.2, 0.4, 1, 1, 1), (1, 1, 1, 0.3, 0.5, 1, 1, 1), (1, 1, 0.5, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 1, 0.4, 0.1, 0.8, 1, 0.5, 0.5), (1, 1, 0.3, 0.1, 0.8, 1, 0.5, 0.5), (1, 1, 0.2, 0.1, 0.8, 1, 0.5, 0.5),
    (2, 1, 0.2, 0.1, 0.8, 1, 0.5, 0.5), (2, 1, 0.3, 0.1, 0.8, 1, 0.5, 0.5), (2, 1, 0.4, 0.1, 0.8, 1, 0.5, 0.5),
    (2, 1, 0.5, 0.1, 0.8, 1, 0.5, 0.5), (1, 0.5, 1, 0.1, 0.8, 1, 0.5, 0.5), (1, 0.4, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 0.3, 1, 0.1, 0.8, 1, 0.5, 0.5), (1, 0.2, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.2, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (2, 0.3, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.4, 1, 0.1, 0.8, 1, 0.5, 0.5), (2, 0.5, 1, 0.1, 0.8, 1, 0.5, 0.5),
    (1, 0.8, 0.8, 0.1, 0.5, 1, 0.5, 0.5), (1, 0.65, 0.65, 0.1, 0.5, 1, 0.5, 0.5), (1, 0.5, 0.5, 0.1, 0.5, 1, 0.5, 0.5),
    (1, 0.35, 0.35, 0.1, 0.5, 1, 0.5, 0.5), (2, 0.35, 0.35, 0.1, 0.5, 1, 0.5, 0.5), (2, 0.5, 0.5, 0.1, 0.5, 1, 0.5, 0.5),
    (2, 0.65, 0.65, 0.1, 0.5, 1, 0.5, 0.5), (2, 0.8, 0.8, 0.1, 0.5, 1, 0.5, 0.5),
]


def gradient_preset(values):
    """Where the effect falls: white inside the shape, fading over its soft edge.

    Drawn 64 x 64: the shape's half sizes are fractions of the picture, rounder for a
    lower shape value; a subtractive shape (direction 2) is the negative."""
    direction, hw, hh, soft, shape, _opacity, cx, cy = values
    size = 64
    s = Svg(size)
    inside, outside = ("#ffffff", "#262626") if direction == 1 else ("#262626", "#ffffff")
    s.add(rect(0, 0, size, size, outside))
    # The soft edge as a few layers of growing size and falling opacity (SVG filters are
    # not drawn by every renderer).
    edge = soft * size * 0.5
    w, h = hw * size / 2, hh * size / 2
    layers = 5
    body = ""
    for k in range(layers, -1, -1):
        grow = edge * k / layers
        radius = min(w, h) * max(0.0, 1.0 - shape) + grow
        opacity = 1.0 if k == 0 else 0.22
        body += rect(cx * size - w - grow, cy * size - h - grow, 2 * (w + grow), 2 * (h + grow), inside,
                     rx=radius, extra=' fill-opacity="%g"' % opacity)
    s.defs.append('<clipPath id="c"><rect x="0" y="0" width="%d" height="%d"/></clipPath>' % (size, size))
    s.add('<g clip-path="url(#c)">%s</g>' % body)
    s.add(rect(0.5, 0.5, size - 1, size - 1, stroke="#555555"))
    return s.text()


def landscape(size_w, size_h, saturation, contrast, grain):
    """A small landscape for the style choosers: sky, hills, sun; styles differ in colour."""
    s = Svg(size_w)
    s.body = []
    s.size = size_w

    def tone(colour):
        r, g, b = parse(colour)
        grey = (r + g + b) / 3
        mix = [grey + (c - grey) * saturation for c in (r, g, b)]
        return hexc([128 + (c - 128) * contrast for c in mix])

    s.add(rect(0, 0, size_w, size_h, s.gradient(tone("#5b8fd1"), tone("#cfe3f5"))))
    s.add(circle(size_w * 0.75, size_h * 0.3, size_h * 0.1, tone("#f7d35a")))
    s.add(path("M0 %g Q%g %g %g %g T%g %g V%g H0Z" % (size_h * 0.7, size_w * 0.25, size_h * 0.45, size_w * 0.5,
                                                    size_h * 0.65, size_w, size_h * 0.6, size_h),
               tone("#4d8a3a")))
    s.add(path("M0 %g Q%g %g %g %g V%g H0Z" % (size_h * 0.85, size_w * 0.6, size_h * 0.7, size_w, size_h * 0.85,
                                             size_h), tone("#2f5f26")))
    for i in range(grain):
        x = (i * 37) % size_w
        y = (i * 53) % size_h
        s.add(rect(x, y, 2, 2, "#000000" if i % 2 else "#ffffff", extra=' fill-opacity="0.35"'))
    text = s.text()
    return text.replace('height="%d"' % size_w, 'height="%d"' % size_h, 1).replace(
        'viewBox="0 0 %d %d"' % (size_w, size_w), 'viewBox="0 0 %d %d"' % (size_w, size_h), 1)


def operator_pictures():
    out = {}
    for name, (colour, symbol) in FILTER_TYPES.items():
        out["FilterList%sActive" % name] = filter_switch(colour, symbol, True)
        out["FilterList%sInActive" % name] = filter_switch(colour, symbol, False)
    out["FilterListAllActive"] = filter_all(True)
    out["FilterListAllInActive"] = filter_all(False)
    out["FilterListTM_ImportanceAll"] = importance(None, "#7a5fa8")
    out["FilterList_ImportanceAll"] = importance(None, "#3b7fc4")
    for level in (1, 2):
        out["FilterListTM_Importance%d" % level] = importance(level, "#7a5fa8")
    for level in (1, 2, 3):
        out["FilterList_Importance%d" % level] = importance(level, "#3b7fc4")
    out["RadiusDisplay"] = radius_display()
    for kind, name in (("edit", "GeometryEdit"), ("copy", "GeometryCopy"), ("paste", "GeometryPaste"),
                       ("preset", "GeometryPreset"), ("clear", "GeometryDelete")):
        out[name] = geometry_button(kind)
    names = ["Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten", "Layer_03_lighten", "Layer_04_lighten"]
    for mode, name in enumerate(names):
        out[name] = layer_icon(mode, False)
        out[name + "+selective"] = layer_icon(mode, True)
    out["Layer_xx_impossible"] = layer_impossible()
    for kind in ("fromClipboard", "MirrorHir", "MirrorVer", "save", "load"):
        out["Spline_" + kind] = spline_button(kind)
    for i, values in enumerate(GRADIENT_PRESETS):
        out["Gradient%02d" % (i + 1)] = gradient_preset(values)
    # Square pictures: the theme's icons are square.
    out["graindefault_01"] = landscape(360, 360, 1.0, 1.0, 0)
    out["graindefault_02"] = landscape(360, 360, 0.85, 1.05, 900)
    styles = [(0.9, 0.95), (1.0, 1.05), (1.35, 1.15), (1.1, 1.4), (1.8, 1.25)]
    for i, (saturation, contrast) in enumerate(styles):
        out["TMStyle%02d" % (i + 1)] = landscape(232, 232, saturation, contrast, 0)
    return out


def undo_level(text):
    """The undo arrow with the number of undo points that can be taken back."""
    s = Svg()
    s.add(path("M6 2.5L2 6.5L6 10.5", stroke="#2a5aa8", width=2, extra=ROUND))
    s.add(path("M2.5 6.5H9.5A4 4 0 0 1 13.5 10.5", stroke="#2a5aa8", width=2, extra=ROUND))
    width = text_width(text) + 2
    left = 16 - width
    s.add(rect(left, 9, width, 7, "#c83c28", "#7a2014", rx=1.5, width=0.6))
    s.add(pixel_text(text, left + 1, 10, "#ffffff"))
    return s.text()


def redo_arrow():
    """The undo arrow turned forward: on to the next newer undo point."""
    s = Svg()
    s.add(path("M10 2.5L14 6.5L10 10.5", stroke="#2a5aa8", width=2, extra=ROUND))
    s.add(path("M13.5 6.5H6.5A4 4 0 0 0 2.5 10.5V13", stroke="#2a5aa8", width=2, extra=ROUND))
    return s.text()


# ---- Compare dock ----------------------------------------------------------------------


COMPARE_SPLITS = {
    # The before side as a polygon over the 14 x 14 picture at (1, 1), and the split line.
    "Vertikal": ("M1 1H8V15H1Z", "M8 1V15"),
    "Horizontal": ("M1 1H15V8H1Z", "M1 8H15"),
    "Diagonal1": ("M1 1H15L1 15Z", "M15 1L1 15"),
    "Diagonal2": ("M1 15V1L15 15Z", "M1 1L15 15"),
}


def compare_split(kind, flipped):
    """The view split into the picture before (grey) and after (colour) processing."""
    before, line = COMPARE_SPLITS[kind]
    s = Svg()
    s.add(rect(1, 1, 14, 14, "#4a90d9" if not flipped else "#9a9a9a"))
    s.add(path(before, fill="#9a9a9a" if not flipped else "#4a90d9"))
    s.add(path(line, stroke="#ffffff", width=1.5))
    s.add(rect(1, 1, 14, 14, None, "#3c3c3c", width=1))
    return s.text()


def compare_buffer_flip():
    """Two arrows that swap the sides."""
    s = Svg()
    s.add(path("M2 5.5H12M9 2.5L12 5.5L9 8.5", stroke="#2a5aa8", width=1.6, extra=ROUND))
    s.add(path("M14 10.5H4M7 7.5L4 10.5L7 13.5", stroke="#c8781e", width=1.6, extra=ROUND))
    return s.text()


def luminance_ramp(s):
    for i in range(7):
        grey = 20 + i * 37
        s.add(rect(1 + 2 * i, 4, 2, 8, "#%02x%02x%02x" % (grey, grey, grey)))


def luminance_select(mode):
    """The grey ramp with the zones a luminance mode marks hatched in red."""
    s = Svg()
    luminance_ramp(s)
    zones = {1: [(2, 3), (11, 3)], 2: [(4, 8)], 3: [(1, 3), (12, 3)]}[mode]
    for x, w in zones:
        s.add(rect(x, 3, w, 10, "#e8332c", extra=' fill-opacity="0.55"'))
    s.add(rect(1, 4, 14, 8, None, "#3c3c3c", width=0.8))
    return s.text()


def luminance_on_off():
    """The grey ramp with an eye-like marker above it."""
    s = Svg()
    luminance_ramp(s)
    s.add(rect(1, 4, 14, 8, None, "#3c3c3c", width=0.8))
    s.add(path("M5 2L8 5L11 2", stroke="#e8332c", width=1.4, extra=ROUND))
    s.add(path("M5 14L8 11L11 14", stroke="#e8332c", width=1.4, extra=ROUND))
    return s.text()


# ---- Compare window --------------------------------------------------------------------


def compare_display_type(mode):
    """Processed (colour) and original (grey) halves: split at one divider (modes 0, 1)
    or two pictures side by side (modes 2, 3); the processed side is left in 0 and 2."""
    colour, grey = "#4a90d9", "#9a9a9a"
    left, right = (colour, grey) if mode in (0, 2) else (grey, colour)
    s = Svg()
    if mode in (0, 1):
        s.add(rect(1, 3, 7, 10, left))
        s.add(rect(8, 3, 7, 10, right))
        s.add(path("M4 9L6 6.5L8 9", stroke="#ffffff", width=1, extra=ROUND))
        s.add(path("M8 9L10 6.5L12 9", stroke="#ffffff", width=1, extra=ROUND))
        s.add(rect(1, 3, 14, 10, None, "#3c3c3c", width=1))
        s.add(path("M8 2V14", stroke="#e8332c", width=1.2))
    else:
        for x, fill in ((0.5, left), (8.5, right)):
            s.add(rect(x, 4, 7, 8, fill))
            s.add(path("M%g 10L%g 7L%g 10" % (x + 1.5, x + 3.5, x + 5.5), stroke="#ffffff", width=1,
                       extra=ROUND))
            s.add(rect(x, 4, 7, 8, None, "#3c3c3c", width=1))
    return s.text()


def compare_zoom_mode(offset):
    """The loupe around the pointer (centred) or beside it (offset)."""
    s = Svg()
    x, y = (3, 3) if not offset else (6.5, 6.5)
    s.add(rect(x, y, 8.5, 8.5, "#d8e8f8", "#2a5aa8", width=1))
    s.add(path("M%g %gh3M%g %gv3" % (x + 2.75, y + 4.25, x + 4.25, y + 2.75), stroke="#2a5aa8", width=1))
    if offset:
        s.add(path("M1.5 1.5L5 5M1.5 1.5V4.5M1.5 1.5H4.5", stroke="#3c3c3c", width=1.2, extra=ROUND))
    else:
        s.add(path("M7.25 7.25L10 10M7.25 7.25V9.5M7.25 7.25H9.5", stroke="#3c3c3c", width=1, extra=ROUND))
    return s.text()


# ---- The weight heat map ---------------------------------------------------------------

HEAT_SCALE = ["#2b4fd8", "#22b8d0", "#3cb43c", "#f0d030", "#e8332c"]


def heat_colour(t):
    """The heat scale at t (0..1): blue for little weight, through green and yellow to red."""
    t = max(0.0, min(1.0, t)) * (len(HEAT_SCALE) - 1)
    i = min(int(t), len(HEAT_SCALE) - 2)
    a, b = parse(HEAT_SCALE[i]), parse(HEAT_SCALE[i + 1])
    f = t - i
    return hexc(tuple(a[k] + (b[k] - a[k]) * f for k in range(3)))


def heat_map():
    """A 4 x 4 grid of weight cells, cold in one corner and hot around a spot in the other."""
    s = Svg()
    s.add(rect(1.5, 1.5, 13, 13, "#3c3c3c", "#2a2a2a", rx=1.5))
    for row in range(4):
        for col in range(4):
            d = math.hypot(col - 2.6, row - 0.9) / 3.6
            s.add(rect(2 + col * 3, 2 + row * 3, 3, 3, heat_colour(1.0 - d)))
    s.add(path("M2 2.5h12", stroke="#ffffff", width=1, extra=' stroke-opacity="0.35"'))
    s.add(rect(1.5, 1.5, 13, 13, None, "#2a2a2a", rx=1.5))
    return s.text()


# ---- All of them -----------------------------------------------------------------------


def pictures():
    out = {
        "NoiseShowAreas": noise_show_areas(),
        "NoisePresetSelect_Green": noise_preset_optimal(),
        "NoisePresetSelectSharpen": noise_preset_sharpen(),
        "NoiseCustomSelect": noise_custom_select(),
        "DeNoiseRGB_Auto": colour_space_auto(),
        "DeNoiseRGB_Eye": colour_space_eye(),
        "DeNoiseRGB_01ShowRGB": show_rgb(),
        "DeNoiseRGB_02ShowLum": show_luminance(),
        "DeNoiseRGB_03ShowCol": show_colour_map(),
        "DeNoiseRGB_04ShowRed": show_channel("#e8332c", "R"),
        "DeNoiseRGB_05ShowGreen": show_channel("#3cb43c", "G"),
        "DeNoiseRGB_06ShowBlue": show_channel("#3466dc", "B"),
        "DeNoiseRGB_07ShowDifference": show_difference(),
        "GrainRandom": grain_random(),
        "InfoArea_Grain": info_grain(),
        "InfoArea_GrainFraktal": info_grain_fractal(),
        "Mirror": mirror(False),
        "Flip": mirror(True),
        "RotateLeft": rotate(False),
        "RotateRight": rotate(True),
        "Heatmap": heat_map(),
    }
    for level in range(5):
        out["DenoiseAutoLevel%d" % level] = auto_level(level)
    for name, colour in COLOUR_SPACES.items():
        out["DeNoiseRGB_" + name] = colour_swatch(colour)
        out["Farbfilter_" + name] = colour_swatch(colour)
    for i, colour in enumerate(TONINGS):
        out["Farbtonung%d" % (i + 1)] = colour_swatch(colour)
    for form in range(1, 7):
        out["GrainForm%d" % form] = grain_form(form)
    for zone in range(1, 5):
        out["GrainMask%d" % zone] = grain_mask(zone)
    for row, step in enumerate(ISO_STEPS):
        out[iso_name(step)] = iso_badge(row, step)
    out["Corvane"] = maker_mark("#286eaa")
    out["CorvaneNews"] = maker_mark("#c8781e")
    out["CollapsableArrowUp_Changed"] = changed_arrow(True)
    out["CollapsableArrowDown_Changed"] = changed_arrow(False)
    swatches = ["#585565", "#64614b", "#656565", "#bfbfbf", "#4f4f64", "#644545", "#645446"]
    for i, colour in enumerate(swatches):
        out["StyleSheet%d" % (i + 1)] = style_swatch(colour)
    out["StyleSheetFree"] = style_swatch_free()
    for step in range(5):
        out["FontSize%d" % (step + 1)] = font_size(step)
    out.update(operator_pictures())
    for level in range(1, 11):
        out["UndoLaden%02d" % level] = undo_level(str(level))
    out["UndoLaden10p"] = undo_level("10+")
    out["UndoVorwaerts"] = redo_arrow()
    for kind in COMPARE_SPLITS:
        out["Compare" + kind] = compare_split(kind, False)
        out["Compare" + kind + "Flipped"] = compare_split(kind, True)
    out["CompareBufferFlip"] = compare_buffer_flip()
    out["CompareLuminanceSelectOnOff"] = luminance_on_off()
    for mode in range(1, 4):
        out["CompareLuminanceSelect%d" % mode] = luminance_select(mode)
    for mode in range(4):
        out["SRCompare_DisplayType_%d" % mode] = compare_display_type(mode)
    out["SRCompare_ZoomMode1"] = compare_zoom_mode(False)
    out["SRCompare_ZoomMode2"] = compare_zoom_mode(True)
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src", "resources", "icons", "drawn")
    os.makedirs(folder, exist_ok=True)
    for name, svg in sorted(pictures().items()):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="ascii", newline="\n") as f:
            f.write(svg)
    print("%d icons written to %s" % (len(pictures()), folder))


if __name__ == "__main__":
    main()
