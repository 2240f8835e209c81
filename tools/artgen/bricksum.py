from common import *
from characters import limb, face

# The brick-sum scene: a sky play field framed in wood, grass along its floor, a launcher
# cart with the ball, numbered bricks, a target sign, a sum board and a block buddy.

# ---- backdrop: 1780x1000, the whole screen. The field's sky fills x 370..1410,
# y 80..930 (world x -5.2..5.2, y -4.3..4.2); the walls and the grass are drawn over its edges.
FIELD = (370, 80, 1410, 930)

def wallpaper_dots(x0, x1, out):
    colours = [R_L, B_L, Y_L, G_L, P_L]
    k = 0
    for row, y in enumerate(range(60, 1000, 110)):
        shift = 55 if row % 2 else 0
        for x in range(x0 + 30 + shift, x1 - 20, 110):
            c = colours[k % len(colours)]
            k += 1
            if (row + x // 110) % 3 == 0:
                out.append(polygon(star_points(x, y, 16, 7), fill=c, stroke=None, fill_opacity=0.75))
            else:
                out.append(circle(x, y, 9, fill=c, stroke=None, fill_opacity=0.75))

def background():
    W_, H_ = 1780, 1000
    x0, y0, x1, y1 = FIELD
    defs = [lin("paper", [(0, "#fff8e8"), (1, "#ffe6c4")]),
            lin("sky", [(0, "#6ccbff"), (0.65, SKY_L), (1, "#f4fbff")], 0, y0, 0, y1, user=True),
            lin("hill", [(0, G_L), (1, G)], 0, 760, 0, 930, user=True),
            lin("floor", [(0, WOOD_L), (1, WOOD)], 0, 930, 0, 1000, user=True)]
    out = [rect(0, 0, W_, H_, 0, fill="url(#paper)", stroke=None)]
    # soft vertical stripes on the wallpaper, then dots and stars
    for x in list(range(0, x0, 60)) + list(range(x1 + 20, W_, 60)):
        out.append(rect(x, 0, 26, H_, 0, fill=W, stroke=None, fill_opacity=0.45))
    wallpaper_dots(0, x0, out)
    wallpaper_dots(x1, W_, out)
    # wooden skirting along the bottom of the room
    out.append(rect(0, 930, W_, 70, 0, fill="url(#floor)", stroke=O, sw=5))
    for x in range(90, W_, 180):
        out.append(line(x, 936, x, 1000, stroke=WOOD_D, sw=4, stroke_opacity=0.6))
    # the sky window of the play field
    out.append(rect(x0, y0, x1 - x0, y1 - y0, 0, fill="url(#sky)", stroke=None))
    out.append(circle(x1 - 150, y0 + 130, 120, fill=W, stroke=None, fill_opacity=0.25))
    out.append(circle(x1 - 150, y0 + 130, 70, fill=W, stroke=None, fill_opacity=0.3))
    out.append(path(f"M{x0},820 C{x0+200},740 {x0+380},770 {x0+520},800 C{x0+680},750 {x0+860},740 {x1},790 "
                    f"L{x1},{y1} L{x0},{y1} Z", fill="url(#hill)", stroke=G_D, sw=5, stroke_opacity=0.35))
    for x, y, s in ((x0 + 110, 800, 0.8), (x1 - 140, 790, 0.9)):
        out.append(rect(x - 7 * s, y, 14 * s, 44 * s, 4, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.5))
        out.append(blob([(x, y - 8 * s, 32 * s), (x - 24 * s, y + 8 * s, 24 * s), (x + 24 * s, y + 8 * s, 24 * s)],
                        G, 5, outline="#5a9b46"))
    return svg(W_, H_, out, defs)

# ---- wooden frame: side posts 70x960 and the top beam 1180x70
def wood_defs(horizontal):
    if horizontal:
        return [lin("wd", [(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], 0, 0, 0, 1)]
    return [lin("wd", [(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], 0, 0, 1, 0)]

def wall_side():
    out = [rect(6, 6, 58, 948, 24, fill="url(#wd)", stroke=O, sw=8)]
    out.append(rect(16, 30, 10, 900, 5, fill=W, stroke=None, fill_opacity=0.35))
    for y in range(110, 900, 170):
        out.append(path(f"M30,{y} q10,24 0,48", fill="none", stroke=WOOD_D, sw=4, stroke_opacity=0.7))
    for y in (40, 480, 920):
        out.append(circle(35, y, 9, fill=Y, stroke=O, sw=4))
        out.append(circle(32, y - 3, 3, fill=W, stroke=None, fill_opacity=0.8))
    return svg(70, 960, out, wood_defs(False))

def wall_top():
    out = [rect(6, 6, 1168, 58, 24, fill="url(#wd)", stroke=O, sw=8)]
    out.append(rect(40, 16, 1100, 10, 5, fill=W, stroke=None, fill_opacity=0.35))
    for x in range(160, 1100, 210):
        out.append(path(f"M{x},36 q24,-10 48,0", fill="none", stroke=WOOD_D, sw=4, stroke_opacity=0.7))
    for x in (40, 590, 1140):
        out.append(circle(x, 35, 9, fill=Y, stroke=O, sw=4))
        out.append(circle(x - 3, 32, 3, fill=W, stroke=None, fill_opacity=0.8))
    return svg(1180, 70, out, wood_defs(True))

# ---- grass floor: 1040x100, its top edge (where the ball lands) near y 20
def floor():
    W_, H_ = 1040, 100
    defs = [lin("gr", [(0, G), (1, G_D)])]
    top = "M0,24 " + " ".join(f"Q{fmt(x + 26)},{fmt(10 if (x // 52) % 2 == 0 else 16)} {fmt(x + 52)},24"
                              for x in range(0, W_, 52))
    out = [path(top + f" L{W_},{H_} L0,{H_} Z", fill="url(#gr)", stroke=O, sw=6),
           path(top, fill="none", stroke=G_L, sw=6, transform="translate(0 9)", stroke_opacity=0.7)]
    for i, x in enumerate(range(40, W_, 120)):
        out.append(polyline([(x, 70), (x + 6, 56), (x + 12, 70), (x + 18, 58), (x + 24, 70)], stroke=G_D, sw=4))
        if i % 2:
            petals = [circle(x + 70 + 7 * math.cos(math.radians(a)), 54 + 7 * math.sin(math.radians(a)), 6,
                             fill=[R, W, PK, B_L][i % 4], stroke=O, sw=2.5) for a in range(0, 360, 72)]
            out += petals + [circle(x + 70, 54, 5, fill=Y, stroke=O, sw=2.5)]
    return svg(W_, H_, out, defs)

# ---- bricks: 300x150, a plain body; the number is drawn by the game in the middle
BRICKS = {"red": (R_L, R, R_D), "blue": (B_L, B, B_D), "green": (G_L, G, G_D), "purple": (P_L, P, P_D)}

def brick(light, mid, dark):
    defs = [lin("bk", [(0, light), (0.45, mid), (1, dark)])]
    out = [rect(10, 14, 280, 126, 30, fill=dark, stroke=O, sw=10),
           rect(10, 10, 280, 118, 30, fill="url(#bk)", stroke=O, sw=10),
           rect(34, 22, 150, 14, 7, fill=W, stroke=None, fill_opacity=0.55),
           circle(204, 29, 6, fill=W, stroke=None, fill_opacity=0.55),
           # a soft darker window behind the number keeps yellow digits readable on any colour
           rect(86, 34, 128, 82, 24, fill=O, stroke=None, fill_opacity=0.18)]
    for x in (32, 268):
        out.append(circle(x, 96, 6, fill=dark, stroke=None, fill_opacity=0.8))
    return svg(300, 150, out, defs)

# ---- ball: 100x100, a shiny ball with a face (it never turns)
def ball():
    defs = [rad("bl", [(0, Y_L), (0.55, OR), (1, "#e07b00")], 0.36, 0.32, 0.75)]
    out = [circle(50, 50, 44, fill="url(#bl)", stroke=O, sw=6),
           highlight(34, 28, 12, 7, -35, 0.8),
           eye(38, 48, 6), eye(62, 48, 6),
           ellipse(28, 60, 6, 4, fill=CHEEK, stroke=None, fill_opacity=0.8),
           ellipse(72, 60, 6, 4, fill=CHEEK, stroke=None, fill_opacity=0.8),
           smile(50, 62, 18, 8, 4)]
    return svg(100, 100, out, defs)

# ---- aiming arrow: 200x90, pointing right; its left end starts just beside the ball
def aim_arrow():
    out = []
    for x, r in ((16, 9), (44, 11), (74, 13)):
        out.append(circle(x, 45, r, fill=W, stroke=O, sw=5))
    out.append(path("M104,30 L150,30 L150,10 L194,45 L150,80 L150,60 L104,60 Z", fill=Y, stroke=O, sw=7))
    out.append(path("M112,37 L156,37", fill="none", stroke=W, sw=5, stroke_opacity=0.7))
    return svg(200, 90, out)

# ---- launcher cart: 260x130; the ball sits in the cup at (130,20), the wheels touch y 124
def launch_pad():
    defs = [lin("cart", [(0, B_L), (0.5, B), (1, B_D)])]
    out = []
    # spring under the cup
    zig = [(130, 54), (112, 48), (148, 40), (112, 32), (148, 24), (130, 20)]
    out += [polyline(zig, stroke=O, sw=12), polyline(zig, stroke=GREY_L, sw=5)]
    out.append(path("M94,14 L166,14 C166,40 150,54 130,54 C110,54 94,40 94,14 Z", fill=Y, stroke=O, sw=6))
    out.append(rect(88, 8, 84, 14, 7, fill=R, stroke=O, sw=5))
    # body
    out.append(rect(24, 52, 212, 50, 22, fill="url(#cart)", stroke=O, sw=8))
    out.append(rect(44, 60, 110, 10, 5, fill=W, stroke=None, fill_opacity=0.5))
    for x in (80, 130, 180):
        out.append(polygon(star_points(x, 84, 10, 4.5), fill=Y, stroke=O, sw=3))
    # wheels
    for x in (66, 194):
        out.append(circle(x, 104, 20, fill=GREY_D, stroke=O, sw=7))
        out.append(circle(x, 104, 8, fill=Y, stroke=O, sw=4))
    return svg(260, 130, out, defs)

# ---- target sign: 260x300 UI picture; a goal flag on top, the number goes in the
# cream window x 40..220, y 110..270
def target_board():
    defs = [lin("wd", [(0, WOOD_L), (1, WOOD)]), lin("fl", [(0, R_L), (1, R_D)], 0, 0, 1, 0)]
    out = [rect(124, 8, 12, 100, 5, fill=WOOD_D, stroke=O, sw=5),
           path("M136,12 C160,4 180,26 214,14 L214,62 C180,74 160,52 136,60 Z", fill="url(#fl)", stroke=O, sw=6),
           polygon(star_points(175, 37, 14, 6), fill=Y, stroke=O, sw=3.5),
           rect(12, 90, 236, 200, 36, fill="url(#wd)", stroke=O, sw=10),
           rect(40, 112, 180, 158, 26, fill=CREAM, stroke=O, sw=6),
           rect(54, 122, 80, 10, 5, fill=W, stroke=None),
           circle(26, 104, 6, fill=WOOD_D, stroke=O, sw=3), circle(234, 104, 6, fill=WOOD_D, stroke=O, sw=3),
           circle(26, 276, 6, fill=WOOD_D, stroke=O, sw=3), circle(234, 276, 6, fill=WOOD_D, stroke=O, sw=3)]
    return svg(260, 300, out, defs)

# ---- sum board: 280x230 world sprite; three little bricks on top say "what you broke",
# the digits go in the cream window x 30..250, y 80..210 (its centre is 0.3 units below the sprite's)
def sum_board():
    defs = [lin("wd", [(0, WOOD_L), (1, WOOD)])]
    out = []
    for x, y, c in ((82, 30, R), (140, 22, B), (198, 30, G)):
        out.append(rect(x - 28, y - 16, 56, 34, 10, fill=c, stroke=O, sw=5))
        out.append(rect(x - 18, y - 10, 22, 6, 3, fill=W, stroke=None, fill_opacity=0.6))
    out.append(rect(8, 52, 264, 170, 36, fill="url(#wd)", stroke=O, sw=10))
    out.append(rect(30, 74, 220, 128, 26, fill=CREAM, stroke=O, sw=6))
    out.append(rect(44, 84, 90, 10, 5, fill=W, stroke=None))
    return svg(280, 230, out, defs)

# ---- block buddy: 200x260, an orange block with a face; idle, cheering and thinking
def buddy(mood):
    defs = [lin("bd", [(0, Y_L), (0.5, OR), (1, "#e07b00")])]
    sw = 6
    out = []
    if mood == "cheer":
        arms = [[(56, 120), (30, 86), (24, 50)], [(144, 120), (170, 86), (176, 50)]]
        hands = [(24, 44), (176, 44)]
    elif mood == "think":
        arms = [[(56, 130), (34, 156), (40, 182)], [(144, 124), (172, 100), (150, 62)]]
        hands = [(42, 188), (146, 58)]
    else:
        arms = [[(56, 130), (34, 156), (34, 186)], [(144, 130), (166, 156), (166, 186)]]
        hands = [(34, 192), (166, 192)]
    for a in arms:
        out.append(limb(a, OR, 18, sw))
    for h in hands:
        out.append(circle(*h, 12, fill=Y_L, stroke=O, sw=sw))
    out.append(limb([(80, 200), (76, 236)], B, 20, sw))
    out.append(limb([(120, 200), (124, 236)], B, 20, sw))
    out.append(ellipse(72, 244, 20, 10, fill=R_D, stroke=O, sw=sw))
    out.append(ellipse(128, 244, 20, 10, fill=R_D, stroke=O, sw=sw))
    # studs on the head make it a toy brick
    for x in (72, 128):
        out.append(rect(x - 18, 22, 36, 22, 8, fill=OR, stroke=O, sw=sw))
    out.append(rect(40, 38, 120, 170, 30, fill="url(#bd)", stroke=O, sw=8))
    out.append(rect(54, 50, 60, 12, 6, fill=W, stroke=None, fill_opacity=0.55))
    look = 0.25 if mood == "think" else 0.0
    out.append(face(100, 104, 56, "happy" if mood == "cheer" else "smile", look, 5))
    if mood == "think":
        out.append(circle(176, 38, 7, fill=W, stroke=O, sw=3))
        out.append(circle(188, 18, 10, fill=W, stroke=O, sw=3))
    if mood == "cheer":
        for x, y in ((16, 120), (186, 118)):
            out.append(polygon(star_points(x, y, 12, 5), fill=Y, stroke=O, sw=3))
    return svg(200, 260, out, defs)

# ---- pointing hand: 160x180, seen from the back, pointing down at what to touch;
# the fingertip is at (72,174)
def tap_hand():
    out = [rect(34, 4, 92, 18, 8, fill=B, stroke=O, sw=5),
           # thumb along the left of the fist
           ellipse(30, 70, 16, 30, fill=W, stroke=O, sw=6, transform="rotate(-20 30 70)"),
           # fist
           rect(34, 18, 96, 92, 34, fill=W, stroke=O, sw=7),
           # index finger pointing down
           rect(56, 84, 34, 92, 17, fill=W, stroke=O, sw=7),
           rect(60, 80, 26, 24, 8, fill=W, stroke=None),
           # curled fingers
           circle(104, 108, 15, fill=W, stroke=O, sw=6),
           circle(124, 96, 13, fill=W, stroke=O, sw=6),
           path("M64,40 Q82,52 106,44", fill="none", stroke=GREY, sw=4),
           ellipse(73, 160, 9, 7, fill=CHEEK, stroke=None, fill_opacity=0.45)]
    return svg(160, 180, out)

def build():
    write("bricksum/background.svg", background())
    write("bricksum/wall_side.svg", wall_side())
    write("bricksum/wall_top.svg", wall_top())
    write("bricksum/floor.svg", floor())
    for name, cols in BRICKS.items():
        write(f"bricksum/brick_{name}.svg", brick(*cols))
    write("bricksum/ball.svg", ball())
    write("bricksum/aim_arrow.svg", aim_arrow())
    write("bricksum/launch_pad.svg", launch_pad())
    write("bricksum/target_board.svg", target_board())
    write("bricksum/sum_board.svg", sum_board())
    for mood in ("idle", "cheer", "think"):
        write(f"bricksum/buddy_{mood}.svg", buddy(mood))
    write("bricksum/tap_hand.svg", tap_hand())
