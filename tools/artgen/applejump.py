from common import *
from characters import *
import ui

# ---- hero: 150x180, faces right, feet on the bottom edge (y 176). The scene draws him at
# scale 0.8 with his centre 0.12 above the collider's, so his soles meet the ground.
SHIRT, SHIRT_D = OR, OR_D
SHORTS = B
SHOES = R_D
HIP_F, HIP_B = (84, 136), (70, 136)
SHOULDER_F, SHOULDER_B = (90, 104), (68, 104)

POSES = {
    # front leg, back leg, front arm, back arm (each a polyline from the body outwards)
    "stand": ([HIP_F, (88, 156), (90, 170)], [HIP_B, (68, 156), (66, 170)],
              [SHOULDER_F, (98, 124), (100, 138)], [SHOULDER_B, (60, 124), (58, 138)]),
    "run_1": ([HIP_F, (102, 150), (116, 164)], [HIP_B, (58, 154), (40, 160)],
              [SHOULDER_F, (108, 114), (120, 102)], [SHOULDER_B, (54, 118), (42, 130)]),
    "run_2": ([HIP_F, (90, 156), (88, 170)], [HIP_B, (62, 150), (46, 142)],
              [SHOULDER_F, (98, 122), (106, 132)], [SHOULDER_B, (60, 120), (56, 132)]),
    "run_3": ([HIP_F, (72, 154), (54, 162)], [HIP_B, (90, 150), (104, 164)],
              [SHOULDER_F, (76, 120), (64, 130)], [SHOULDER_B, (84, 114), (98, 104)]),
    "run_4": ([HIP_F, (96, 148), (84, 142)], [HIP_B, (70, 156), (70, 170)],
              [SHOULDER_F, (100, 120), (108, 128)], [SHOULDER_B, (60, 120), (56, 132)]),
    "jump": ([HIP_F, (104, 144), (102, 162)], [HIP_B, (58, 150), (64, 166)],
             [SHOULDER_F, (106, 84), (116, 62)], [SHOULDER_B, (54, 86), (42, 68)]),
}

def shoe(foot, knee):
    # the toe points along the shin's direction, turned a little towards the front
    ang = math.degrees(math.atan2(foot[1] - knee[1], foot[0] - knee[0])) - 90
    ang = max(-60, min(60, ang))
    return ellipse(foot[0] + 5, foot[1] + 3, 14, 8, fill=SHOES, stroke=O, sw=5,
                   transform=f"rotate({fmt(ang)} {fmt(foot[0])} {fmt(foot[1])})")

def hero(pose):
    leg_f, leg_b, arm_f, arm_b = POSES[pose]
    sw = 5
    out = []
    # far side first, a shade darker
    out.append(limb(arm_b, SHIRT_D, 14, sw))
    out.append(circle(*arm_b[-1], 8, fill=SKIN_D, stroke=O, sw=sw))
    out.append(limb(leg_b, "#2f6fd6", 15, sw))
    out.append(shoe(leg_b[-1], leg_b[-2]))
    # shorts and shirt
    out.append(path("M62,126 L96,126 L98,146 L60,146 Z", fill=SHORTS, stroke=O, sw=sw))
    out.append(limb(leg_f, SHORTS, 15, sw))
    out.append(limb_fill([leg_f[0], leg_f[1]], SHORTS, 15))
    out.append(shoe(leg_f[-1], leg_f[-2]))
    body = "M64,96 L96,96 C102,108 104,124 100,134 L58,134 C56,124 58,108 64,96 Z"
    out.append(path(body, fill=SHIRT, stroke=O, sw=sw))
    out.append(polygon(star_points(80, 116, 10, 4.5), fill=Y, stroke=O, sw=3))
    out.append(path("M66,102 C62,112 62,122 63,128", fill="none", stroke=W, sw=4, stroke_opacity=0.4))
    mood = "happy" if pose == "jump" else "smile"
    out.append(head(80, 58, 36, SKIN, "plain", HAIR, mood, 0.6, sw))
    # a cap with its peak to the front
    out.append(path("M46,52 C44,18 112,14 114,50 C96,42 64,42 46,52 Z", fill=R, stroke=O, sw=sw))
    out.append(path("M100,46 C112,44 128,46 134,52 C124,56 110,56 100,54 Z", fill=R_D, stroke=O, sw=sw))
    out.append(highlight(70, 30, 14, 5, -12, 0.5))
    out.append(limb(arm_f, SHIRT, 14, sw))
    out.append(circle(*arm_f[-1], 8, fill=SKIN, stroke=O, sw=sw))
    return svg(150, 180, out)

