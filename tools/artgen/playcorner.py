from common import *
import apples, bricksum, icecream
from widgets import sparkle_d

# The play corner: a toy room behind three picture cards (the thumbnails sit in the
# carousel's frame), and the toy box that opens it from the main menu.

TW, TH = 400, 300

def rounded_window(defs, top, bottom, gid="tsky"):
    defs.append(lin(gid, [(0, top), (1, bottom)]))
    return rect(0, 0, TW, TH, 28, fill=f"url(#{gid})", stroke=None)

def ground(y0, fill, wave=6):
    top = f"M0,{y0} " + " ".join(
        f"Q{x + 25},{y0 - wave if (x // 50) % 2 == 0 else y0 + wave} {x + 50},{y0}" for x in range(0, TW, 50))
    return path(top + f" L{TW},{TH - 28} Q{TW},{TH} {TW - 28},{TH} L28,{TH} Q0,{TH} 0,{TH - 28} Z",
                fill=fill, stroke=O, sw=5)

# ---- thumbnails, 400x300 ---------------------------------------------------------
def thumb_bricksum():
    defs = []
    out = [rounded_window(defs, "#6ccbff", SKY_L), ground(240, G)]
    colours = [(R_L, R, R_D), (B_L, B, B_D), (G_L, G, G_D)]
    for i, (x, y) in enumerate(((40, 40), (150, 86), (262, 40))):
        out.append(embed(bricksum.brick(*colours[i]), f"translate({x} {y}) scale(0.33)", defs))
    out.append(embed(bricksum.launch_pad(), "translate(140 206) scale(0.46)", defs))
    out.append(embed(bricksum.ball(), "translate(176 160) scale(0.5)", defs))
    for k, (x, y) in enumerate(((190, 150), (178, 128), (166, 106))):
        out.append(circle(x, y, 5 - k, fill=W, stroke=O, sw=2.5))
    return svg(TW, TH, out, defs)

def thumb_icecream():
    defs = [lin("wall", [(0, "#ffe3ec"), (1, "#ffd0dc")])]
    out = [rect(0, 0, TW, TH, 28, fill="url(#wall)", stroke=None)]
    for x in range(20, TW, 44):
        out.append(rect(x, 0, 20, TH, 0, fill=W, stroke=None, fill_opacity=0.5))
    # the awning along the top
    for i in range(8):
        out.append(rect(i * 50, 0, 50, 44, 0, fill=R if i % 2 == 0 else CREAM, stroke=None))
        out.append(path(f"M{i * 50},44 Q{i * 50 + 25},70 {i * 50 + 50},44 Z", fill=R if i % 2 == 0 else CREAM,
                        stroke=O, sw=4))
    out.append(rect(0, 228, TW, 72, 0, fill=icecream.MINT, stroke=O, sw=5))
    out.append(rect(0, 222, TW, 14, 7, fill=W, stroke=O, sw=4))
    out.append(embed(icecream.icecream_strawberry(), "translate(56 64) scale(0.55)", defs))
    out.append(embed(icecream.icecream_double(), "translate(222 64) scale(0.55)", defs))
    out.append(circle(196, 262, 22, fill=Y_D, stroke=O, sw=5))
    out.append(circle(196, 260, 15, fill=Y, stroke=None))
    out.append(path("M190,250 L198,246 L198,272", fill="none", stroke=W, sw=6))
    return svg(TW, TH, out, defs)

def thumb_toycar():
    defs = []
    out = [rounded_window(defs, "#6cc8ff", SKY_L)]
    out.append(circle(330, 60, 28, fill=Y, stroke=O, sw=5))
    out.append(ground(210, G))
    out.append(path("M0,252 C120,236 280,236 400,250 L400,272 Q400,300 372,300 L28,300 Q0,300 0,272 Z",
                    fill=GREY, stroke=O, sw=5))
    for x in range(30, TW, 80):
        out.append(rect(x, 262, 40, 8, 4, fill=W, stroke=None))
    out.append(embed(apples.car_body(), "translate(86 128) scale(0.76)", defs))
    # the wheels in the body's arches (x 55 and 245, y 114 of the body)
    for ax in (55, 245):
        out.append(embed(apples.car_wheel(), f"translate({86 + ax * 0.76 - 28} {128 + 114 * 0.76 - 28}) scale(0.62)", defs))
    for x, y in ((40, 170), (360, 180)):
        out.append(path(sparkle_d(x, y, 12), fill=W, stroke=O, sw=3))
    return svg(TW, TH, out, defs)

