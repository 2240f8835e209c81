from common import *
import math
import archery

# Sprites of the apple picking game and the toy car. Sizes are world units x 100; the
# placements quoted below are those of src/games/apples/ApplesScene.cpp and ToyCarScene.cpp.

LEAF, LEAF_D, LEAF_L = G, G_D, G_L

# ---- one apple ------------------------------------------------------------------
def apple_shape(x, y, r, sw=None, shine=True):
    """A red apple centred at (x, y): two lobes at the top, stem and a leaf."""
    sw = sw if sw is not None else max(3.0, r * 0.16)
    d = (f"M{fmt(x)},{fmt(y - r * 0.72)} "
         f"C{fmt(x + r * 0.35)},{fmt(y - r * 1.02)} {fmt(x + r * 1.05)},{fmt(y - r * 0.92)} {fmt(x + r * 1.0)},{fmt(y - r * 0.1)} "
         f"C{fmt(x + r * 0.98)},{fmt(y + r * 0.62)} {fmt(x + r * 0.5)},{fmt(y + r * 1.0)} {fmt(x)},{fmt(y + r * 0.9)} "
         f"C{fmt(x - r * 0.5)},{fmt(y + r * 1.0)} {fmt(x - r * 0.98)},{fmt(y + r * 0.62)} {fmt(x - r * 1.0)},{fmt(y - r * 0.1)} "
         f"C{fmt(x - r * 1.05)},{fmt(y - r * 0.92)} {fmt(x - r * 0.35)},{fmt(y - r * 1.02)} {fmt(x)},{fmt(y - r * 0.72)} Z")
    out = [path(f"M{fmt(x)},{fmt(y - r * 0.7)} Q{fmt(x + r * 0.05)},{fmt(y - r * 1.1)} {fmt(x + r * 0.22)},{fmt(y - r * 1.3)}",
                fill="none", stroke=O, sw=sw * 1.2),
           path(d, fill="url(#appleshade)", stroke=O, sw=sw),
           path(f"M{fmt(x + r * 0.2)},{fmt(y - r * 1.02)} C{fmt(x + r * 0.55)},{fmt(y - r * 1.45)} {fmt(x + r * 0.95)},{fmt(y - r * 1.3)} "
                f"{fmt(x + r * 1.0)},{fmt(y - r * 1.1)} C{fmt(x + r * 0.7)},{fmt(y - r * 0.92)} {fmt(x + r * 0.4)},{fmt(y - r * 0.9)} "
                f"{fmt(x + r * 0.2)},{fmt(y - r * 1.02)} Z", fill=LEAF, stroke=O, sw=sw * 0.8)]
    if shine:
        out.append(highlight(x - r * 0.45, y - r * 0.3, r * 0.2, r * 0.34, 25, 0.7))
        out.append(circle(x - r * 0.52, y + r * 0.28, r * 0.08, fill=W, stroke=None, fill_opacity=0.6))
    return "\n".join(out)

def apple_defs():
    return [rad("appleshade", [(0, R_L), (0.45, R), (1, R_D)], 0.35, 0.3, 0.8)]

def apple():
    # 60x60, the falling and the bush apples (scaled 0.9 in the scene)
    return svg(60, 60, [apple_shape(30, 33, 22, sw=4.5)], apple_defs())

# ---- clusters: drawn on a 180x210 grid and scaled 1.2 into 216x252, pivot (108,126);
# the digit sits on the tag at (108,60), 0.66 above the pivot ---------------------
CLUSTER_APPLES = {
    1: (34, [(90, 142)]),
    2: (30, [(58, 138), (122, 138)]),
    3: (28, [(56, 126), (124, 126), (90, 170)]),
    4: (26, [(58, 122), (122, 122), (58, 172), (122, 172)]),
    5: (24, [(44, 120), (90, 114), (136, 120), (66, 166), (114, 166)]),
    6: (22, [(44, 116), (90, 112), (136, 116), (44, 162), (90, 166), (136, 162)]),
    7: (20, [(42, 112), (90, 108), (138, 112), (42, 150), (90, 150), (138, 150), (90, 188)]),
    8: (19, [(42, 110), (90, 106), (138, 110), (42, 148), (90, 146), (138, 148), (66, 186), (114, 186)]),
}

