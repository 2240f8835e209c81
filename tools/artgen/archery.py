from common import *
from characters import *
import ui
from widgets import sparkle_d as ui_sparkle

# ---- archer: 240x300, faces right. The bow is its own sprite; its centre goes on
# the front fist at (196,150), i.e. +0.76 world units right of the archer's centre.
GRIP = (196, 150)
TUNIC, TUNIC_D = G, G_D

def archer(frame):
    sw = 6
    out = []
    # back arm first when it hangs behind the body
    if frame == "release":
        out.append(limb([(92, 142), (64, 140), (44, 118)], TUNIC, 18, sw))
        out.append(circle(40, 112, 12, fill=SKIN, stroke=O, sw=sw))
        for a in (-130, -95, -60):
            x, y = 40 + 20 * math.cos(math.radians(a)), 112 + 20 * math.sin(math.radians(a))
            out.append(line(40 + 14 * math.cos(math.radians(a)), 112 + 14 * math.sin(math.radians(a)), x, y, stroke=O, sw=4))
    # legs and shoes
    out.append(limb([(92, 214), (90, 262)], WOOD_D, 22, sw))
    out.append(limb([(120, 214), (124, 262)], WOOD_D, 22, sw))
    out.append(ellipse(92, 270, 20, 11, fill=R_D, stroke=O, sw=sw))
    out.append(ellipse(130, 270, 20, 11, fill=R_D, stroke=O, sw=sw))
    # quiver strap across the back and a little quiver peeking out
    out.append(rect(56, 118, 24, 70, 8, fill=WOOD, stroke=O, sw=sw, transform="rotate(-18 68 153)"))
    out.append(polygon([(44, 112), (52, 92), (58, 114)], fill=Y, stroke=O, sw=4))
    out.append(polygon([(56, 110), (66, 90), (70, 114)], fill=R, stroke=O, sw=4))
    # tunic
    body = "M80,130 L128,130 C138,162 142,196 140,222 L72,222 C70,196 72,162 80,130 Z"
    out.append(path(body, fill=TUNIC, stroke=O, sw=sw))
    out.append(path("M74,200 L140,200", fill="none", stroke=O, sw=14))
    out.append(path("M74,200 L140,200", fill="none", stroke=WOOD_D, sw=6))
    out.append(rect(98, 192, 16, 16, 4, fill=Y, stroke=O, sw=4))
    out.append(path("M86,138 C82,160 80,180 80,192", fill="none", stroke=W, sw=5, stroke_opacity=0.35))
    out.append(path("M96,130 L104,146 L112,130", fill=TUNIC_D, stroke=O, sw=4))
    # head with a feathered cap
    mood = {"idle": "smile", "pull": "wink", "release": "happy"}[frame]
    out.append(head(106, 84, 46, SKIN, "plain", HAIR, mood, 0.9, sw))
    out.append(path("M56,74 C50,30 92,16 122,26 C142,32 156,48 158,66 C136,56 84,56 56,74 Z", fill=TUNIC_D, stroke=O, sw=sw))
    out.append(path("M60,70 C84,58 132,56 156,64", fill="none", stroke=Y, sw=7))
    out.append(path("M74,38 C60,14 40,6 24,8 C32,24 52,40 74,44 Z", fill=R, stroke=O, sw=5))
    out.append(path("M70,40 C56,24 42,16 30,12", fill="none", stroke=O, sw=3))
    out.append(highlight(104, 34, 16, 6, -12, 0.35))
    if frame == "pull":
        # drawing arm tucked behind the bow arm; only the fist on the string shows on top
        out.append(limb([(92, 142), (110, 178), (148, 156)], TUNIC, 18, sw))
    # front arm towards the target, fist at GRIP
    out.append(limb([(122, 144), (166, 148), (188, 150)], TUNIC, 18, sw))
    out.append(limb_fill([(170, 148), (188, 150)], SKIN, 16))
    out.append(circle(*GRIP, 13, fill=SKIN, stroke=O, sw=sw))
    # drawing arm
    if frame == "idle":
        out.append(limb([(88, 144), (84, 178), (100, 194)], TUNIC, 18, sw))
        out.append(circle(104, 196, 12, fill=SKIN, stroke=O, sw=sw))
    elif frame == "pull":
        out.append(circle(154, 150, 12, fill=SKIN, stroke=O, sw=sw))
    return svg(240, 300, out)