# ---- the toy box on the main menu: 220x200, an open wooden chest with toys peeking out --
def toy_box():
    defs = [lin("box", [(0, WOOD_L), (1, WOOD)]), lin("lid", [(0, R_L), (1, R)])]
    out = []
    # toys behind the front: a ball, a block with a star, a bear's ear and a little flag
    out.append(circle(62, 78, 30, fill=B, stroke=O, sw=6))
    out.append(path("M36,70 Q62,58 88,70", fill="none", stroke=W, sw=6, stroke_opacity=0.8))
    out.append(rect(112, 52, 52, 52, 10, fill=Y, stroke=O, sw=6, transform="rotate(12 138 78)"))
    out.append(polygon(star_points(138, 78, 15, 7), fill=OR, stroke=O, sw=3, transform="rotate(12 138 78)"))
    out.append(line(176, 96, 186, 26, stroke=O, sw=6))
    out.append(polygon([(186, 26), (214, 38), (184, 50)], fill=G, stroke=O, sw=5))
    # the open lid leaning back, then the chest
    out.append(path("M18,96 L34,40 Q40,28 52,30 L70,34", fill="none", stroke=O, sw=6))
    out.append(rect(10, 96, 200, 96, 20, fill="url(#box)", stroke=O, sw=7))
    out.append(rect(10, 92, 200, 26, 12, fill="url(#lid)", stroke=O, sw=7))
    for x in (60, 110, 160):
        out.append(line(x, 124, x, 186, stroke=WOOD_D, sw=4))
    out.append(circle(110, 150, 18, fill=Y, stroke=O, sw=5))
    out.append(path(sparkle_d(110, 150, 10), fill=W, stroke=None))
    out.append(rect(28, 98, 70, 8, 4, fill=W, stroke=None, fill_opacity=0.6))
    return svg(220, 200, out, defs)

# ---- the toy room: 1780x1000 --------------------------------------------------------
def background():
    W_, H_ = 1780, 1000
    defs = [lin("wall", [(0, "#fff4dc"), (1, "#ffe8c2")]), lin("floor", [(0, WOOD_L), (1, WOOD)])]
    out = [rect(0, 0, W_, H_, 0, fill="url(#wall)", stroke=None)]
    colours = [R_L, Y_L, B_L, G_L, P_L]
    k = 0
    for row, y in enumerate(range(90, 780, 120)):
        for x in range(60 + (70 if row % 2 else 0), W_, 140):
            c = colours[k % len(colours)]
            k += 1
            out.append(polygon(star_points(x, y, 16, 7), fill=c, stroke=None, fill_opacity=0.85) if k % 2
                       else circle(x, y, 9, fill=c, stroke=None, fill_opacity=0.85))
    # bunting across the top
    out.append(path("M0,40 Q890,150 1780,40", fill="none", stroke=O, sw=5))
    for i in range(18):
        t = (i + 0.5) / 18
        x = t * W_
        y = 40 + 110 * 4 * t * (1 - t) * 0.5 + 2
        c = [R, Y, B, G, P, OR][i % 6]
        out.append(polygon([(x - 30, y - 6), (x + 30, y - 6), (x, y + 50)], fill=c, stroke=O, sw=4))
    # the floor with a round rug
    out.append(rect(0, 800, W_, 200, 0, fill="url(#floor)", stroke=O, sw=6))
    for x in range(0, W_, 110):
        out.append(line(x, 804, x - 50, 1000, stroke=WOOD_D, sw=3, stroke_opacity=0.6))
    out.append(ellipse(890, 905, 720, 80, fill=P_L, stroke=O, sw=6))
    out.append(ellipse(890, 905, 620, 60, fill="none", stroke=W, sw=8, stroke_dasharray="26 18"))
    # toys on the floor at the sides
    out.append(embed(bricksum.ball(), "translate(80 800) scale(1.1)", defs))
    for i, (x, c) in enumerate(((1620, R), (1700, B), (1660, Y))):
        y = 900 if i < 2 else 822
        out.append(rect(x - 38, y, 76, 76, 12, fill=c, stroke=O, sw=6))
        out.append(rect(x - 28, y + 8, 30, 10, 5, fill=W, stroke=None, fill_opacity=0.5))
    return svg(W_, H_, out, defs)

def build():
    write("playcorner/thumb_bricksum.svg", thumb_bricksum())
    write("playcorner/thumb_icecream.svg", thumb_icecream())
    write("playcorner/thumb_toycar.svg", thumb_toycar())
    write("playcorner/toy_box.svg", toy_box())
    write("playcorner/background.svg", background())