def leaf(x, y, length, angle, fill=LEAF, sw=4):
    a = math.radians(angle)
    tx, ty = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.32, math.cos(a) * length * 0.32
    mx, my = (x + tx) / 2, (y + ty) / 2
    d = (f"M{fmt(x)},{fmt(y)} Q{fmt(mx + nx)},{fmt(my + ny)} {fmt(tx)},{fmt(ty)} "
         f"Q{fmt(mx - nx)},{fmt(my - ny)} {fmt(x)},{fmt(y)} Z")
    return path(d, fill=fill, stroke=O, sw=sw) + "\n" + line(x, y, mx + (tx - x) * 0.25, my + (ty - y) * 0.25,
                                                             stroke=LEAF_D, sw=2.5)

def cluster(n):
    r, spots = CLUSTER_APPLES[n]
    out = []
    # twig and the leafy bed the apples hang from
    out.append(path("M90,0 L90,30", fill="none", stroke=O, sw=16))
    out.append(path("M90,0 L90,30", fill="none", stroke=WOOD_D, sw=8))
    xs = [x for x, _ in spots]
    ys = [y for _, y in spots]
    bed = [(90, 78, 46), (min(xs) + 4, min(ys) - 8, r + 12), (max(xs) - 4, min(ys) - 8, r + 12)]
    out.append(blob(bed, LEAF, 8, outline=O))
    out.append(blob([(x, y - 6, r * 0.9) for x, y in spots], LEAF_D, 0.01, outline=LEAF_D))
    out.append(leaf(52, 56, 42, 200))
    out.append(leaf(128, 56, 42, -20))
    for x, y in spots:
        out.append(apple_shape(x, y, r))
    # the tag the number is drawn on
    out.append(circle(90, 50, 42, fill=CREAM, stroke=O, sw=7))
    out.append(path("M62,34 Q72,18 92,14", fill="none", stroke=W, sw=6, stroke_opacity=0.9))
    return svg(216, 252, [g(out, "scale(1.2)")], apple_defs())

# ---- the tree: 900x880 at world (-1.7, 0.75); svg = ((x+6.2)*100, (5.15-y)*100) --
CROWN = [(450, 250, 250), (210, 300, 190), (690, 300, 190), (300, 130, 150), (600, 130, 150),
         (450, 90, 140), (140, 420, 130), (760, 420, 130), (330, 430, 170), (570, 430, 170)]

def tree():
    defs = [lin("bark", [(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)], 0, 0, 1, 0),
            rad("crown", [(0, LEAF_L), (0.55, LEAF), (1, "#5fbf44")], 0.4, 0.3, 0.75)]
    out = []
    trunk = ("M392,880 C400,820 404,700 400,560 C380,520 330,500 290,470 L310,450 C350,470 388,490 410,500 "
             "L412,440 L488,440 L490,500 C512,490 550,470 590,450 L610,470 C570,500 520,520 500,560 "
             "C496,700 500,820 508,880 Z")
    out.append(path("M350,880 C380,860 420,858 450,862 C480,858 520,860 550,880 Z", fill=WOOD_D, stroke=O, sw=9))
    out.append(path(trunk, fill="url(#bark)", stroke=O, sw=10))
    out.append(path("M430,600 C426,680 428,760 432,840", fill="none", stroke=WOOD_D, sw=6, stroke_opacity=0.6))
    out.append(path("M468,560 C472,640 470,720 466,800", fill="none", stroke=WOOD_L, sw=6, stroke_opacity=0.6))
    out.append(ellipse(452, 690, 16, 22, fill=O, stroke=None, fill_opacity=0.85))
    out.append(blob(CROWN, "url(#crown)", 14, outline=O))
    # leafy texture: darker tufts and bright edges, kept away from the cluster spots
    for x, y, rr in ((120, 360, 40), (780, 360, 40), (340, 260, 46), (560, 260, 46), (450, 300, 36),
                     (230, 470, 40), (670, 470, 40), (450, 520, 36), (160, 250, 30), (740, 250, 30)):
        out.append(circle(x, y, rr, fill="#5fbf44", stroke=None, fill_opacity=0.55))
    for x, y, rr, rot in ((300, 70, 40, -30), (560, 50, 36, -20), (110, 330, 30, -40), (620, 200, 26, -25)):
        out.append(highlight(x, y, rr, rr * 0.45, rot, 0.4))
    for x, y, a in ((60, 450, 160), (840, 440, 20), (250, 30, 250), (680, 40, -70), (450, 600, 90)):
        out.append(leaf(x, y, 44, a, fill=LEAF))
    return svg(900, 880, out, defs)

