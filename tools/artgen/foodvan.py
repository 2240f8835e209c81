from common import *
from characters import head, limb, face
from ui import DIGIT_PATHS, TICK, arrow_shape, cross_glyph, IW
from widgets import sparkle_d

# ---- big digits inside a sprite (money values) -------------------------------
# The glyphs of ui/digit_N (drawn in x 14..56, y 16..84 of a 70x100 box), as strokes.
GLYPH_W, GLYPH_H, GLYPH_ADV = 42, 68, 50

def number(text, cx, cy, h, fill=W, outline=O, tracking=1.0):
    k = h / GLYPH_H
    adv = GLYPH_ADV * k * tracking
    x0 = cx - (len(text) - 1) * adv / 2
    out = []
    for i, ch in enumerate(text):
        d = DIGIT_PATHS[int(ch)]
        x, y = x0 + i * adv - 35 * k, cy - 50 * k
        t = f"translate({fmt(x)} {fmt(y)}) scale({fmt(k)})"
        out.append(g([path(d, fill="none", stroke=outline, sw=26), path(d, fill="none", stroke=fill, sw=13)], t))
    return "\n".join(out)

# ---- money --------------------------------------------------------------------
COINS = {1: (WOOD_L, OR, OR_D), 2: (GREY_L, GREY, GREY_D), 5: (Y_L, Y, Y_D)}
NOTES = {10: (G_L, G, G_D), 20: (B_L, B, B_D), 50: (P_L, P, P_D), 100: (R_L, R, R_D)}

def coin(value):
    light, mid, dark = COINS[value]
    defs = [rad("cf", [(0, light), (0.7, mid), (1, dark)], 0.38, 0.32, 0.8)]
    out = [circle(45, 45, 41, fill=dark, stroke=O, sw=5),
           circle(45, 43, 35, fill="url(#cf)", stroke=None)]
    # a ring of little dots, the rim of a friendly coin
    for i in range(16):
        a = math.radians(i * 22.5)
        out.append(circle(45 + 30 * math.cos(a), 43 + 30 * math.sin(a), 2.2, fill=W, stroke=None, fill_opacity=0.55))
    out.append(number(str(value), 45, 44, 40, fill=W))
    out.append(highlight(30, 24, 11, 5, -35, 0.7))
    return svg(90, 90, out, defs)

def note(value):
    light, mid, dark = NOTES[value]
    defs = [lin("nf", [(0, light), (1, mid)], 0, 0, 1, 1)]
    out = [rect(4, 4, 142, 77, 12, fill="url(#nf)", stroke=O, sw=5),
           rect(12, 12, 126, 61, 8, fill="none", stroke=dark, sw=3.5, stroke_dasharray="6 5")]
    # a smiling sun in each corner: friendly play money
    for x, y in ((24, 24), (126, 61)):
        out.append(circle(x, y, 8, fill=Y, stroke=O, sw=3))
    out.append(ellipse(75, 43, 52 if value == 100 else 40, 28, fill=CREAM, stroke=O, sw=4))
    h = 30 if value == 100 else 38
    out.append(number(str(value), 75, 43, h, fill=mid, tracking=0.86 if value == 100 else 0.95))
    out.append(rect(16, 8, 50, 6, 3, fill=W, stroke=None, fill_opacity=0.5))
    return svg(150, 85, out, defs)

def wallet():
    defs = [lin("wl", [(0, WOOD), (1, WOOD_D)])]
    w, h = 1000, 130
    return svg(w, h, [
        rect(6, 6, w - 12, h - 12, 34, fill="url(#wl)", stroke=O, sw=7),
        rect(22, 20, w - 44, h - 40, 24, fill="none", stroke=WOOD_L, sw=4, stroke_dasharray="14 10"),
        rect(40, 14, 300, 10, 5, fill=W, stroke=None, fill_opacity=0.25),
        # the clasp at the left end
        rect(0, 44, 40, 42, 14, fill=Y, stroke=O, sw=5),
        circle(20, 65, 7, fill=Y_D, stroke=O, sw=3),
    ], defs)

# ---- the van ------------------------------------------------------------------
# 1200x860, centre = sprite centre. The serving window is x 100..820, y 240..520; the
# counter ledge top is at y 520. Wheel centres at (210,780) and (1010,780), radius 85.
# Roof lights stand on bases at (250,132) and (670,132).
VAN_W, VAN_H = 1200, 860