# ---- bow: 100x180, centre = grip. String at x=28 relaxed, nock pulled to x=8.
def bow(pulled):
    if pulled:
        tip_t, tip_b, bulge, nock = (36, 14), (36, 166), 88, (8, 90)
    else:
        tip_t, tip_b, bulge, nock = (28, 10), (28, 170), 74, (28, 90)
    wood = (f"M{tip_t[0]},{tip_t[1]} C{bulge},{tip_t[1]+22} {bulge-6},76 50,90 "
            f"C{bulge-6},104 {bulge},{tip_b[1]-22} {tip_b[0]},{tip_b[1]}")
    string = [tip_t, nock, tip_b]
    out = [polyline(string, stroke=O, sw=7), polyline(string, stroke=W, sw=3)]
    out += [path(wood, fill="none", stroke=O, sw=20), path(wood, fill="none", stroke=WOOD, sw=10),
            path(wood, fill="none", stroke=WOOD_L, sw=3, transform="translate(-2 0)")]
    out += [rect(40, 78, 22, 24, 6, fill=R, stroke=O, sw=5)]
    out += [circle(*tip_t, 6, fill=Y, stroke=O, sw=4), circle(*tip_b, 6, fill=Y, stroke=O, sw=4)]
    return svg(100, 180, out)

# ---- arrow: 140x28, points right, nock at x=6, tip at x=136
def arrow_shape(x0=0, y0=0, k=1.0):
    def p(x, y):
        return (x0 + x * k, y0 + y * k)
    shaft = [p(22, 14), p(110, 14)]
    return [
        line(*shaft[0], *shaft[1], stroke=O, sw=12 * k),
        line(*shaft[0], *shaft[1], stroke=WOOD, sw=5 * k),
        polygon([p(6, 2), p(26, 2), p(38, 14), p(26, 26), p(6, 26), p(16, 14)], fill=R, stroke=O, sw=4.5 * k),
        line(*p(12, 14), *p(34, 14), stroke=R_D, sw=2.5 * k),
        polygon([p(106, 3), p(136, 14), p(106, 25), p(112, 14)], fill=GREY, stroke=O, sw=4.5 * k),
        line(*p(110, 10), *p(126, 13), stroke=W, sw=2.5 * k, stroke_opacity=0.8),
    ]

def arrow():
    return svg(140, 28, arrow_shape())

def spare_arrow():
    # upright arrow, feathers up, for the holder's spare-arrow icons
    return svg(28, 140, [g(arrow_shape(), "rotate(90 14 14) translate(0 0) scale(1 1)")])

def arrow_holder():
    defs = [lin("qv", [(0, WOOD_L), (1, WOOD)], 0, 0, 1, 0)]
    return svg(160, 200, [
        path("M30,52 L130,52 L118,186 C110,194 50,194 42,186 Z", fill="url(#qv)", stroke=O, sw=7),
        ellipse(80, 52, 52, 16, fill=WOOD_D, stroke=O, sw=7),
        ellipse(80, 52, 40, 9, fill=O, stroke=None),
        path("M36,96 L124,96", fill="none", stroke=O, sw=16),
        path("M36,96 L124,96", fill="none", stroke=R, sw=8),
        path("M42,150 L118,150", fill="none", stroke=O, sw=16),
        path("M42,150 L118,150", fill="none", stroke=R, sw=8),
        polygon(star_points(80, 124, 15, 7), fill=Y, stroke=O, sw=4),
        path("M44,66 L52,176", fill="none", stroke=W, sw=6, stroke_opacity=0.35),
    ], defs)