# ---- basket: 680x220 at world (-1.7, -2.45); svg = ((x+5.1)*100, (-1.35-y)*100) ---
# Inner walls at svg x 30 and 650, floor top at y 150, rim at y 20. The front is open above
# its woven base, so the apples piling up inside stay in sight; the count goes on the plaque
# in the base.
BASKET_OUTLINE = "M8,16 L672,16 L646,212 C600,220 80,220 34,212 Z"

def basket_back():
    defs = [lin("weaveback", [(0, WOOD_D), (1, "#8a5330")])]
    out = [path(BASKET_OUTLINE, fill="url(#weaveback)", stroke=O, sw=9)]
    for y in range(40, 210, 28):
        out.append(path(f"M20,{y} C190,{y + 8} 490,{y + 8} 660,{y}", fill="none", stroke=O, sw=3, stroke_opacity=0.35))
    for x in range(60, 640, 60):
        out.append(line(x, 20, x + (340 - x) * 0.08, 210, stroke=O, sw=3, stroke_opacity=0.3))
    return svg(680, 220, out, defs)

def basket_front():
    defs = [lin("weave", [(0, WOOD_L), (1, WOOD)]), lin("plaque", [(0, CREAM), (1, CREAM_D)])]
    out = []
    # stakes: posts at the ends and thin uprights between
    for x in (30, 185, 340, 495, 650):
        w = 30 if x in (30, 650) else 16
        out.append(rect(x - w / 2, 18, w, 194, w / 2, fill=WOOD, stroke=O, sw=6))
    # a woven band at the bottom and the rim on top
    out.append(path("M24,150 L656,150 L646,212 C600,220 80,220 34,212 Z", fill="url(#weave)", stroke=O, sw=8))
    for i, x in enumerate(range(40, 640, 44)):
        out.append(ellipse(x + 22, 180, 20, 10, fill=WOOD_L if i % 2 else WOOD, stroke=O, sw=3))
    out.append(rect(0, 6, 680, 34, 17, fill="url(#weave)", stroke=O, sw=8))
    for x in range(24, 670, 36):
        out.append(path(f"M{x},12 q10,10 20,22", fill="none", stroke=WOOD_D, sw=4))
    out.append(rect(40, 12, 240, 8, 4, fill=W, stroke=None, fill_opacity=0.45))
    # the plaque for the count, centred at svg (340, 167) = world (-1.7, -3.02)
    out.append(rect(272, 124, 136, 86, 24, fill="url(#plaque)", stroke=O, sw=8))
    out.append(rect(288, 134, 56, 7, 3.5, fill=W, stroke=None, fill_opacity=0.8))
    return svg(680, 220, out, defs)

# ---- bush: 220x150, holds up to three apples at the scene's spots ----------------
def bush():
    defs = [rad("bushg", [(0, LEAF_L), (0.6, LEAF), (1, LEAF_D)], 0.4, 0.3, 0.8)]
    puffs = [(110, 78, 58), (52, 96, 44), (168, 96, 44), (76, 56, 38), (146, 58, 40)]
    out = [ellipse(110, 140, 96, 12, fill=O, stroke=None, fill_opacity=0.2),
           blob(puffs, "url(#bushg)", 10, outline=O)]
    out.append(path("M28,138 L192,138", fill="none", stroke=O, sw=10))
    out.append(path("M28,138 L192,138", fill="none", stroke=LEAF_D, sw=4))
    for x, y in ((60, 110), (150, 118), (110, 64)):
        out.append(circle(x, y, 12, fill=LEAF_D, stroke=None, fill_opacity=0.5))
    out.append(highlight(78, 46, 20, 8, -25, 0.45))
    return svg(220, 150, out, defs)