def van_body():
    defs = [lin("vb", [(0, Y_L), (0.5, Y), (1, Y_D)]),
            lin("vi", [(0, "#f7e1b5"), (1, CREAM)]),
            lin("wsh", [(0, W), (1, SKY)], 0, 0, 1, 1)]
    out = []
    # roof sign with a burger
    out.append(rect(330, 26, 300, 118, 30, fill=W, stroke=O, sw=8))
    out.append(rect(350, 42, 260, 86, 22, fill=R_L, stroke=None, fill_opacity=0.45))
    out.append(path("M420,86 Q480,34 540,86 Z", fill=OR, stroke=O, sw=6))
    for x in (452, 478, 506):
        out.append(ellipse(x, 66, 4, 2.5, fill=CREAM, stroke=None))
    out.append(rect(414, 86, 132, 12, 6, fill=G, stroke=O, sw=4))
    out.append(rect(414, 98, 132, 12, 6, fill=WOOD_D, stroke=O, sw=4))
    out.append(path("M418,110 L542,110 Q542,126 526,126 L434,126 Q418,126 418,110 Z", fill=OR, stroke=O, sw=5))
    # roof light bases
    for x in (250, 670):
        out.append(rect(x - 34, 120, 68, 30, 10, fill=GREY, stroke=O, sw=6))
        out.append(path(f"M{x-26},124 Q{x},76 {x+26},124 Z", fill=GREY_L, stroke=O, sw=6))
    # box body
    out.append(rect(20, 150, 880, 630, 40, fill="url(#vb)", stroke=O, sw=9))
    # cab
    cab = "M880,330 L1070,330 C1130,330 1168,400 1176,470 L1182,740 C1182,770 1160,784 1130,784 L880,784 Z"
    out.append(path(cab, fill=Y_D, stroke=O, sw=9))
    out.append(path("M912,362 L1060,362 C1106,362 1132,410 1140,466 L912,466 Z", fill="url(#wsh)", stroke=O, sw=7))
    out.append(path("M940,376 L990,376 L940,440 Z", fill=W, stroke=None, fill_opacity=0.6))
    out.append(rect(930, 520, 60, 16, 8, fill=O, stroke=None))
    out.append(circle(1166, 640, 22, fill=Y_L, stroke=O, sw=6))  # headlight
    out.append(rect(1120, 700, 70, 30, 12, fill=GREY, stroke=O, sw=6))  # bumper
    # window: interior wall, frame
    out.append(rect(100, 240, 720, 290, 18, fill="url(#vi)", stroke=O, sw=8))
    for x in range(160, 820, 120):
        out.append(line(x, 250, x, 520, stroke=CREAM_D, sw=6))
    out.append(rect(130, 270, 110, 60, 10, fill=W, stroke=O, sw=4))  # a menu board, no words
    for i, c in enumerate((R, G, OR)):
        out.append(circle(152 + i * 34, 300, 10, fill=c, stroke=O, sw=3))
    # counter ledge and the panel below it
    out.append(rect(70, 512, 780, 48, 16, fill=WOOD, stroke=O, sw=8))
    out.append(rect(90, 520, 400, 10, 5, fill=WOOD_L, stroke=None))
    # awning: scallops in coral and white
    n = 8
    wd = (850 - 70) / n
    for i in range(n):
        x = 70 + i * wd
        col = R if i % 2 == 0 else W
        out.append(path(f"M{fmt(x)},150 L{fmt(x + wd)},150 L{fmt(x + wd)},214 Q{fmt(x + wd / 2)},252 {fmt(x)},214 Z",
                        fill=col, stroke=O, sw=6))
    out.append(rect(60, 140, 800, 22, 11, fill=R_D, stroke=O, sw=6))
    # side stripe and stars below the counter
    out.append(rect(20, 640, 860, 34, 0, fill=R, stroke=None))
    out.append(line(24, 640, 880, 640, stroke=O, sw=5))
    out.append(line(24, 674, 880, 674, stroke=O, sw=5))
    for x in (150, 460, 770):
        out.append(polygon(star_points(x, 712, 22, 10), fill=W, stroke=O, sw=4))
    # wheel arches
    for x in (210, 1010):
        out.append(path(f"M{x-112},784 A112,112 0 0 1 {x+112},784 Z", fill=O, stroke=O, sw=6))
    out.append(highlight(200, 176, 90, 10, 0, 0.35))
    return svg(VAN_W, VAN_H, out, defs)