def shadow():
    return svg(100, 30, [ellipse(50, 15, 46, 12, fill=O, stroke=None, fill_opacity=0.25)])

# ---- apple: 80x80, centre = apple centre
def apple():
    defs = [rad("ap", [(0, R_L), (0.5, R), (1, R_D)], 0.35, 0.32, 0.75)]
    body = ("M40,22 C50,12 72,16 74,38 C76,58 60,76 48,74 C44,73 42,71 40,71 C38,71 36,73 32,74 "
            "C20,76 4,58 6,38 C8,16 30,12 40,22 Z")
    return svg(80, 80, [
        path("M40,24 C40,16 42,10 46,6", fill="none", stroke=O, sw=7),
        path("M40,24 C40,16 42,10 46,6", fill="none", stroke=WOOD_D, sw=3),
        path("M45,14 C52,4 66,4 70,10 C62,18 52,18 45,14 Z", fill=G, stroke=O, sw=4),
        path("M48,13 C56,10 62,9 67,10", fill="none", stroke=G_D, sw=2),
        path(body, fill="url(#ap)", stroke=O, sw=4.5),
        highlight(22, 36, 6, 10, 20, 0.75),
        circle(24, 52, 2.5, fill=W, stroke=None, fill_opacity=0.6),
        eye(32, 44, 4), eye(50, 44, 4),
        smile(41, 53, 12, 6, 3),
        ellipse(26, 52, 4, 2.5, fill=CHEEK, stroke=None, fill_opacity=0.8),
        ellipse(57, 52, 4, 2.5, fill=CHEEK, stroke=None, fill_opacity=0.8),
    ], defs)

# ---- door: 150x210, bottom edge on the ground
def door():
    defs = [lin("dw", [(0, P_L), (1, P)]), lin("fr", [(0, WOOD_L), (1, WOOD_D)])]
    arch = "M18,206 L18,74 C18,26 132,26 132,74 L132,206 Z"
    leaf = "M34,200 L34,80 C34,44 116,44 116,80 L116,200 Z"
    out = [path(arch, fill="url(#fr)", stroke=O, sw=7),
           path(leaf, fill="url(#dw)", stroke=O, sw=6),
           path("M75,52 L75,200", fill="none", stroke=P_D, sw=4),
           path("M46,110 L64,110 M86,110 L104,110 M46,150 L64,150 M86,150 L104,150", fill="none", stroke=P_D, sw=4),
           circle(98, 134, 7, fill=Y, stroke=O, sw=4),
           polygon(star_points(75, 22, 18, 8), fill=Y, stroke=O, sw=4),
           path("M42,84 C42,66 56,56 66,54", fill="none", stroke=W, sw=5, stroke_opacity=0.5),
           rect(10, 198, 130, 10, 5, fill=GREY, stroke=O, sw=4)]
    return svg(150, 210, out, defs)

def door_glow():
    defs = [rad("gl", [(0, Y_L, 0.95), (0.55, Y, 0.45), (1, Y, 0)])]
    return svg(240, 280, [ellipse(120, 140, 118, 138, fill="url(#gl)", stroke=None)], defs)