# ---- target sign (UI, 300x200): an apple on the left, the number in the window ---
def target_sign():
    defs = [lin("board", [(0, WOOD_L), (1, WOOD)])] + apple_defs()
    out = [line(60, 0, 80, 26, stroke=O, sw=9), line(240, 0, 220, 26, stroke=O, sw=9),
           line(60, 0, 80, 26, stroke=WOOD_L, sw=3), line(240, 0, 220, 26, stroke=WOOD_L, sw=3),
           rect(8, 22, 284, 170, 30, fill="url(#board)", stroke=O, sw=8),
           path("M20,80 L280,80 M20,136 L280,136", fill="none", stroke=WOOD_D, sw=3, stroke_opacity=0.5),
           rect(150, 36, 130, 142, 24, fill=CREAM, stroke=O, sw=6),
           rect(162, 46, 60, 9, 4, fill=W, stroke=None),
           apple_shape(80, 112, 46, sw=7),
           circle(28, 40, 6, fill=WOOD_D, stroke=O, sw=3), circle(272, 40, 6, fill=WOOD_D, stroke=O, sw=3)]
    return svg(300, 200, out, defs)

# ---- the hint: the archery hand, turned a little by the scene -------------------
def tap_hand():
    return archery.tap_hand()

# ---- backdrops ----------------------------------------------------------------
def far_tree(x, y, s):
    return "\n".join([rect(x - 8 * s, y, 16 * s, 46 * s, 5, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.5),
                      blob([(x, y - 12 * s, 34 * s), (x - 24 * s, y + 6 * s, 24 * s), (x + 24 * s, y + 6 * s, 24 * s)],
                           G, 5, outline="#5a9b46"),
                      circle(x - 12 * s, y - 10 * s, 5 * s, fill=R, stroke=None, fill_opacity=0.8),
                      circle(x + 14 * s, y + 2 * s, 5 * s, fill=R, stroke=None, fill_opacity=0.8),
                      circle(x + 2 * s, y - 26 * s, 5 * s, fill=R, stroke=None, fill_opacity=0.8)])

def sky(defs, W_, H_):
    defs.append(lin("sky", [(0, "#5fbfff"), (0.7, SKY_L), (1, "#f3fbff")]))
    out = [rect(0, 0, W_, H_, 0, fill="url(#sky)", stroke=None)]
    out.append(circle(1580, 150, 150, fill=W, stroke=None, fill_opacity=0.18))
    out.append(circle(1580, 150, 96, fill=Y_L, stroke=None, fill_opacity=0.55))
    return out

def background():
    W_, H_ = 1780, 1000
    defs = [lin("hill1", [(0, "#c9f2a6"), (1, "#a6e07f")]), lin("hill2", [(0, G_L), (1, G)])]
    out = sky(defs, W_, H_)
    out.append(path("M-10,720 C220,620 460,660 700,700 C900,650 1120,610 1340,680 C1520,640 1660,630 1790,670 L1790,1010 L-10,1010 Z",
                    fill="url(#hill1)", stroke=G_D, sw=6, stroke_opacity=0.35))
    for x, y, s in ((90, 650, 0.9), (1120, 640, 0.8), (1260, 655, 0.9), (1700, 625, 1.0), (1500, 640, 0.7)):
        out.append(far_tree(x, y, s))
    out.append(path("M-10,820 C260,760 560,800 860,830 C1160,790 1460,770 1790,810 L1790,1010 L-10,1010 Z",
                    fill="url(#hill2)", stroke=G_D, sw=6, stroke_opacity=0.5))
    # a fence along the far meadow
    for x in range(1000, 1780, 70):
        out.append(rect(x, 760, 14, 60, 5, fill=CREAM, stroke=O, sw=3, stroke_opacity=0.6))
    out.append(rect(990, 776, 800, 10, 4, fill=CREAM, stroke=O, sw=3, stroke_opacity=0.6))
    return svg(W_, H_, out, defs)