def van_wheel():
    return svg(170, 170, [
        circle(85, 85, 80, fill=O, stroke=None),
        circle(85, 85, 66, fill="#55456a", stroke=None),
        circle(85, 85, 38, fill=GREY, stroke=O, sw=6),
        *[line(85 + 14 * math.cos(math.radians(a)), 85 + 14 * math.sin(math.radians(a)),
               85 + 32 * math.cos(math.radians(a)), 85 + 32 * math.sin(math.radians(a)), stroke=O, sw=6)
          for a in range(0, 360, 72)],
        circle(85, 85, 12, fill=GREY_L, stroke=O, sw=5),
        circle(66, 66, 6, fill=W, stroke=None, fill_opacity=0.6),
    ])

def van_light():
    # the lit dome that sits on a roof-light base; pivot = dome centre
    defs = [rad("lg", [(0, W), (0.4, Y_L), (1, Y)], 0.45, 0.4, 0.7)]
    rays = []
    for a in range(-160, -10, 30):
        r = math.radians(a)
        rays.append(line(60 + 40 * math.cos(r), 62 + 40 * math.sin(r), 60 + 54 * math.cos(r), 62 + 54 * math.sin(r),
                         stroke=Y_D, sw=7))
    return svg(120, 90, rays + [
        path("M34,74 Q60,18 86,74 Z", fill="url(#lg)", stroke=O, sw=6),
        highlight(52, 50, 6, 10, -20, 0.9),
    ], defs)

# ---- people -----------------------------------------------------------------
def cook():
    # 240x250, behind the counter; the flat bottom meets the ledge top
    out = []
    out.append(path("M40,250 C40,176 70,150 120,150 C170,150 200,176 200,250 Z", fill=W, stroke=O, sw=7))
    out.append(path("M84,250 L84,190 Q120,178 156,190 L156,250 Z", fill=R_L, stroke=O, sw=5))  # apron
    out.append(path("M96,156 L120,178 L144,156", fill="none", stroke=O, sw=5))
    out.append(circle(120, 206, 5, fill=O, stroke=None))
    out.append(circle(120, 226, 5, fill=O, stroke=None))
    out.append(head(120, 104, 48, SKIN, "plain", HAIR2, "happy", 0, 6))
    # moustache
    out.append(path("M96,126 Q108,116 120,124 Q132,116 144,126 Q132,134 120,128 Q108,134 96,126 Z", fill=HAIR2, stroke=O, sw=4))
    # chef's hat
    out.append(rect(80, 44, 80, 24, 8, fill=W, stroke=O, sw=6))
    out.append(blob([(94, 34, 20), (120, 22, 24), (146, 34, 20)], W, 6))
    out.append(highlight(110, 16, 10, 4, -10, 0.8))
    return svg(240, 250, out)

def cook_hand(pose):
    # 140x140 arm from the cook's shoulder (at the top left, 10,70)
    out = []
    if pose == "straight":
        out.append(limb([(14, 96), (60, 70), (84, 30)], W, 22, 6))
        out.append(circle(88, 24, 16, fill=SKIN, stroke=O, sw=6))
        for a in (-150, -115, -80, -45):
            r = math.radians(a)
            out.append(line(88 + 10 * math.cos(r), 24 + 10 * math.sin(r), 88 + 26 * math.cos(r), 24 + 26 * math.sin(r),
                            stroke=O, sw=13))
            out.append(line(88 + 10 * math.cos(r), 24 + 10 * math.sin(r), 88 + 26 * math.cos(r), 24 + 26 * math.sin(r),
                            stroke=SKIN, sw=6))
    else:
        # reaching over the counter, palm up, waiting for the money
        out.append(limb([(14, 40), (50, 80), (96, 100)], W, 22, 6))
        out.append(ellipse(112, 104, 24, 12, fill=SKIN, stroke=O, sw=6))
        out.append(path("M96,98 Q112,90 130,98", fill="none", stroke=SKIN_D, sw=4))
    return svg(140, 140, out)

# The boy: 360x300 body, pivot at the sprite centre (180,150). He faces right and holds
# both hands out, cupped into a bowl whose rim runs along y 156 from x 192 to 352: the coins
# go at (232,150) and the notes at (308,146). The head (160x160) has its centre at (128,62).
def cupped_hands(x0, x1, rim, depth, sw):
    mid = (x0 + x1) / 2
    bowl = (f"M{x0},{rim} L{x1},{rim} C{x1},{rim + depth * 0.7} {mid + (x1 - x0) * 0.3},{rim + depth} {mid},{rim + depth} "
            f"C{mid - (x1 - x0) * 0.3},{rim + depth} {x0},{rim + depth * 0.7} {x0},{rim} Z")
    out = [path(bowl, fill=SKIN, stroke=O, sw=sw),
           path(f"M{mid},{rim + 4} L{mid},{rim + depth - 4}", fill="none", stroke=SKIN_D, sw=sw * 0.65)]
    for k in (0.25, 0.75):
        x = x0 + (x1 - x0) * k
        out.append(path(f"M{x - 14},{rim + depth * 0.45} Q{x},{rim + depth * 0.62} {x + 14},{rim + depth * 0.45}",
                        fill="none", stroke=SKIN_D, sw=sw * 0.55))
    out.append(ellipse(x0 + 6, rim - 2, 14, 8, fill=SKIN, stroke=O, sw=sw * 0.8))
    out.append(ellipse(x1 - 6, rim - 2, 14, 8, fill=SKIN, stroke=O, sw=sw * 0.8))
    return out

