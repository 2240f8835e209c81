from common import *
import ui

# ---- engine: 240x200, faces right; wheels stand on the viewBox bottom. Frames a/b turn the
# wheels an eighth and puff; idle has one small puff; blink closes the eyes.
ENGINE_W, ENGINE_H = 240, 200
DRIVERS = ((66, 166, 30), (136, 166, 30))
PONY = (204, 176, 20)

def wheel(cx, cy, r, turn, sw=6):
    out = [circle(cx, cy, r, fill=GREY_L, stroke=O, sw=sw), circle(cx, cy, r * 0.72, fill=GREY, stroke=O, sw=4)]
    for k in range(4):
        a = math.radians(turn + k * 45)
        dx, dy = r * 0.68 * math.cos(a), r * 0.68 * math.sin(a)
        out.append(line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=O, sw=4))
    out.append(circle(cx, cy, r * 0.24, fill=R_D, stroke=O, sw=4))
    return "\n".join(out)

def puff(cx, cy, r):
    return blob([(cx, cy, r), (cx - r * 0.8, cy + r * 0.35, r * 0.7), (cx + r * 0.8, cy + r * 0.3, r * 0.65)], W, 5)

def engine(frame):
    sw = 6
    turn = 45 if frame == "b" else 0
    defs = [lin("boiler", [(0, R_L), (0.45, R), (1, R_D)]), lin("cab", [(0, B_L), (1, B)])]
    out = []
    # steam first, so the chimney covers its foot
    if frame == "a":
        out += [puff(182, 30, 13), puff(152, 14, 10)]
    elif frame == "b":
        out += [puff(186, 24, 16), puff(140, 12, 9)]
    else:
        out.append(puff(184, 34, 9))
    # cab at the back
    out.append(rect(12, 44, 86, 110, 12, fill="url(#cab)", stroke=O, sw=sw))
    out.append(rect(28, 62, 52, 40, 10, fill=SKY_L, stroke=O, sw=5))
    out.append(highlight(42, 72, 12, 6, -30, 0.8))
    out.append(rect(4, 30, 104, 20, 10, fill=Y, stroke=O, sw=sw))
    out.append(rect(20, 116, 62, 8, 4, fill=B_D, stroke=None, fill_opacity=0.6))
    # boiler with bands, dome and chimney
    out.append(rect(164, 38, 30, 46, 6, fill=O, stroke=O, sw=sw))
    out.append(rect(156, 28, 46, 16, 7, fill=GREY_D, stroke=O, sw=sw))
    out.append(path("M124,86 C124,64 150,64 150,86 Z", fill=Y, stroke=O, sw=5))
    out.append(rect(92, 80, 126, 72, 34, fill="url(#boiler)", stroke=O, sw=sw))
    for x in (122, 176):
        out.append(rect(x, 82, 12, 68, 5, fill=Y, stroke=O, sw=4))
    out.append(highlight(150, 96, 38, 7, 0, 0.45))
    # chassis, cow-catcher
    out.append(rect(10, 148, 214, 16, 8, fill=O, stroke=O, sw=2))
    out.append(polygon([(214, 150), (238, 190), (196, 190)], fill=Y_D, stroke=O, sw=5))
    # friendly face on the boiler's front
    out.append(circle(206, 116, 31, fill=CREAM, stroke=O, sw=sw))
    if frame == "blink":
        out += [path("M191,110 Q197,116 203,110", fill="none", stroke=O, sw=4),
                path("M209,110 Q215,116 221,110", fill="none", stroke=O, sw=4)]
    else:
        out += [eye(197, 110, 6.5), eye(215, 110, 6.5)]
    out.append(circle(191, 124, 5, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(circle(222, 124, 5, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(smile(206, 126, 18, 9, 4))
    out.append(circle(226, 88, 8, fill=Y_L, stroke=O, sw=4))  # head lamp
    # wheels and rod
    for cx, cy, r in DRIVERS:
        out.append(wheel(cx, cy, r, turn))
    out.append(wheel(*PONY, turn))
    a = math.radians(turn)
    ox, oy = 16 * math.cos(a), 16 * math.sin(a)
    out.append(thick(f"M{fmt(66 + ox)},{fmt(166 + oy)} L{fmt(136 + ox)},{fmt(166 + oy)}", GREY_D, 12, 5))
    return svg(ENGINE_W, ENGINE_H, out, defs)

# ---- wagons: 150x120, couplers at both ends, wheels on the viewBox bottom, a load on top
WAGON_COLOURS = {
    "red": (R_L, R, R_D), "blue": (B_L, B, B_D), "yellow": (Y_L, Y, Y_D),
    "green": (G_L, G, G_D), "purple": (P_L, P, P_D), "orange": (Y, OR, OR_D),
}

def load_blocks():
    return "\n".join(rect(26 + i * 34, 12 + (i % 2) * 6, 30, 30, 6, fill=c, stroke=O, sw=5)
                     for i, c in enumerate((Y, G, B)))

def load_balls():
    out = []
    for i, (x, c) in enumerate(((44, R), (75, Y), (106, G))):
        out += [circle(x, 30 - (i % 2) * 6, 15, fill=c, stroke=O, sw=5), highlight(x - 5, 24 - (i % 2) * 6, 5, 3, -30, 0.7)]
    return "\n".join(out)

def load_logs():
    out = []
    for x, y in ((44, 34), (75, 34), (106, 34), (60, 18), (91, 18)):
        out += [circle(x, y, 14, fill=WOOD, stroke=O, sw=5), circle(x, y, 6, fill=WOOD_L, stroke=WOOD_D, sw=3)]
    return "\n".join(out)

def apple(x, y, r):
    return "\n".join([circle(x, y, r, fill=R, stroke=O, sw=4), line(x, y - r, x + 2, y - r - 6, stroke=O, sw=4),
                      ellipse(x + 7, y - r - 3, 6, 3.5, fill=G, stroke=O, sw=2.5),
                      circle(x - r * 0.4, y - r * 0.4, r * 0.25, fill=W, stroke=None, fill_opacity=0.7)])

def load_apples():
    return "\n".join(apple(x, y, 13) for x, y in ((42, 32), (75, 26), (108, 32)))

def load_stars():
    return "\n".join(polygon(star_points(x, y, 17, 8), fill=Y, stroke=O, sw=4) for x, y in ((44, 28), (75, 20), (106, 28)))

def load_presents():
    out = []
    for x, w, c, ribbon in ((26, 44, B, Y), (76, 46, P, G_L)):
        out += [rect(x, 14, w, 28, 5, fill=c, stroke=O, sw=5), rect(x + w / 2 - 5, 14, 10, 28, 0, fill=ribbon, stroke=None),
                path(f"M{x + w / 2},{14} C{x + w / 2 - 14},{2} {x + w / 2 - 16},{14} {x + w / 2},{14} "
                     f"C{x + w / 2 + 14},{2} {x + w / 2 + 16},{14} {x + w / 2},{14} Z", fill=ribbon, stroke=O, sw=3)]
    return "\n".join(out)

LOADS = {"red": load_blocks, "blue": load_balls, "yellow": load_logs,
         "green": load_apples, "purple": load_stars, "orange": load_presents}

def wagon(colour):
    light, mid, dark = WAGON_COLOURS[colour]
    defs = [lin("body", [(0, light), (0.5, mid), (1, dark)])]
    out = [g(LOADS[colour](), "translate(0 -7)")]
    out.append(rect(0, 80, 14, 9, 4, fill=O, stroke=None))
    out.append(rect(136, 80, 14, 9, 4, fill=O, stroke=None))
    out.append(rect(10, 38, 130, 58, 12, fill="url(#body)", stroke=O, sw=6))
    out.append(rect(6, 32, 138, 14, 7, fill=dark, stroke=O, sw=5))
    out.append(rect(24, 56, 102, 24, 8, fill=W, stroke=None, fill_opacity=0.25))
    out.append(highlight(40, 54, 16, 5, 0, 0.55))
    for cx in (40, 110):
        out.append(wheel(cx, 101, 17, 20, sw=5))
    return svg(150, 120, out, defs)

# ---- the signal post: 200x220, a three-lamp head on a pole and a number board on an arm.
# Lamp centres (40,34) (40,78) (40,122); board centre (138,105), 120x130 inside.
LAMPS = ((40, 34), (40, 78), (40, 122))

def traffic_post():
    defs = [lin("pole", [(0, GREY_L), (1, GREY_D)], 0, 0, 1, 0), lin("board", [(0, W), (1, CREAM)])]
    out = [
        rect(31, 60, 18, 154, 6, fill="url(#pole)", stroke=O, sw=5),
        rect(16, 204, 48, 14, 7, fill=GREY_D, stroke=O, sw=5),
        rect(56, 98, 30, 16, 6, fill=GREY, stroke=O, sw=5),
        rect(10, 6, 60, 146, 18, fill=O, stroke=O, sw=5),
        rect(16, 12, 10, 120, 5, fill=W, stroke=None, fill_opacity=0.15),
    ]
    for x, y in LAMPS:
        out.append(path(f"M{x - 24},{y - 8} C{x - 20},{y - 28} {x + 20},{y - 28} {x + 24},{y - 8} Z", fill=GREY_D, stroke=O, sw=4))
        out.append(circle(x, y, 17, fill=GREY_D, stroke=GREY, sw=3))
    out.append(rect(78, 40, 120, 130, 22, fill=WOOD, stroke=O, sw=7))
    out.append(rect(88, 50, 100, 110, 16, fill="url(#board)", stroke=WOOD_D, sw=3))
    out.append(circle(92, 54, 3.5, fill=WOOD_D, stroke=None))
    out.append(circle(184, 54, 3.5, fill=WOOD_D, stroke=None))
    return svg(200, 220, out, defs)

def glow(mid, light):
    defs = [rad("g", [(0, W), (0.22, light), (0.5, mid), (0.62, mid, 0.55), (1, mid, 0)])]
    return svg(70, 70, [circle(35, 35, 35, fill="url(#g)", stroke=None),
                        circle(35, 35, 17, fill="none", stroke=O, sw=3),
                        highlight(29, 29, 6, 4, -35, 0.85)], defs)

def wagon_ghost():
    # where a carried wagon will couple on: a pale, dashed wagon shape
    return svg(150, 120, [
        rect(10, 38, 130, 58, 12, fill=W, stroke=O, sw=5, fill_opacity=0.45, stroke_dasharray="14 9", stroke_opacity=0.7),
        circle(40, 101, 15, fill=W, stroke=O, sw=4, fill_opacity=0.45, stroke_dasharray="8 6", stroke_opacity=0.7),
        circle(110, 101, 15, fill=W, stroke=O, sw=4, fill_opacity=0.45, stroke_dasharray="8 6", stroke_opacity=0.7),
    ])

def cross_badge():
    # the cross of a wrong press: a white round badge, so it reads on any backdrop
    return svg(200, 200, [circle(100, 100, 88, fill=W, stroke=O, sw=10),
                          highlight(70, 62, 26, 12, -35, 0.9)] + ui.cross_glyph(R, width=30, a=62, b=138))

def arrow_down():
    pts_ = [(24, 8), (56, 8), (56, 44), (74, 44), (40, 84), (6, 44), (24, 44)]
    return svg(80, 90, [polygon(pts_, fill=Y, stroke=O, sw=7),
                        polygon([(30, 14), (38, 14), (38, 48), (30, 48)], fill=W, stroke=None, fill_opacity=0.6)])

def icon_go():
    # a little engine rushing right, with speed lines behind it
    sw = ui.IW
    out = []
    for y, x0 in ((74, 14), (100, 6), (126, 14)):
        out.append(thick(f"M{x0},{y} L{x0 + 34},{y}", W, 18, 8))
    out += [
        rect(56, 78, 96, 56, 16, fill=W, stroke=O, sw=sw),
        rect(56, 50, 44, 84, 10, fill=W, stroke=O, sw=sw),
        rect(124, 46, 20, 34, 5, fill=W, stroke=O, sw=sw),
        circle(82, 144, 16, fill=W, stroke=O, sw=sw),
        circle(132, 144, 16, fill=W, stroke=O, sw=sw),
        polygon([(152, 104), (176, 142), (150, 142)], fill=W, stroke=O, sw=sw * 0.8),
    ]
    return ui.icon(out)

def hint_hand():
    # pointing up, fingertip at (80,10); a blue sleeve at the bottom
    return svg(160, 160, [
        path("M58,150 C40,134 30,112 32,98 C34,88 46,86 54,96 L62,106 L62,26 C62,10 90,10 90,26 L90,76 "
             "C94,66 108,66 110,78 C114,70 128,70 130,84 C134,78 146,80 146,94 L146,118 C146,136 134,150 122,150 Z",
             fill=W, stroke=O, sw=7),
        path("M90,78 L90,98 M110,80 L110,100 M130,86 L130,102", fill="none", stroke=O, sw=4),
        ellipse(76, 20, 7, 4, fill=PK, stroke=None, fill_opacity=0.6),
        rect(52, 140, 98, 18, 8, fill=B, stroke=O, sw=6),
    ])

# ---- backdrop: 1780x1000. Sky and far hills fill the top strip; the three tracks sit on
# grass bands at y 345, 625 and 905 (world rail heights 1.55, -1.25, -4.05).
RAILS = (345, 625, 905)

def bush(x, y, s):
    return blob([(x, y, 34 * s), (x - 30 * s, y + 12 * s, 24 * s), (x + 30 * s, y + 12 * s, 24 * s)], G, 5, outline=G_D)

def flower(x, y, colour):
    out = [circle(x + 8 * math.cos(math.radians(a)), y + 8 * math.sin(math.radians(a)), 6, fill=colour, stroke=O, sw=3)
           for a in range(0, 360, 72)]
    out.append(circle(x, y, 5, fill=Y, stroke=O, sw=3))
    return "\n".join(out)

def background():
    W_, H_ = 1780, 1000
    defs = [lin("sky", [(0, "#6cc8ff"), (1, SKY_L)]), lin("hill", [(0, G_L), (1, G)]),
            lin("grass", [(0, G_L), (1, "#a6e07f")])]
    out = [rect(0, 0, W_, 260, 0, fill="url(#sky)", stroke=None)]
    out.append(circle(1510, 75, 150, fill=W, stroke=None, fill_opacity=0.2))  # the sun's glow
    out.append(path("M-10,230 C180,150 380,170 560,210 C760,140 980,150 1180,205 C1380,150 1600,160 1790,200 L1790,290 L-10,290 Z",
                    fill="url(#hill)", stroke=G_D, sw=6, stroke_opacity=0.5))
    out.append(rect(0, 250, W_, H_ - 250, 0, fill="url(#grass)", stroke=None))
    # lighter lanes behind each track and darker grass between them
    for y in RAILS:
        out.append(rect(0, y - 150, W_, 170, 0, fill=W, stroke=None, fill_opacity=0.18))
        out.append(rect(0, y + 22, W_, 10, 0, fill=G_D, stroke=None, fill_opacity=0.35))
    for i, (x, y) in enumerate(((1180, 250), (1560, 255), (1720, 520), (1250, 800), (1700, 980), (1480, 540))):
        out.append(bush(x, y, 0.8 if i % 2 else 1.0))
    for i, (x, y) in enumerate(((1290, 470), (1640, 430), (1370, 740), (1600, 760), (1320, 960), (1560, 980), (1100, 480))):
        out.append(flower(x, y, (R, PK, B_L, W)[i % 4]))
    return svg(W_, H_, out, defs)

def track():
    W_, H_ = 1780, 60
    defs = [lin("rail", [(0, GREY_L), (1, GREY_D)])]
    out = []
    for x in range(10, W_, 48):
        out.append(rect(x, 24, 30, 30, 5, fill=WOOD, stroke=O, sw=4))
    out.append(rect(-10, 22, W_ + 20, 12, 5, fill="url(#rail)", stroke=O, sw=4))
    out.append(rect(-10, 24, W_ + 20, 3, 0, fill=W, stroke=None, fill_opacity=0.6))
    return svg(W_, H_, out, defs)

def build():
    for frame in ("a", "b", "idle", "blink"):
        write(f"trains/engine_{frame}.svg", engine(frame))
    for colour in WAGON_COLOURS:
        write(f"trains/wagon_{colour}.svg", wagon(colour))
    write("trains/traffic_post.svg", traffic_post())
    write("trains/glow_red.svg", glow(R, R_L))
    write("trains/glow_yellow.svg", glow(Y, Y_L))
    write("trains/glow_green.svg", glow(G, G_L))
    write("trains/arrow_down.svg", arrow_down())
    write("trains/cross_badge.svg", cross_badge())
    write("trains/wagon_ghost.svg", wagon_ghost())
    write("trains/icon_go.svg", icon_go())
    write("trains/hint_hand.svg", hint_hand())
    write("trains/background.svg", background())
    write("trains/track.svg", track())