def ground():
    W_, H_ = 1780, 200
    defs = [lin("gr", [(0, G), (1, G_D)]), lin("soil", [(0, WOOD), (1, WOOD_D)])]
    top = "M0,34 " + " ".join(f"Q{fmt(x + 40)},{fmt(20 if (x // 80) % 2 == 0 else 28)} {fmt(x + 80)},34" for x in range(0, W_, 80))
    out = [path(f"M0,130 L{W_},130 L{W_},{H_} L0,{H_} Z", fill="url(#soil)", stroke=None),
           path(top + f" L{W_},140 L0,140 Z", fill="url(#gr)", stroke=O, sw=6),
           path(top, fill="none", stroke=G_L, sw=6, transform="translate(0 10)", stroke_opacity=0.7)]
    for i, x in enumerate(range(40, W_, 130)):
        out.append(polyline([(x, 96), (x + 6, 80), (x + 12, 96), (x + 18, 82), (x + 24, 96)], stroke=G_D, sw=4))
        if i % 3 == 1:
            out.append(archery.flower(x + 70, 74, 0.9, [W, PK, Y_L][i % 3]))
    # clover leaves and pebbles
    for x in range(110, W_, 260):
        out.append("\n".join(circle(x + dx, 110 + dy, 7, fill=G_L, stroke=O, sw=2.5) for dx, dy in ((0, -6), (-6, 4), (6, 4))))
    for x in range(30, W_, 120):
        out.append(ellipse(x, 168 + (x % 3) * 6, 12, 6, fill=WOOD_D, stroke=None, fill_opacity=0.6))
    return svg(W_, H_, out, defs)

# ---- toy car scene ----------------------------------------------------------------
# The road's height, as ToyCarScene::GroundY: flat at -1.6 for |x| <= 4, then rising by
# 1.3 * s^2 with s = (|x| - 4) / 4.9. The ground sprite spans x -9.2..9.2, y -5.2..0.
def road_y(x):
    beyond = abs(x) - 4.0
    if beyond <= 0:
        return -1.6
    s = beyond / 4.9
    return -1.6 + 1.3 * s * s

def to_ground_svg(x, y):
    return ((x + 9.2) * 100, -y * 100)

def toycar_ground():
    W_, H_ = 1840, 520
    defs = [lin("tgr", [(0, G), (1, G_D)]), lin("tsoil", [(0, WOOD), (1, WOOD_D)], 0, 0, 0, 1)]
    xs = [i * 0.1 - 9.2 for i in range(185)]
    surface = [to_ground_svg(x, road_y(x)) for x in xs]
    d = "M" + " L".join(f"{fmt(px)},{fmt(py)}" for px, py in surface)
    out = [path(d + f" L{W_},{H_} L0,{H_} Z", fill="url(#tsoil)", stroke=O, sw=7)]
    grass = d + " " + " L".join(f"{fmt(px)},{fmt(py + 46)}" for px, py in reversed(surface)) + " Z"
    out.append(path(grass, fill="url(#tgr)", stroke=O, sw=6))
    out.append(path(" ".join(("M" if i == 0 else "L") + f"{fmt(px)},{fmt(py + 10)}" for i, (px, py) in enumerate(surface)),
                    fill="none", stroke=G_L, sw=6, stroke_opacity=0.7))
    # pebbles, roots and a sleepy worm under the road
    for i, x in enumerate(range(60, W_, 110)):
        wx = x / 100 - 9.2
        top = to_ground_svg(wx, road_y(wx))[1] + 90
        out.append(ellipse(x, top + (i % 3) * 40, 16, 9, fill=WOOD_D, stroke=O, sw=3, stroke_opacity=0.5))
    for x, y in ((600, 340), (1300, 350)):
        out.append(path(f"M{x},{y} q20,30 0,60 q-16,26 10,44", fill="none", stroke=WOOD_D, sw=8))
    out.append(path("M880,430 C900,410 930,410 950,430 C970,450 1000,450 1020,430", fill="none", stroke=O, sw=22))
    out.append(path("M880,430 C900,410 930,410 950,430 C970,450 1000,450 1020,430", fill="none", stroke=PK, sw=14))
    out.append(smile(1012, 426, 10, -5, 3))
    out.append(smile(1024, 424, 8, -4, 3))
    for i, x in enumerate(range(120, W_, 240)):
        wx = x / 100 - 9.2
        py = to_ground_svg(wx, road_y(wx))[1]
        out.append(polyline([(x, py + 36), (x + 6, py + 22), (x + 12, py + 36), (x + 18, py + 24), (x + 24, py + 36)],
                            stroke=G_D, sw=4))
    return svg(W_, H_, out, defs)