def boy_body():
    sw = 6
    out = []
    out.append(limb([(112, 220), (108, 280)], B_D, 24, sw))
    out.append(limb([(146, 220), (152, 280)], B_D, 24, sw))
    out.append(ellipse(112, 286, 22, 11, fill=R, stroke=O, sw=sw))
    out.append(ellipse(160, 286, 22, 11, fill=R, stroke=O, sw=sw))
    out.append(limb([(116, 118), (146, 172), (200, 176)], OR, 20, sw))  # back arm
    body = "M96,104 L162,104 C174,140 178,190 176,230 L84,230 C82,190 86,140 96,104 Z"
    out.append(path(body, fill=OR, stroke=O, sw=sw))
    out.append(polygon(star_points(128, 160, 18, 8), fill=Y, stroke=O, sw=4))
    out.append(path("M100,118 C94,150 92,180 94,210", fill="none", stroke=W, sw=5, stroke_opacity=0.35))
    out.append(limb([(150, 118), (172, 172), (206, 184)], OR, 20, sw))  # front arm
    out += cupped_hands(192, 352, 156, 58, sw)
    return svg(360, 300, out)

def boy_head(mood):
    cx, cy, r, sw = 80, 86, 52, 6
    out = [circle(cx - r * 0.98, cy + r * 0.12, r * 0.2, fill=SKIN, stroke=O, sw=sw),
           circle(cx + r * 0.98, cy + r * 0.12, r * 0.2, fill=SKIN, stroke=O, sw=sw),
           circle(cx, cy, r, fill=SKIN, stroke=O, sw=sw)]
    # a cap, peak to the right, the way he faces
    out.append(path(f"M{fmt(cx+r*0.2)},{fmt(cy-r*0.42)} C{fmt(cx+r*0.9)},{fmt(cy-r*0.56)} {fmt(cx+r*1.5)},{fmt(cy-r*0.4)} "
                    f"{fmt(cx+r*1.48)},{fmt(cy-r*0.28)} C{fmt(cx+r*1.2)},{fmt(cy-r*0.2)} {fmt(cx+r*0.6)},{fmt(cy-r*0.22)} "
                    f"{fmt(cx+r*0.2)},{fmt(cy-r*0.2)} Z", fill=B_D, stroke=O, sw=5))
    out.append(path(f"M{fmt(cx-r*1.02)},{fmt(cy-r*0.2)} C{fmt(cx-r*1.05)},{fmt(cy-r*1.3)} {fmt(cx+r*1.05)},{fmt(cy-r*1.3)} "
                    f"{fmt(cx+r*1.0)},{fmt(cy-r*0.3)} C{fmt(cx+r*0.4)},{fmt(cy-r*0.5)} {fmt(cx-r*0.4)},{fmt(cy-r*0.46)} "
                    f"{fmt(cx-r*1.02)},{fmt(cy-r*0.2)} Z", fill=B, stroke=O, sw=sw))
    out.append(circle(cx, cy - r * 0.98, 6, fill=B_D, stroke=O, sw=4))
    out.append(highlight(cx - 14, cy - r * 0.82, 14, 5, -12, 0.5))
    ex, ey, er = r * 0.34, cy + r * 0.16, r * 0.13
    cheeks = [ellipse(cx - ex * 1.45, ey + r * 0.3, r * 0.16, r * 0.1, fill=CHEEK, stroke=None, fill_opacity=0.75),
              ellipse(cx + ex * 1.45, ey + r * 0.3, r * 0.16, r * 0.1, fill=CHEEK, stroke=None, fill_opacity=0.75)]
    my = cy + r * 0.5
    if mood == "smile":
        out += [eye(cx - ex, ey, er), eye(cx + ex, ey, er)] + cheeks
        out.append(open_smile(cx, my - 4, r * 0.55, r * 0.22, 5))
    elif mood == "omg":
        # wide round eyes, raised brows, a small round mouth: "oh dear!"
        for sx in (-1, 1):
            out.append(circle(cx + sx * ex, ey, er * 1.5, fill=W, stroke=O, sw=4))
            out.append(circle(cx + sx * ex, ey + 1, er * 0.75, fill=O, stroke=None))
            out.append(path(f"M{fmt(cx + sx * ex - 9)},{fmt(ey - 20)} Q{fmt(cx + sx * ex)},{fmt(ey - 28)} {fmt(cx + sx * ex + 9)},{fmt(ey - 20)}",
                            fill="none", stroke=O, sw=4))
        out += cheeks
        out.append(ellipse(cx, my + 2, 8, 10, fill="#d94a63", stroke=O, sw=4))
    elif mood == "pling":
        # a bright idea: happy closed eyes and a sparkle by his head
        out.append(smile(cx - ex, ey + 2, er * 2.4, -er * 1.4, 5))
        out.append(smile(cx + ex, ey + 2, er * 2.4, -er * 1.4, 5))
        out += cheeks
        out.append(open_smile(cx, my - 4, r * 0.6, r * 0.24, 5))
        out.append(path(sparkle_d(140, 26, 16), fill=Y, stroke=O, sw=4))
    else:  # confused: one eye squints, a wobbly mouth, a little question mark
        out.append(eye(cx - ex, ey, er))
        out.append(smile(cx + ex, ey, er * 2.2, -er * 0.6, 5))
        out.append(path(f"M{fmt(cx + ex - 10)},{fmt(ey - 22)} L{fmt(cx + ex + 10)},{fmt(ey - 16)}", fill="none", stroke=O, sw=4))
        out += cheeks
        out.append(path(f"M{fmt(cx - 14)},{fmt(my)} Q{fmt(cx - 7)},{fmt(my - 6)} {fmt(cx)},{fmt(my)} Q{fmt(cx + 7)},{fmt(my + 6)} {fmt(cx + 14)},{fmt(my)}",
                        fill="none", stroke=O, sw=5))
        q = "M130,24 C130,8 152,8 152,22 C152,32 141,32 141,42"
        out.append(path(q, fill="none", stroke=O, sw=11))
        out.append(path(q, fill="none", stroke=P_L, sw=5))
        out.append(circle(141, 54, 5, fill=P_L, stroke=O, sw=3))
    return svg(160, 160, out)