def dot():
    return svg(30, 30, [circle(15, 15, 10, fill=W, stroke=O, sw=4), circle(12, 12, 3, fill=W, stroke=None)])

BALLOONS = {"red": (R_L, R, R_D), "blue": (B_L, B, B_D), "yellow": (Y_L, Y, Y_D), "green": (G_L, G, G_D)}

# balloon: 120x240 viewBox, balloon body centred at (60,120), string hangs below
def balloon(light, mid, dark):
    defs = [rad("bg", [(0, light), (0.55, mid), (1, dark)], 0.38, 0.32, 0.75)]
    body = "M60,62 C92,62 108,88 108,114 C108,146 82,170 60,172 C38,170 12,146 12,114 C12,88 28,62 60,62 Z"
    return svg(120, 240, [
        path("M60,180 C50,196 70,206 60,220 C54,228 60,234 62,238", fill="none", stroke=O, sw=3.5),
        g([path(body, fill="url(#bg)", stroke=O, sw=6),
           polygon([(60, 170), (50, 184), (70, 184)], fill=dark, stroke=O, sw=5),
           highlight(40, 96, 11, 19, 25, 0.75),
           circle(42, 124, 4.5, fill=W, stroke=None, fill_opacity=0.6)], "translate(0 3)"),
    ], defs)

def pop(frame):
    c = (60, 118)
    if frame == 1:
        outer = star_points(*c, 56, 30, 8, -90)
        inner = star_points(*c, 32, 16, 8, -67.5)
        return svg(120, 240, [polygon(outer, fill=W, stroke=O, sw=6), polygon(inner, fill=Y_L, stroke=None),
                              circle(*c, 9, fill=W, stroke=None)])
    if frame == 2:
        out = []
        for i in range(6):
            a = math.radians(-90 + i * 60 + 20)
            x, y = c[0] + 46 * math.cos(a), c[1] + 46 * math.sin(a)
            rot = math.degrees(a)
            out.append(path(f"M{fmt(x-18)},{fmt(y-6)} Q{fmt(x)},{fmt(y-18)} {fmt(x+18)},{fmt(y-5)} L{fmt(x+12)},{fmt(y+9)} Q{fmt(x)},{fmt(y+1)} {fmt(x-14)},{fmt(y+8)} Z",
                            fill=W, stroke=O, sw=5, transform=f"rotate({fmt(rot+90)} {fmt(x)} {fmt(y)})"))
        for i in range(6):
            a = math.radians(-60 + i * 60)
            out.append(line(c[0] + 14 * math.cos(a), c[1] + 14 * math.sin(a), c[0] + 28 * math.cos(a), c[1] + 28 * math.sin(a), stroke=O, sw=6))
        out.append(path(ui_sparkle(*c, 12), fill=Y_L, stroke=O, sw=4))
        return svg(120, 240, out)
    puffs = [(60, 112, 16), (44, 122, 13), (76, 122, 13), (52, 132, 11), (68, 133, 11)]
    out = [blob(puffs, W, 6)]
    out.append(circle(30, 96, 5, fill=W, stroke=O, sw=3))
    out.append(circle(92, 100, 4, fill=W, stroke=O, sw=3))
    out.append(circle(86, 146, 3.5, fill=W, stroke=O, sw=3))
    return svg(120, 240, out)

def target_board():
    defs = [lin("wd", [(0, WOOD_L), (1, WOOD)])]
    return svg(200, 200, [
        rect(8, 8, 184, 184, 32, fill="url(#wd)", stroke=O, sw=8),
        path("M20,70 L180,70 M20,130 L180,130", fill="none", stroke=WOOD_D, sw=3, stroke_opacity=0.5),
        rect(30, 30, 140, 140, 24, fill=CREAM, stroke=O, sw=6),
        rect(40, 38, 70, 10, 5, fill=W, stroke=None),
        circle(20, 20, 5, fill=WOOD_D, stroke=O, sw=3), circle(180, 20, 5, fill=WOOD_D, stroke=O, sw=3),
        circle(20, 180, 5, fill=WOOD_D, stroke=O, sw=3), circle(180, 180, 5, fill=WOOD_D, stroke=O, sw=3),
    ], defs)