def toycar_background():
    W_, H_ = 1780, 1000
    defs = [lin("th1", [(0, "#c9f2a6"), (1, "#a6e07f")])]
    out = sky(defs, W_, H_)
    out.append(path("M-10,560 C200,440 420,470 640,520 C860,460 1080,430 1300,500 C1500,450 1660,460 1790,500 L1790,1010 L-10,1010 Z",
                    fill="url(#th1)", stroke=G_D, sw=6, stroke_opacity=0.35))
    # a little red barn on the far hill
    out.append(path("M262,470 L300,440 L338,470 Z", fill=R_D, stroke=O, sw=4))
    out.append(rect(268, 468, 64, 44, 5, fill=R, stroke=O, sw=4))
    out.append(rect(290, 486, 20, 26, 3, fill=CREAM, stroke=O, sw=3))
    for x, y, s in ((160, 500, 0.8), (420, 470, 0.7), (1500, 470, 0.8), (900, 480, 0.6)):
        out.append(far_tree(x, y, s))
    return svg(W_, H_, out, defs)

def toycar_tree():
    # 200x300, trunk foot at the bottom: the wall trees at either end of the road
    defs = [rad("ttree", [(0, LEAF_L), (0.6, LEAF), (1, LEAF_D)], 0.4, 0.3, 0.8)]
    return svg(200, 300, [
        rect(84, 170, 32, 126, 10, fill=WOOD, stroke=O, sw=7),
        line(100, 200, 100, 280, stroke=WOOD_D, sw=4),
        blob([(100, 100, 72), (50, 140, 44), (150, 140, 44), (100, 40, 40)], "url(#ttree)", 10),
        highlight(72, 60, 22, 9, -30, 0.45),
        circle(68, 120, 10, fill=R, stroke=O, sw=3), circle(130, 96, 10, fill=R, stroke=O, sw=3),
        circle(110, 150, 10, fill=R, stroke=O, sw=3),
    ], defs)