# ---- dishes, 150x110, standing on the counter --------------------------------
def plate():
    return [ellipse(75, 94, 66, 13, fill=W, stroke=O, sw=5), ellipse(75, 92, 46, 7, fill=GREY_L, stroke=None)]

def dish_burger():
    out = plate()
    out.append(path("M30,78 L120,78 Q120,94 104,94 L46,94 Q30,94 30,78 Z", fill=OR, stroke=O, sw=5))
    out.append(rect(26, 64, 98, 14, 7, fill=WOOD_D, stroke=O, sw=5))
    out.append(path("M24,60 L126,60 L116,70 L104,62 L92,70 L80,62 L68,70 L56,62 L44,70 L34,62 Z", fill=G, stroke=O, sw=4))
    out.append(rect(30, 54, 90, 10, 5, fill=Y, stroke=O, sw=4))
    out.append(path("M28,54 Q75,-6 122,54 Z", fill=OR, stroke=O, sw=6))
    for x, y in ((58, 32), (76, 26), (94, 34), (68, 42), (86, 44)):
        out.append(ellipse(x, y, 4, 2.5, fill=CREAM, stroke=None))
    out.append(highlight(54, 30, 10, 5, -30, 0.6))
    return svg(150, 110, out)

def dish_hotdog():
    out = plate()
    out.append(path("M16,66 C16,46 134,46 134,66 C134,86 16,86 16,66 Z", fill=R_D, stroke=O, sw=6))  # sausage
    out.append(path("M22,70 C22,98 128,98 128,70 L120,64 C116,86 34,86 30,64 Z", fill=OR, stroke=O, sw=5))  # bun
    out.append(path("M30,60 Q44,50 58,60 Q72,50 86,60 Q100,50 114,60", fill="none", stroke=O, sw=9))
    out.append(path("M30,60 Q44,50 58,60 Q72,50 86,60 Q100,50 114,60", fill="none", stroke=Y, sw=5))
    out.append(highlight(44, 56, 10, 4, -8, 0.5))
    return svg(150, 110, out)

