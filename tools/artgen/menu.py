from common import *
import ui

def house(x, base, w, h, wall, roof, door, sw=6, chimney=False):
    out = []
    top = base - h
    if chimney:
        out.append(rect(x + w * 0.62, top - h * 0.55, w * 0.16, h * 0.5, 3, fill=R_D, stroke=O, sw=sw))
    out.append(rect(x, top, w, h, 6, fill=wall, stroke=O, sw=sw))
    out.append(polygon([(x - w * 0.12, top + 4), (x + w / 2, top - h * 0.62), (x + w * 1.12, top + 4)], fill=roof, stroke=O, sw=sw))
    out.append(line(x - w * 0.02, top - 4, x + w * 0.4, top - h * 0.5, stroke=W, sw=4, stroke_opacity=0.4))
    ww = w * 0.22
    for wx in (x + w * 0.14, x + w * 0.64):
        out.append(rect(wx, top + h * 0.2, ww, ww, 4, fill=Y_L, stroke=O, sw=sw * 0.7))
        out.append(line(wx + ww / 2, top + h * 0.2, wx + ww / 2, top + h * 0.2 + ww, stroke=O, sw=sw * 0.5))
    dw = w * 0.26
    out.append(rect(x + w / 2 - dw / 2, base - h * 0.42, dw, h * 0.42, 8, fill=door, stroke=O, sw=sw * 0.7))
    out.append(circle(x + w / 2 + dw * 0.25, base - h * 0.2, 2.5, fill=Y, stroke=None))
    return "\n".join(out)

def tree(x, base, s=1.0, colour=G, dark=G_D):
    out = [rect(x - 9 * s, base - 60 * s, 18 * s, 60 * s, 5, fill=WOOD_D, stroke=O, sw=5)]
    out.append(blob([(x, base - 92 * s, 40 * s), (x - 30 * s, base - 66 * s, 28 * s), (x + 30 * s, base - 66 * s, 28 * s)],
                    colour, 10))
    out.append(highlight(x - 14 * s, base - 110 * s, 12 * s, 7 * s, -30, 0.35))
    for dx, dy in ((-12, -70), (14, -86), (22, -62)):
        out.append(circle(x + dx * s, base + dy * s, 5 * s, fill=R, stroke=O, sw=2.5))
    return "\n".join(out)

def flower(x, y, s, colour):
    out = [line(x, y, x, y + 22 * s, stroke=G_D, sw=4)]
    out += [circle(x + 8 * s * math.cos(math.radians(a)), y + 8 * s * math.sin(math.radians(a)), 6.5 * s,
                   fill=colour, stroke=O, sw=3) for a in range(0, 360, 72)]
    out.append(circle(x, y, 5.5 * s, fill=Y, stroke=O, sw=3))
    return "\n".join(out)

def background():
    W_, H_ = 1780, 1000
    defs = [lin("sky", [(0, "#5fbfff"), (0.75, SKY_L), (1, "#fff7e0")]),
            lin("far", [(0, "#d5f5b8"), (1, "#b9eb95")]),
            lin("mid", [(0, "#a9e57f"), (1, G)]),
            lin("front", [(0, G), (1, G_D)]),
            lin("road", [(0, "#ffe6b0"), (1, "#f5c978")])]
    out = [rect(0, 0, W_, H_, 0, fill="url(#sky)", stroke=None)]
    out.append(path("M-10,640 C180,560 360,580 520,610 C700,540 900,560 1080,600 C1260,540 1500,560 1790,600 L1790,1010 L-10,1010 Z",
                    fill="url(#far)", stroke=G_D, sw=5, stroke_opacity=0.3))
    out.append(path("M-10,720 C200,650 420,660 640,700 C860,680 1000,690 1180,700 C1380,650 1600,660 1790,690 L1790,1010 L-10,1010 Z",
                    fill="url(#mid)", stroke=G_D, sw=6, stroke_opacity=0.5))
    # town on the left
    out.append(tree(70, 712, 0.9))
    out.append(house(120, 716, 110, 96, CREAM, R, B))
    out.append(house(262, 706, 130, 120, "#ffd9e3", B, R_D, chimney=True))
    out.append(house(424, 712, 100, 88, SKY_L, P, G_D))
    out.append(tree(560, 716, 0.8))
    # town on the right
    out.append(tree(1210, 702, 0.85))
    out.append(house(1262, 702, 104, 92, Y_L, G_D, P))
    out.append(house(1398, 690, 140, 128, CREAM, R, B, chimney=True))
    out.append(house(1572, 696, 108, 98, "#ffd9e3", OR, B_D))
    out.append(tree(1720, 700, 0.9))
    # front meadow and a road winding up to the town
    out.append(path("M-10,830 C300,780 620,800 890,820 C1160,790 1480,780 1790,820 L1790,1010 L-10,1010 Z",
                    fill="url(#front)", stroke=O, sw=6, stroke_opacity=0.6))
    out.append(path("M760,1010 C800,920 860,860 880,826 L912,824 C940,870 1010,930 1060,1010 Z",
                    fill="url(#road)", stroke=O, sw=5, stroke_opacity=0.6))
    for i, (x, y) in enumerate([(90, 880), (210, 930), (340, 870), (520, 940), (640, 880), (1150, 900),
                                 (1280, 950), (1400, 880), (1540, 930), (1680, 870)]):
        out.append(flower(x, y, 1.0 + (i % 3) * 0.15, [R, W, PK, B_L, Y_L][i % 5]))
    for x in range(40, W_, 130):
        out.append(polyline([(x, 990), (x + 6, 972), (x + 12, 990), (x + 18, 976), (x + 24, 990)], stroke=O, sw=4,
                            stroke_opacity=0.4))
    return svg(W_, H_, out, defs)

