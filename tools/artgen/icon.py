"""The application icon: three smiling number blocks of one, two and three cubes standing on
a hill under a gold star, on a rounded sky tile. It is drawn for 16 px as much as for 512 px,
so the silhouette (a rising staircase of three colours) carries it when the faces vanish."""
import os
from common import *

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "tallytown.svg")

S = 256            # viewBox size
TILE = (10, 10, 236, 236, 54)
SW = 10            # tile outline, about 4 % of the icon


def hill():
    # The hill follows the tile's lower corners itself: the rasteriser has no clip paths.
    x0, y0, w, h, r = TILE
    x1, y1 = x0 + w, y0 + h
    d = (f"M{x0},{y0 + 168} Q{x0 + 70},{y0 + 138} {x0 + 128},{y0 + 150} "
         f"Q{x0 + 190},{y0 + 162} {x1},{y0 + 140} "
         f"L{x1},{y1 - r} A{r},{r} 0 0 1 {x1 - r},{y1} L{x0 + r},{y1} A{r},{r} 0 0 1 {x0},{y1 - r} Z")
    return path(d, fill="url(#hill)", stroke=None)


def block_column(x, cubes, colours, base, size=54):
    light, mid, dark = colours
    out = []
    for i in range(cubes):
        y = base - (i + 1) * size
        out.append(rect(x, y, size, size, 10, fill=mid, stroke=O, sw=7))
        out.append(rect(x + 6, y + 6, size - 12, 9, 4.5, fill=light, stroke=None))
        out.append(rect(x + 6, y + size - 12, size - 12, 6, 3, fill=dark, stroke=None, fill_opacity=0.6))
    top = base - cubes * size
    cx = x + size / 2
    out.append(eye(cx - 11, top + 25, 5.5))
    out.append(eye(cx + 11, top + 25, 5.5))
    out.append(ellipse(cx - 19, top + 35, 4.5, 3, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(ellipse(cx + 19, top + 35, 4.5, 3, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(smile(cx, top + 34, 14, 8, 3.5))
    return out


def icon():
    x0, y0, w, h, r = TILE
    defs = [
        lin("sky", [(0, SKY_L), (1, SKY)]),
        lin("hill", [(0, G_L), (0.45, G), (1, G_D)]),
        rad("star", [(0, Y_L), (0.6, Y), (1, OR)], 0.42, 0.35, 0.7),
    ]
    base = 206
    out = [
        rect(x0, y0, w, h, r, fill="url(#sky)", stroke=None),
        highlight(70, 44, 40, 12, -12, 0.5),
        hill(),
        ellipse(128, base + 3, 92, 8, fill=G_D, stroke=None, fill_opacity=0.55),
    ]
    out += block_column(40, 1, (R_L, R, R_D), base)
    out += block_column(101, 2, (Y_L, OR, OR_D), base)
    out += block_column(162, 3, (B_L, B, B_D), base)
    out.append(polygon(star_points(67, 82, 34, 15), fill="url(#star)", stroke=O, sw=7))
    out.append(highlight(58, 72, 7, 4, -35, 0.7))
    out.append(rect(x0, y0, w, h, r, fill="none", stroke=O, sw=SW))
    return svg(S, S, out, defs)


def build():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write(icon())
    WRITTEN.append(os.path.relpath(OUT, ROOT))