def lift():
    defs = [lin("lf", [(0, Y_L), (1, Y_D)])]
    return svg(240, 80, [
        rect(8, 14, 224, 52, 18, fill="url(#lf)", stroke=O, sw=7),
        path("M40,18 L24,62 M84,18 L68,62 M128,18 L112,62 M172,18 L156,62 M216,18 L200,62",
             fill="none", stroke=OR, sw=12, stroke_linecap="butt"),
        rect(8, 14, 224, 52, 18, fill="none", stroke=O, sw=7),
        rect(24, 22, 120, 8, 4, fill=W, stroke=None, fill_opacity=0.6),
    ], defs)

def spring():
    zig = [(60, 4)]
    n = 7
    for i in range(n):
        y = 8 + (i + 0.5) * (112 / n)
        zig.append((20 if i % 2 == 0 else 100, y))
    zig.append((60, 116))
    return svg(120, 120, [polyline(zig, stroke=O, sw=18), polyline(zig, stroke=GREY, sw=9),
                          polyline(zig, stroke=W, sw=3, stroke_opacity=0.7, transform="translate(-1 -2)")])

def bulls_eye():
    return svg(200, 200, [
        circle(100, 100, 92, fill=R, stroke=O, sw=8),
        circle(100, 100, 70, fill=W, stroke=O, sw=5),
        circle(100, 100, 48, fill=B, stroke=O, sw=5),
        circle(100, 100, 26, fill=Y, stroke=O, sw=5),
        highlight(62, 50, 22, 10, -35, 0.5),
    ])