def title_banner():
    defs = [lin("rb", [(0, R_L), (0.5, R), (1, R_D)])]
    out = []
    for sx in (1, -1):
        def X(x):
            return x if sx == 1 else 1000 - x
        out.append(polygon([(X(150), 90), (X(20), 100), (X(80), 160), (X(20), 230), (X(170), 224)], fill=R_D, stroke=O, sw=10))
        out.append(polygon([(X(150), 202), (X(170), 224), (X(190), 202)], fill=O, stroke=O, sw=8))
    out.append(path("M130,40 Q500,0 870,40 L870,200 Q500,160 130,200 Z", fill="url(#rb)", stroke=O, sw=10))
    out.append(path("M170,58 Q500,24 830,58", fill="none", stroke=W, sw=10, stroke_opacity=0.45))
    out.append(path("M150,180 Q500,140 850,180", fill="none", stroke=R_D, sw=6, stroke_dasharray="16 12"))
    for x, y in ((110, 40), (890, 40), (500, 232)):
        out.append(polygon(star_points(x, y, 26, 12), fill=Y, stroke=O, sw=6))
    return svg(1000, 260, out, defs)

def sun(with_eyes):
    defs = [rad("sf", [(0, Y_L), (0.7, Y), (1, Y_D)], 0.4, 0.35, 0.7)]
    out = []
    for i in range(12):
        a = i * 30
        p = [(150 + 112 * math.cos(math.radians(a - 9)), 150 + 112 * math.sin(math.radians(a - 9))),
             (150 + 144 * math.cos(math.radians(a)), 150 + 144 * math.sin(math.radians(a))),
             (150 + 112 * math.cos(math.radians(a + 9)), 150 + 112 * math.sin(math.radians(a + 9)))]
        out.append(polygon(p, fill=OR if i % 2 else Y, stroke=O, sw=8))
    out.append(circle(150, 150, 104, fill="url(#sf)", stroke=O, sw=10))
    out.append(highlight(104, 92, 26, 14, -35, 0.6))
    if with_eyes:
        out.append(eye(118, 140, 14))
        out.append(eye(182, 140, 14))
    out.append(ellipse(94, 178, 18, 11, fill=CHEEK, stroke=None, fill_opacity=0.7))
    out.append(ellipse(206, 178, 18, 11, fill=CHEEK, stroke=None, fill_opacity=0.7))
    out.append(open_smile(150, 178, 62, 22, 7))
    return svg(300, 300, out, defs)

def number_block(n, colours):
    light, mid, dark = colours
    h = n * 100 + 40
    out = []
    for i in range(n):
        y = h - 30 - (i + 1) * 100
        out.append(rect(20, y, 100, 100, 16, fill=mid, stroke=O, sw=7))
        out.append(rect(28, y + 8, 84, 16, 8, fill=light, stroke=None))
        out.append(rect(28, y + 80, 84, 12, 6, fill=dark, stroke=None, fill_opacity=0.6))
    top = h - 30 - n * 100
    # face on the top cube
    out.append(eye(54, top + 46, 9))
    out.append(eye(86, top + 46, 9))
    out.append(ellipse(40, top + 64, 8, 5, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(ellipse(100, top + 64, 8, 5, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(smile(70, top + 64, 22, 12, 5))
    # feet and a waving arm
    out.append(ellipse(46, h - 22, 18, 10, fill=dark, stroke=O, sw=6))
    out.append(ellipse(94, h - 22, 18, 10, fill=dark, stroke=O, sw=6))
    ay = top + 60
    out.insert(0, path(f"M120,{ay} Q134,{ay-6} 132,{ay-30}", fill="none", stroke=O, sw=18))
    out.insert(1, path(f"M120,{ay} Q134,{ay-6} 132,{ay-30}", fill="none", stroke=mid, sw=8))
    out.insert(2, circle(132, ay - 34, 9, fill=mid, stroke=O, sw=5))
    return svg(150, h, out)

def play_button():
    defs = [rad("pb", [(0, G_L), (1, G)], 0.38, 0.3, 0.75)]
    return svg(320, 320, [
        circle(160, 160, 150, fill=W, stroke=O, sw=10, fill_opacity=0.9),
        circle(160, 166, 128, fill=G_D, stroke=O, sw=10),
        circle(160, 156, 116, fill="url(#pb)", stroke=None),
        highlight(112, 100, 40, 20, -35, 0.6),
        polygon([(128, 100), (222, 156), (128, 212)], fill=W, stroke=O, sw=16),
        polygon([(128, 100), (222, 156), (128, 212)], fill=W, stroke=W, sw=4),
    ], defs)

def build():
    write("menu/background.svg", background())
    write("menu/title_banner.svg", title_banner())
    write("menu/sun.svg", sun(True))
    write("menu/sun_no_eyes.svg", sun(False))
    write("menu/number_block_1.svg", number_block(1, (R_L, R, R_D)))
    write("menu/number_block_2.svg", number_block(2, (Y_L, OR, OR_D)))
    write("menu/number_block_3.svg", number_block(3, (B_L, B, B_D)))
    write("menu/play_button.svg", play_button())