# ---- ground: 600x190 tile; the grass top (the surface the hero runs on) is at y 22
def ground():
    W_, H_ = 600, 190
    defs = [lin("gr", [(0, G), (1, G_D)]), lin("soil", [(0, WOOD), (1, WOOD_D)])]
    top = "M0,22 " + " ".join(f"Q{fmt(x + 25)},{fmt(12 if (x // 50) % 2 == 0 else 18)} {fmt(x + 50)},22"
                              for x in range(0, W_, 50))
    out = [rect(0, 40, W_, H_ - 40, 0, fill="url(#soil)", stroke=None),
           path(top + f" L{W_},62 L0,62 Z", fill="url(#gr)", stroke=None),
           path(top, fill="none", stroke=O, sw=5),
           path("M0,62 L600,62", fill="none", stroke=G_D, sw=5),
           path("M0,32 L600,32", fill="none", stroke=G_L, sw=5, stroke_opacity=0.7)]
    for x in range(40, W_, 120):
        out.append(polyline([(x, 58), (x + 6, 46), (x + 12, 58), (x + 18, 48), (x + 24, 58)], stroke=G_D, sw=3.5))
    for i, x in enumerate(range(30, W_, 90)):
        y = 100 + (i % 3) * 26
        out.append(ellipse(x, y, 14, 8, fill=WOOD_D, stroke=None, fill_opacity=0.7))
        out.append(ellipse(x - 3, y - 3, 5, 2.5, fill=WOOD_L, stroke=None, fill_opacity=0.6))
    return svg(W_, H_, out, defs)

# ---- floating platforms: grass top surface at y 12, soil underneath
def platform(w):
    H_ = 70
    defs = [lin("pg", [(0, G_L), (1, G)]), lin("ps", [(0, WOOD), (1, WOOD_D)])]
    soil = f"M8,26 L{w - 8},26 C{w - 8},50 {w - 30},64 {w / 2},64 C30,64 8,50 8,26 Z"
    out = [path(soil, fill="url(#ps)", stroke=O, sw=6),
           rect(4, 10, w - 8, 26, 13, fill="url(#pg)", stroke=O, sw=6),
           rect(16, 15, w * 0.45, 6, 3, fill=W, stroke=None, fill_opacity=0.55)]
    for x in range(30, int(w) - 20, 46):
        out.append(ellipse(x, 46, 7, 4, fill=WOOD_D, stroke=None, fill_opacity=0.8))
    for x in range(20, int(w) - 10, 38):
        out.append(path(f"M{x},36 Q{x + 5},44 {x + 10},36", fill="none", stroke=G_D, sw=3))
    return svg(w, H_, out, defs)

# ---- hedge: the tall wall at each end of a level, 180x800
def hedge():
    W_, H_ = 180, 1000
    defs = [lin("hg", [(0, G), (1, G_D)], 0, 0, 1, 0)]
    out = [rect(14, 40, 152, 990, 60, fill="url(#hg)", stroke=O, sw=8)]
    for y in range(90, H_, 110):
        for x, s in ((52, 1), (120, 0.9)):
            yy = y + (30 if x > 80 else 0)
            out.append(path(f"M{x - 26 * s},{yy} Q{x},{yy - 30 * s} {x + 26 * s},{yy}", fill="none", stroke=G_L, sw=6,
                            stroke_opacity=0.7))
    for x, y in ((60, 160), (118, 300), (48, 420), (112, 560), (70, 690), (120, 820), (56, 930)):
        out.append(circle(x, y, 9, fill=R, stroke=O, sw=3.5))
        out.append(circle(x - 3, y - 3, 3, fill=W, stroke=None, fill_opacity=0.7))
    out.append(rect(30, 60, 24, 300, 12, fill=W, stroke=None, fill_opacity=0.18))
    return svg(W_, H_, out, defs)

# ---- parallax layers
def sky():
    W_, H_ = 1800, 1000
    defs = [lin("sk", [(0, "#5fbfff"), (0.65, SKY_L), (1, "#f3fbff")]),
            rad("sun", [(0, Y_L), (0.6, Y), (1, Y_D)], 0.4, 0.35, 0.7)]
    out = [rect(0, 0, W_, H_, 0, fill="url(#sk)", stroke=None),
           circle(1500, 170, 150, fill=W, stroke=None, fill_opacity=0.2),
           circle(1500, 170, 110, fill=W, stroke=None, fill_opacity=0.25)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(1500 + 95 * math.cos(a), 170 + 95 * math.sin(a), 1500 + 125 * math.cos(a),
                        170 + 125 * math.sin(a), stroke=Y, sw=10, stroke_opacity=0.8))
    out.append(circle(1500, 170, 76, fill="url(#sun)", stroke=O, sw=6))
    out.append(eye(1476, 160, 8))
    out.append(eye(1524, 160, 8))
    out.append(smile(1500, 188, 34, 16, 5))
    out.append(ellipse(1462, 186, 10, 6, fill=CHEEK, stroke=None, fill_opacity=0.7))
    out.append(ellipse(1538, 186, 10, 6, fill=CHEEK, stroke=None, fill_opacity=0.7))
    return svg(W_, H_, out, defs)