# car body: 300x150, pivot (150,75); svg = (150 + 100x, 75 - 100y). Front (nose) at the
# right. Wheels go at (+-0.95, -0.45) = svg (55,120) and (245,120), drawn over the body.
def car_body():
    defs = [lin("paint", [(0, R_L), (0.45, R), (1, R_D)]), lin("glass", [(0, SKY_L), (1, SKY)])]
    shell = ("M12,112 C8,92 10,70 30,64 L60,58 C72,30 84,14 104,12 L186,12 C206,14 216,30 226,56 "
             "L276,66 C292,70 296,90 292,112 Z")
    out = [ellipse(150, 146, 130, 6, fill=O, stroke=None, fill_opacity=0.18)]
    out.append(path(shell, fill="url(#paint)", stroke=O, sw=8))
    # wheel arches, dark so the tyres sit in them
    for x in (55, 245):
        out.append(path(f"M{x - 46},114 A46,46 0 0 1 {x + 46},114 Z", fill=O, stroke=O, sw=6))
    out.append(path("M78,56 C86,34 94,24 108,22 L142,22 L142,56 Z", fill="url(#glass)", stroke=O, sw=6))
    out.append(path("M158,56 L158,22 L184,22 C196,24 204,34 212,56 Z", fill="url(#glass)", stroke=O, sw=6))
    out.append(path("M88,48 L104,28", fill="none", stroke=W, sw=6, stroke_opacity=0.8))
    # a friendly face: headlight eyes and a smiling bumper at the nose
    out.append(circle(268, 80, 13, fill=W, stroke=O, sw=5))
    out.append(circle(271, 80, 6, fill=O, stroke=None))
    out.append(circle(269, 77, 2.5, fill=W, stroke=None))
    out.append(smile(272, 98, 22, 9, 5))
    out.append(ellipse(250, 94, 7, 4, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(rect(20, 76, 26, 12, 6, fill=Y, stroke=O, sw=4))
    out.append(line(152, 60, 152, 108, stroke=R_D, sw=4))
    out.append(rect(160, 70, 18, 6, 3, fill=O, stroke=None))
    out.append(path("M40,66 L120,62", fill="none", stroke=W, sw=6, stroke_opacity=0.5))
    out.append(polygon(star_points(100, 88, 14, 6), fill=Y, stroke=O, sw=3))
    return svg(300, 150, out, defs)

def car_wheel():
    out = [circle(45, 45, 40, fill="#4a3a58", stroke=O, sw=7),
           circle(45, 45, 22, fill=Y, stroke=O, sw=5),
           polygon(star_points(45, 45, 16, 7), fill=Y_D, stroke=O, sw=3),
           circle(45, 45, 4, fill=O, stroke=None)]
    for a in range(0, 360, 45):
        x, y = 45 + 31 * math.cos(math.radians(a)), 45 + 31 * math.sin(math.radians(a))
        out.append(circle(x, y, 3, fill=GREY_D, stroke=None))
    out.append(path("M20,30 A28,28 0 0 1 38,14", fill="none", stroke=W, sw=4, stroke_opacity=0.35))
    return svg(90, 90, out)

# flowers: bud 60x90 (pivot at its centre, stem foot at the bottom) and tall blooms 100x260
# whose heads stand above the toy car's roof
def stem(x, y0, y1):
    return "\n".join([line(x, y0, x, y1, stroke=O, sw=11), line(x, y0, x, y1, stroke=LEAF_D, sw=5)])

def flower_bud():
    return svg(60, 90, [stem(30, 30, 88), leaf(30, 66, 22, 200, sw=3), leaf(30, 58, 22, -20, sw=3),
                        path("M30,8 C44,14 46,32 30,40 C14,32 16,14 30,8 Z", fill=LEAF_L, stroke=O, sw=5),
                        path("M30,12 C36,18 36,30 30,36", fill="none", stroke=PK, sw=5)])

def flower_bloom(petal, petal_d):
    out = [stem(50, 56, 258), leaf(50, 200, 30, 200, sw=4), leaf(50, 150, 30, -20, sw=4),
           leaf(50, 110, 26, 200, sw=4)]
    for a in range(0, 360, 45):
        x, y = 50 + 30 * math.cos(math.radians(a)), 46 + 30 * math.sin(math.radians(a))
        out.append(circle(x, y, 16, fill=petal, stroke=O, sw=5))
    for a in range(22, 360, 45):
        x, y = 50 + 26 * math.cos(math.radians(a)), 46 + 26 * math.sin(math.radians(a))
        out.append(circle(x, y, 8, fill=petal_d, stroke=None, fill_opacity=0.6))
    out.append(circle(50, 46, 22, fill=Y, stroke=O, sw=5))
    out.append(eye(42, 42, 3.5))
    out.append(eye(58, 42, 3.5))
    out.append(smile(50, 50, 12, 6, 3))
    return svg(100, 260, out)

def build():
    write("apples/apple.svg", apple())
    for n in CLUSTER_APPLES:
        write(f"apples/cluster_{n}.svg", cluster(n))
    write("apples/tree.svg", tree())
    write("apples/basket_back.svg", basket_back())
    write("apples/basket_front.svg", basket_front())
    write("apples/bush.svg", bush())
    write("apples/target_sign.svg", target_sign())
    write("apples/tap_hand.svg", tap_hand())
    write("apples/background.svg", background())
    write("apples/ground.svg", ground())
    write("apples/toycar_background.svg", toycar_background())
    write("apples/toycar_ground.svg", toycar_ground())
    write("apples/toycar_tree.svg", toycar_tree())
    write("apples/car_body.svg", car_body())
    write("apples/car_wheel.svg", car_wheel())
    write("apples/flower_bud.svg", flower_bud())
    write("apples/flower_pink.svg", flower_bloom(PK, R))
    write("apples/flower_yellow.svg", flower_bloom(Y_L, OR))