def dish_pizza():
    out = plate()
    out.append(path("M20,40 L130,40 L75,96 Z", fill=Y, stroke=O, sw=6))
    out.append(path("M16,30 Q75,16 134,30 L132,44 Q75,32 18,44 Z", fill=OR, stroke=O, sw=5))  # crust
    for x, y in ((56, 54), (92, 54), (74, 74)):
        out.append(circle(x, y, 8, fill=R, stroke=O, sw=3.5))
    out.append(path("M46,64 Q50,60 54,64", fill="none", stroke=G_D, sw=4))
    out.append(highlight(50, 30, 12, 3, -4, 0.5))
    return svg(150, 110, out)

def dish_fries():
    out = plate()
    for i, x in enumerate(range(40, 112, 12)):
        h = 20 + (i * 7) % 14
        out.append(rect(x, 22 - h + 20, 11, 50, 4, fill=Y, stroke=O, sw=4, transform=f"rotate({(i - 3) * 4} {x + 5} 60)"))
    out.append(path("M34,50 L116,50 L106,94 L44,94 Z", fill=R, stroke=O, sw=6))
    out.append(polygon(star_points(75, 72, 13, 6), fill=W, stroke=O, sw=3))
    out.append(line(42, 56, 50, 88, stroke=W, sw=4, stroke_opacity=0.4))
    return svg(150, 110, out)