def hills():
    W_, H_ = 2600, 520
    defs = [lin("h1", [(0, "#c9f2a6"), (1, "#a6e07f")]), lin("h2", [(0, G_L), (1, G)])]
    far = "M0,220 " + " ".join(f"Q{x + 160},{120 + (x // 320) % 3 * 40} {x + 320},{200 + (x // 320) % 2 * 30}"
                               for x in range(0, W_, 320)) + f" L{W_},{H_} L0,{H_} Z"
    near = "M0,330 " + " ".join(f"Q{x + 220},{250 + (x // 440) % 2 * 40} {x + 440},{320 + (x // 440) % 3 * 12}"
                                for x in range(0, W_, 440)) + f" L{W_},{H_} L0,{H_} Z"
    out = [path(far, fill="url(#h1)", stroke=G_D, sw=6, stroke_opacity=0.35),
           path(near, fill="url(#h2)", stroke=G_D, sw=6, stroke_opacity=0.5)]
    for x, y, s in ((300, 230, 0.8), (980, 210, 0.7), (1700, 240, 0.9), (2300, 220, 0.75)):
        out.append(rect(x - 7 * s, y, 14 * s, 44 * s, 5, fill=WOOD_D, stroke=O, sw=4, stroke_opacity=0.5))
        out.append(blob([(x, y - 10 * s, 32 * s), (x - 24 * s, y + 6 * s, 24 * s), (x + 24 * s, y + 6 * s, 24 * s)],
                        G, 5, outline="#5a9b46"))
    for x in (640, 1400, 2100):
        out.append(ellipse(x, 360, 60, 12, fill=W, stroke=None, fill_opacity=0.25))
    return svg(W_, H_, out, defs)

def tree(kind):
    sw = 8
    if kind == "blossom":
        out = [path("M112,330 C116,270 114,220 104,180 L148,180 C138,220 136,270 140,330 Z", fill=WOOD, stroke=O, sw=sw),
               path("M126,240 C140,226 158,222 170,214", fill="none", stroke=O, sw=18),
               path("M126,240 C140,226 158,222 170,214", fill="none", stroke=WOOD, sw=8),
               blob([(126, 110, 76), (64, 140, 50), (190, 140, 52), (92, 60, 44), (164, 66, 46), (126, 170, 50)],
                    G, sw, outline=O),
               highlight(90, 64, 26, 12, -25, 0.35)]
        # blossom, not fruit: only the apples to pick should look like apples
        for x, y in ((70, 130), (120, 88), (176, 120), (146, 160), (98, 170), (160, 62)):
            for a in range(0, 360, 72):
                out.append(circle(x + 6 * math.cos(math.radians(a)), y + 6 * math.sin(math.radians(a)), 5.5,
                                  fill=PK, stroke=None))
            out.append(circle(x, y, 4, fill=W, stroke=None))
        return svg(260, 340, out)
    out = [rect(116, 250, 28, 84, 8, fill=WOOD_D, stroke=O, sw=sw),
           polygon([(130, 20), (206, 150), (54, 150)], fill=G_D, stroke=O, sw=sw),
           polygon([(130, 80), (222, 230), (38, 230)], fill=G_D, stroke=O, sw=sw),
           polygon([(130, 140), (236, 290), (24, 290)], fill=G, stroke=O, sw=sw),
           path("M118,60 L92,120 M112,150 L80,210", fill="none", stroke=G_L, sw=6, stroke_opacity=0.6)]
    return svg(260, 340, out)