def sky_background():
    W_, H_ = 1780, 1000
    defs = [lin("sky", [(0, "#5fbfff"), (0.7, SKY_L), (1, "#f3fbff")]),
            lin("hill1", [(0, "#c9f2a6"), (1, "#a6e07f")]),
            lin("hill2", [(0, G_L), (1, G)])]
    out = [rect(0, 0, W_, H_, 0, fill="url(#sky)", stroke=None)]
    out.append(circle(230, 180, 150, fill=W, stroke=None, fill_opacity=0.18))
    out.append(circle(230, 180, 100, fill=W, stroke=None, fill_opacity=0.2))
    # far soft clouds painted into the sky
    for cx, cy, s in ((620, 170, 1.0), (1180, 110, 0.8), (1560, 260, 0.9)):
        out.append(blob([(cx - 60 * s, cy + 10 * s, 40 * s), (cx, cy - 10 * s, 55 * s), (cx + 60 * s, cy + 12 * s, 38 * s)],
                        W, 0.1, outline=W))
    for o in out[-3:]:
        pass
    out[-3:] = [o.replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.6"') for o in out[-3:]]
    out.append(path("M-10,760 C200,640 420,700 620,740 C820,690 1040,640 1260,720 C1440,680 1640,660 1790,720 L1790,1010 L-10,1010 Z",
                    fill="url(#hill1)", stroke=G_D, sw=6, stroke_opacity=0.35))
    out.append(path("M-10,860 C260,790 560,830 860,860 C1160,820 1460,800 1790,850 L1790,1010 L-10,1010 Z",
                    fill="url(#hill2)", stroke=G_D, sw=6, stroke_opacity=0.5))
    for x, y, s in ((140, 720, 1.0), (330, 700, 0.8), (1500, 690, 0.9), (1650, 700, 1.1)):
        out.append(rect(x - 8 * s, y, 16 * s, 50 * s, 5, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.5))
        out.append(blob([(x, y - 10 * s, 36 * s), (x - 26 * s, y + 8 * s, 26 * s), (x + 26 * s, y + 8 * s, 26 * s)],
                        G, 5, outline="#5a9b46"))
    return svg(W_, H_, out, defs)

def flower(x, y, s, colour):
    out = [circle(x + 9 * s * math.cos(math.radians(a)), y + 9 * s * math.sin(math.radians(a)), 7 * s,
                  fill=colour, stroke=O, sw=3) for a in range(0, 360, 72)]
    out.append(circle(x, y, 6 * s, fill=Y, stroke=O, sw=3))
    return "\n".join(out)

def ground():
    W_, H_ = 1780, 200
    defs = [lin("gr", [(0, G), (1, G_D)]), lin("soil", [(0, WOOD), (1, WOOD_D)])]
    top = "M0,40 " + " ".join(f"Q{fmt(x + 45)},{fmt(22 if (x // 90) % 2 == 0 else 30)} {fmt(x + 90)},40" for x in range(0, W_, 90))
    out = [path(f"M0,130 L{W_},130 L{W_},{H_} L0,{H_} Z", fill="url(#soil)", stroke=None),
           path(top + f" L{W_},140 L0,140 Z", fill="url(#gr)", stroke=O, sw=6),
           path(top, fill="none", stroke=G_L, sw=6, transform="translate(0 10)", stroke_opacity=0.7)]
    for i, x in enumerate(range(60, W_, 150)):
        out.append(polyline([(x, 96), (x + 6, 80), (x + 12, 96), (x + 18, 82), (x + 24, 96)], stroke=G_D, sw=4))
        if i % 2 == 0:
            out.append(flower(x + 80, 70, 1.0, [R, B_L, PK, W][i % 4]))
    for x in range(30, W_, 110):
        out.append(ellipse(x, 168 + (x % 3) * 6, 12, 6, fill=WOOD_D, stroke=None, fill_opacity=0.6))
    return svg(W_, H_, out, defs)

def tap_hand():
    # pointing hand that bobs next to the shoot button
    return svg(160, 160, [
        path("M62,150 C40,136 28,112 30,96 C32,86 44,84 52,94 L60,104 L60,30 C60,16 82,16 82,30 L82,76 "
             "C86,66 102,66 104,78 C108,70 124,70 126,84 C130,78 144,80 144,94 L144,116 C144,136 132,150 120,150 Z",
             fill=W, stroke=O, sw=7),
        path("M82,78 L82,98 M104,80 L104,100 M126,86 L126,102", fill="none", stroke=O, sw=4),
        rect(58, 150, 70, 8, 4, fill=O, stroke=None),
    ])

def build():
    for f in ("idle", "pull", "release"):
        write(f"archery/archer_{f}.svg", archer(f))
    write("archery/bow_relaxed.svg", bow(False))
    write("archery/bow_pulled.svg", bow(True))
    write("archery/arrow.svg", arrow())
    write("archery/arrow_spare.svg", spare_arrow())
    write("archery/arrow_holder.svg", arrow_holder())
    write("archery/dotted_line_dot.svg", dot())
    for name, cols in BALLOONS.items():
        write(f"archery/balloon_{name}.svg", balloon(*cols))
    for i in (1, 2, 3):
        write(f"archery/balloon_pop_{i}.svg", pop(i))
    write("archery/target_board.svg", target_board())
    write("archery/lift.svg", lift())
    write("archery/spring.svg", spring())
    write("archery/bulls_eye.svg", bulls_eye())
    write("archery/kid_jump_a.svg", svg(200, 260, [kid_cheer(SKIN, "short", HAIR, B, B_D, R)]))
    write("archery/kid_jump_b.svg", svg(200, 260, [kid_cheer(SKIN2, "pigtails", HAIR2, P, P_D, PK)]))
    write("archery/sky_background.svg", sky_background())
    write("archery/ground.svg", ground())
    write("archery/tap_hand.svg", tap_hand())