def dish_glow():
    # the highlight behind a selected dish: a soft sunburst
    defs = [rad("gl", [(0, Y_L, 0.95), (0.6, Y, 0.6), (1, Y, 0)])]
    out = [ellipse(100, 75, 96, 72, fill="url(#gl)", stroke=None)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(polygon([(100 + 30 * math.cos(a - 0.12), 75 + 22 * math.sin(a - 0.12)),
                            (100 + 96 * math.cos(a), 75 + 72 * math.sin(a)),
                            (100 + 30 * math.cos(a + 0.12), 75 + 22 * math.sin(a + 0.12))],
                           fill=W, stroke=None, fill_opacity=0.45))
    return svg(200, 150, out, defs)

# ---- price tag and the hand's total ------------------------------------------
def price_tag():
    return svg(150, 72, [
        path("M18,6 L132,6 Q146,6 146,20 L146,52 Q146,66 132,66 L18,66 L4,36 Z", fill=CREAM, stroke=O, sw=5),
        circle(20, 36, 5, fill=WOOD_D, stroke=O, sw=3),
        rect(30, 12, 70, 6, 3, fill=W, stroke=None, fill_opacity=0.8),
    ])

def total_board():
    # 200x76: a coin and a note at the left say "the money in the hand"; digits go at x 80..190
    return svg(200, 76, [
        rect(4, 4, 192, 68, 20, fill=WOOD, stroke=O, sw=6),
        rect(62, 12, 126, 52, 14, fill=CREAM, stroke=O, sw=4),
        rect(10, 26, 38, 24, 5, fill=G, stroke=O, sw=3.5, transform="rotate(-12 29 38)"),
        circle(38, 44, 13, fill=Y, stroke=O, sw=3.5),
        circle(38, 44, 6, fill="none", stroke=Y_D, sw=2.5),
    ])

# ---- buttons and verdict marks (world sprites) -------------------------------
def round_button(light, mid, dark, glyph):
    defs = [rad("bf", [(0, light), (1, mid)], 0.38, 0.3, 0.75)]
    return svg(200, 200, [circle(100, 100, 90, fill=dark, stroke=O, sw=8),
                          circle(100, 93, 79, fill="url(#bf)", stroke=None),
                          highlight(70, 58, 30, 15, -35, 0.6)] + glyph, defs)

def tick_glyph(colour=W):
    return [polyline(TICK, stroke=O, sw=30 + 2 * IW), polyline(TICK, stroke=colour, sw=30)]

def button_select():
    return round_button(Y_L, Y, Y_D, tick_glyph(W))

def button_confirm():
    # "hand it over": a coin with a fat arrow up towards the cook
    arrow = [(100, 34), (150, 88), (120, 88), (120, 132), (80, 132), (80, 88), (50, 88)]
    return round_button(G_L, G, G_D, [
        polygon(arrow, fill=W, stroke=O, sw=IW),
        circle(100, 150, 26, fill=Y, stroke=O, sw=8),
        circle(100, 150, 12, fill="none", stroke=Y_D, sw=5),
    ])

def button_next():
    return round_button(B_L, B, B_D, [arrow_shape(True)])

def symbol_correct():
    return svg(160, 160, [
        circle(80, 80, 72, fill=G, stroke=O, sw=8),
        circle(80, 76, 60, fill=G_L, stroke=None, fill_opacity=0.5),
        g(tick_glyph(W), "translate(6 8) scale(0.74)"),
        path(sparkle_d(140, 22, 16), fill=Y, stroke=O, sw=4),
    ])

def symbol_wrong():
    # soft and round, a gentle "not yet"
    return svg(160, 160, [
        circle(80, 80, 72, fill=R_L, stroke=O, sw=8),
        g(cross_glyph(W, width=26, a=56, b=144), "translate(6 6) scale(0.74)"),
    ])

# ---- dialog boxes and their pictures -----------------------------------------
def bubble(tail):
    # 260x200 speech bubble; tail "down" (towards a speaker below) or "left"
    body = rect(8, 8, 244, 150, 44, fill=W, stroke=O, sw=7)
    if tail == "down":
        t = polygon([(60, 150), (58, 196), (104, 150)], fill=W, stroke=O, sw=7)
        cover = rect(52, 138, 60, 18, 0, fill=W, stroke=None)
    else:
        t = polygon([(20, 110), (2, 176), (70, 150)], fill=W, stroke=O, sw=7)
        cover = rect(20, 120, 60, 30, 0, fill=W, stroke=None)
    return svg(260, 200, [t, body, cover, rect(34, 20, 110, 12, 6, fill=SKY_L, stroke=None)])

def pic_choose():
    # four tiny dishes and a big question mark: "which one?"
    out = []
    for i, (x, c) in enumerate(((24, OR), (62, R_D), (100, Y), (138, R))):
        out.append(circle(x + 6, 104, 12, fill=c, stroke=O, sw=4))
    q = "M70,34 C70,8 118,8 118,34 C118,54 94,52 94,70"
    out.append(path(q, fill="none", stroke=O, sw=22))
    out.append(path(q, fill="none", stroke=P, sw=12))
    out.append(circle(94, 84, 9, fill=P, stroke=O, sw=4))
    return svg(190, 120, out)

def pic_pay():
    # a note and a coin dropping into cupped hands
    out = cupped_hands(40, 150, 86, 36, 5)
    out.append(rect(40, 10, 62, 36, 7, fill=G, stroke=O, sw=4, transform="rotate(-10 71 28)"))
    out.append(ellipse(71, 28, 14, 10, fill=CREAM, stroke=O, sw=3, transform="rotate(-10 71 28)"))
    out.append(circle(130, 36, 18, fill=Y, stroke=O, sw=4))
    out.append(circle(130, 36, 9, fill="none", stroke=Y_D, sw=3))
    for x, y in ((70, 56), (130, 62)):
        out.append(path(f"M{x - 10},{y} L{x},{y + 12} L{x + 10},{y}", fill="none", stroke=O, sw=5))
    out.append(path(sparkle_d(170, 22, 10), fill=Y, stroke=O, sw=3))
    return svg(190, 130, out)

def pic_thanks():
    heart = "M95,112 C40,80 24,54 38,34 C52,14 80,18 95,40 C110,18 138,14 152,34 C166,54 150,80 95,112 Z"
    return svg(190, 130, [
        path(heart, fill=R, stroke=O, sw=6),
        eye(78, 54, 6), eye(112, 54, 6),
        smile(95, 70, 30, 14, 5),
        highlight(56, 38, 10, 6, -35, 0.6),
        path(sparkle_d(166, 24, 14), fill=Y, stroke=O, sw=4),
        path(sparkle_d(22, 96, 10), fill=Y, stroke=O, sw=3),
    ])

# ---- the hint hand -----------------------------------------------------------
def hint_hand():
    # 120x120, index finger pointing up-left; the fingertip is at (16,14)
    d = ("M22,20 C30,12 40,16 44,26 L62,58 C66,50 78,50 82,58 C86,52 98,52 100,62 C106,58 116,62 114,74 "
         "L108,96 C102,110 90,116 76,116 L66,116 C52,116 44,108 38,96 L26,72 C22,64 30,58 38,62 L44,70 L18,32 "
         "C14,26 16,22 22,20 Z")
    return svg(120, 120, [
        path(d, fill=W, stroke=O, sw=7),
        path("M62,58 L70,74 M82,58 L88,74 M100,62 L102,76", fill="none", stroke=O, sw=4),
        rect(62, 106, 48, 12, 6, fill=B, stroke=O, sw=4, transform="rotate(20 86 112)"),
    ])

# ---- the street --------------------------------------------------------------
def house(x, y, w, h, wall, roof):
    out = [rect(x, y, w, h, 8, fill=wall, stroke=O, sw=5, stroke_opacity=0.6),
           polygon([(x - 14, y + 4), (x + w / 2, y - h * 0.5), (x + w + 14, y + 4)], fill=roof, stroke=O, sw=5,
                   stroke_opacity=0.6)]
    for i in range(2):
        wx = x + w * (0.22 + 0.38 * i)
        out.append(rect(wx, y + h * 0.22, w * 0.2, h * 0.24, 5, fill=SKY_L, stroke=O, sw=4, stroke_opacity=0.6))
    out.append(rect(x + w * 0.4, y + h * 0.58, w * 0.2, h * 0.42, 6, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.6))
    return "\n".join(out)

def street_background():
    W_, H_ = 1780, 1000
    defs = [lin("sky", [(0, "#6cc8ff"), (0.75, SKY_L), (1, "#f3fbff")]),
            lin("pv", [(0, GREY_L), (1, GREY)]),
            lin("rd", [(0, "#8d869c"), (1, "#766f86")])]
    out = [rect(0, 0, W_, H_, 0, fill="url(#sky)", stroke=None)]
    out.append(circle(250, 130, 120, fill=W, stroke=None, fill_opacity=0.25))
    out.append(circle(250, 130, 70, fill=Y_L, stroke=Y_D, sw=6))
    out.append(path("M-10,700 C240,600 460,650 700,670 C960,620 1200,600 1440,650 C1600,630 1700,640 1790,660 L1790,820 L-10,820 Z",
                    fill=G_L, stroke=G_D, sw=5, stroke_opacity=0.4))
    homes = [(40, 560, 200, 200, CREAM, R), (280, 590, 170, 170, PK, B), (1300, 580, 180, 180, SKY_L, OR),
             (1520, 560, 210, 200, Y_L, P)]
    for hx in homes:
        out.append(house(*hx))
    for x, y, s in ((520, 640, 1.0), (1230, 650, 0.9)):
        out.append(rect(x - 10 * s, y, 20 * s, 90 * s, 6, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.6))
        out.append(blob([(x, y - 20 * s, 50 * s), (x - 36 * s, y + 6 * s, 36 * s), (x + 36 * s, y + 6 * s, 36 * s)], G, 5,
                        outline="#5a9b46"))
    # pavement, kerb and road
    out.append(rect(0, 760, W_, 80, 0, fill="url(#pv)", stroke=None))
    for x in range(0, W_, 120):
        out.append(line(x, 762, x - 30, 838, stroke=GREY_D, sw=3, stroke_opacity=0.6))
    out.append(rect(0, 836, W_, 16, 0, fill=GREY_D, stroke=None))
    out.append(rect(0, 852, W_, 148, 0, fill="url(#rd)", stroke=None))
    for x in range(40, W_, 220):
        out.append(rect(x, 940, 110, 14, 7, fill=W, stroke=None, fill_opacity=0.85))
    return svg(W_, H_, out, defs)

def build():
    for v in COINS:
        write(f"foodvan/coin_{v}.svg", coin(v))
    for v in NOTES:
        write(f"foodvan/note_{v}.svg", note(v))
    write("foodvan/wallet.svg", wallet())
    write("foodvan/van_body.svg", van_body())
    write("foodvan/van_wheel.svg", van_wheel())
    write("foodvan/van_light.svg", van_light())
    write("foodvan/cook.svg", cook())
    write("foodvan/cook_hand_straight.svg", cook_hand("straight"))
    write("foodvan/cook_hand_down.svg", cook_hand("down"))
    write("foodvan/boy_body.svg", boy_body())
    for mood in ("smile", "omg", "pling", "confused"):
        write(f"foodvan/boy_head_{mood}.svg", boy_head(mood))
    write("foodvan/dish_burger.svg", dish_burger())
    write("foodvan/dish_hotdog.svg", dish_hotdog())
    write("foodvan/dish_pizza.svg", dish_pizza())
    write("foodvan/dish_fries.svg", dish_fries())
    write("foodvan/dish_glow.svg", dish_glow())
    write("foodvan/price_tag.svg", price_tag())
    write("foodvan/total_board.svg", total_board())
    write("foodvan/button_select.svg", button_select())
    write("foodvan/button_confirm.svg", button_confirm())
    write("foodvan/button_next.svg", button_next())
    write("foodvan/symbol_correct.svg", symbol_correct())
    write("foodvan/symbol_wrong.svg", symbol_wrong())
    write("foodvan/dialog_left.svg", bubble("down"))
    write("foodvan/dialog_right.svg", bubble("left"))
    write("foodvan/pic_choose.svg", pic_choose())
    write("foodvan/pic_pay.svg", pic_pay())
    write("foodvan/pic_thanks.svg", pic_thanks())
    write("foodvan/hint_hand.svg", hint_hand())
    write("foodvan/street_background.svg", street_background())