def bush():
    return svg(200, 110, [blob([(50, 70, 36), (100, 52, 46), (152, 70, 36), (100, 80, 36)], G, 7),
                          highlight(84, 36, 18, 8, -20, 0.45),
                          circle(60, 66, 7, fill=PK, stroke=O, sw=3), circle(130, 56, 7, fill=Y, stroke=O, sw=3),
                          circle(150, 80, 6, fill=W, stroke=O, sw=3)])

def flowers():
    out = []
    for x, h, c in ((20, 40, R), (48, 54, Y), (76, 36, PK), (100, 48, B_L)):
        out.append(path(f"M{x},78 C{x - 4},{78 - h / 2} {x + 4},{78 - h / 2} {x},{78 - h}", fill="none", stroke=G_D, sw=5))
        for a in range(0, 360, 72):
            out.append(circle(x + 8 * math.cos(math.radians(a)), 78 - h + 8 * math.sin(math.radians(a)), 6,
                              fill=c, stroke=O, sw=2.5))
        out.append(circle(x, 78 - h, 5, fill=Y_D if c == Y else Y, stroke=O, sw=2.5))
    return svg(120, 80, out)

# ---- UI pieces
def title_ribbon():
    defs = [lin("rb", [(0, R_L), (1, R)])]
    return svg(760, 130, [
        polygon([(4, 44), (90, 40), (90, 118), (4, 122), (34, 82)], fill=R_D, stroke=O, sw=7),
        polygon([(756, 44), (670, 40), (670, 118), (756, 122), (726, 82)], fill=R_D, stroke=O, sw=7),
        rect(60, 10, 640, 100, 36, fill="url(#rb)", stroke=O, sw=8),
        rect(96, 22, 300, 14, 7, fill=W, stroke=None, fill_opacity=0.5),
    ], defs)

def counter_badge():
    defs = [lin("bg", [(0, W), (1, CREAM)])]
    return svg(300, 120, [rect(40, 16, 252, 88, 44, fill="url(#bg)", stroke=O, sw=8),
                          rect(120, 24, 120, 12, 6, fill=W, stroke=None, fill_opacity=0.8)], defs)

def tap_hint():
    # a hand tapping down with ripples under the fingertip: "tap anywhere"
    hand = [path("M72,170 C72,150 70,120 70,100 L70,40 C70,26 92,26 92,40 L92,86 C96,76 112,76 114,88 "
                 "C118,80 134,80 136,94 C140,88 154,90 154,104 L154,126 C154,150 140,166 126,168 L96,168 C88,168 80,164 72,170 Z",
                 fill=W, stroke=O, sw=7),
            path("M92,88 L92,108 M114,90 L114,110 M136,96 L136,112", fill="none", stroke=O, sw=4)]
    out = [ellipse(81, 196, 58, 12, fill="none", stroke=O, sw=10, stroke_opacity=0.6),
           ellipse(81, 196, 58, 12, fill="none", stroke=W, sw=5),
           ellipse(81, 196, 28, 6, fill="none", stroke=W, sw=5),
           g(hand, "translate(0 206) scale(1 -1)")]
    return svg(170, 212, out)

def build():
    for pose in POSES:
        write(f"applejump/hero_{pose}.svg", hero(pose))
    write("applejump/hero_shadow.svg", shadow())
    write("applejump/apple.svg", apple())
    write("applejump/door.svg", door())
    write("applejump/door_glow.svg", door_glow())
    write("applejump/ground.svg", ground())
    write("applejump/platform_short.svg", platform(240))
    write("applejump/platform_long.svg", platform(400))
    write("applejump/hedge.svg", hedge())
    write("applejump/sky.svg", sky())
    write("applejump/hills.svg", hills())
    write("applejump/tree_blossom.svg", tree("blossom"))
    write("applejump/tree_pine.svg", tree("pine"))
    write("applejump/bush.svg", bush())
    write("applejump/flowers.svg", flowers())
    write("applejump/title_ribbon.svg", title_ribbon())
    write("applejump/counter_badge.svg", counter_badge())
    write("applejump/tap_hint.svg", tap_hint())
