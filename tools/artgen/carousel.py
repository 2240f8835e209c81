from common import *
import archery, menu, widgets
from characters import kid_cheer, limb, head

TW, TH = 400, 300

def band(y0, fill, stroke=O, sw=5, wave=0):
    top = f"M0,{y0}" if not wave else (f"M0,{y0} " + " ".join(
        f"Q{x + 25},{y0 - wave if (x // 50) % 2 == 0 else y0 + wave} {x + 50},{y0}" for x in range(0, TW, 50)))
    d = top + f" L{TW},{y0} L{TW},{TH-28} Q{TW},{TH} {TW-28},{TH} L28,{TH} Q0,{TH} 0,{TH-28} Z"
    return path(d, fill=fill, stroke=stroke, sw=sw)

def sky(defs, top="#6cc8ff", bottom=SKY_L):
    defs.append(lin("tsky", [(0, top), (1, bottom)]))
    return rect(0, 0, TW, TH, 28, fill="url(#tsky)", stroke=None)

def thumb_archery():
    defs = []
    out = [sky(defs)]
    out.append(circle(60, 50, 26, fill=Y, stroke=O, sw=5))
    out.append(band(246, G, wave=6))
    out.append(embed(archery.archer("pull"), "translate(30 112) scale(0.5)", defs))
    out.append(embed(archery.bow(True), "translate(103 142) scale(0.5)", defs))
    out.append(embed(archery.arrow(), "translate(150 180) scale(0.6)", defs))
    cols = list(archery.BALLOONS.values())
    k = 0
    for r, (y, n) in enumerate(((40, 2), (105, 3), (170, 1))):
        for j in range(n):
            out.append(embed(archery.balloon(*cols[k % 4]), f"translate({250 + j * 40} {y}) scale(0.42)", defs))
            k += 1
    return svg(TW, TH, out, defs)

def engine(x, y, s, defs):
    out = [
        rect(x + 10, y + 40, 120, 56, 12, fill=R, stroke=O, sw=6),
        rect(x + 80, y + 4, 56, 92, 10, fill=R_D, stroke=O, sw=6),
        rect(x + 92, y + 16, 32, 28, 6, fill=SKY_L, stroke=O, sw=4),
        rect(x + 72, y - 2, 72, 14, 6, fill=O, stroke=None),
        rect(x + 28, y + 12, 20, 30, 4, fill=O, stroke=O, sw=4),
        rect(x + 22, y + 4, 32, 12, 5, fill=GREY_D, stroke=O, sw=4),
        circle(x + 16, y + 64, 9, fill=Y_L, stroke=O, sw=4),
        eye(x + 36, y + 60, 6), eye(x + 58, y + 60, 6),
        smile(x + 47, y + 74, 16, 8, 4),
        circle(x + 36, y + 100, 16, fill=GREY, stroke=O, sw=6), circle(x + 104, y + 100, 16, fill=GREY, stroke=O, sw=6),
        circle(x + 36, y + 100, 5, fill=O, stroke=None), circle(x + 104, y + 100, 5, fill=O, stroke=None),
        ellipse(x + 30, y - 18, 16, 11, fill=W, stroke=O, sw=4), ellipse(x + 12, y - 36, 11, 8, fill=W, stroke=O, sw=4),
    ]
    return g(out, f"translate({x} {y}) scale({s}) translate({-x} {-y})")

def wagon(x, y, colour, blocks):
    out = [rect(x, y + 40, 96, 52, 10, fill=colour, stroke=O, sw=6)]
    for i in range(blocks):
        out.append(rect(x + 8 + i * 28, y + 14, 26, 26, 5, fill=[Y, G, P][i % 3], stroke=O, sw=4))
    out += [circle(x + 24, y + 96, 14, fill=GREY, stroke=O, sw=6), circle(x + 72, y + 96, 14, fill=GREY, stroke=O, sw=6)]
    out += [line(x - 14, y + 78, x, y + 78, stroke=O, sw=6)]
    return "\n".join(out)

def thumb_trains():
    defs = []
    out = [sky(defs)]
    out.append(path("M0,190 C80,150 160,160 220,180 C290,150 350,150 400,170 L400,300 L0,300 Z", fill=G_L, stroke=G_D, sw=4))
    out.append(band(236, G, wave=0))
    out.append(rect(0, 244, TW, 8, 0, fill=WOOD_D, stroke=None))
    for x in range(8, TW, 28):
        out.append(rect(x, 240, 14, 20, 3, fill=WOOD, stroke=O, sw=3))
    out.append(line(0, 246, TW, 246, stroke=GREY_D, sw=5))
    # traffic post on the left, where the game shows its number
    out.append(rect(36, 70, 14, 170, 4, fill=GREY_D, stroke=O, sw=4))
    out.append(rect(14, 40, 58, 58, 14, fill=W, stroke=O, sw=6))
    for i in range(3):
        out.append(circle(29 + i * 14, 69, 5, fill=O, stroke=None))
    train = [wagon(26, 136, B, 3), wagon(138, 136, Y_D, 2),
             g(engine(246, 124, 1.0, defs), f"translate({2 * (246 + 72)} 0) scale(-1 1)")]
    out.append(g(train, "translate(57.9 36.9) scale(0.85)"))
    return svg(TW, TH, out, defs)

def apple(x, y, r=12):
    return "\n".join([circle(x, y, r, fill=R, stroke=O, sw=4), line(x, y - r, x + 2, y - r - 7, stroke=O, sw=4),
                      ellipse(x + 7, y - r - 4, 6, 3.5, fill=G, stroke=O, sw=2.5, transform=f"rotate(-30 {x+7} {y-r-4})"),
                      circle(x - r * 0.4, y - r * 0.4, r * 0.25, fill=W, stroke=None, fill_opacity=0.7)])

def basket(x, y, w=120):
    out = [path(f"M{x-w/2+10},{y-36} C{x-w/2+10},{y-90} {x+w/2-10},{y-90} {x+w/2-10},{y-36}", fill="none", stroke=O, sw=14),
           path(f"M{x-w/2+10},{y-36} C{x-w/2+10},{y-90} {x+w/2-10},{y-90} {x+w/2-10},{y-36}", fill="none", stroke=WOOD, sw=6)]
    out += [apple(x - 24, y - 44, 14), apple(x + 4, y - 50, 14), apple(x + 28, y - 42, 13)]
    out.append(path(f"M{x-w/2},{y-40} L{x+w/2},{y-40} L{x+w/2-14},{y} L{x-w/2+14},{y} Z", fill=WOOD, stroke=O, sw=6))
    out.append(line(x - w / 2 + 8, y - 22, x + w / 2 - 8, y - 22, stroke=WOOD_D, sw=4))
    return "\n".join(out)

def thumb_apples():
    defs = []
    out = [sky(defs)]
    out.append(band(232, G, wave=6))
    out.append(rect(130, 140, 34, 110, 10, fill=WOOD_D, stroke=O, sw=6))
    out.append(blob([(147, 100, 70), (90, 128, 48), (204, 128, 48), (110, 64, 44), (186, 64, 44)], G, 12))
    out.append(highlight(112, 56, 22, 10, -30, 0.35))
    for x, y in ((100, 100), (150, 70), (196, 104), (130, 138), (176, 146), (92, 150), (210, 62)):
        out.append(apple(x, y, 13))
    out.append(basket(310, 262))
    out.append(apple(262, 256, 12))
    return svg(TW, TH, out, defs)

def thumb_foodvan():
    defs = []
    out = [sky(defs)]
    out.append(band(226, GREY_D, wave=0))
    for x in range(20, TW, 70):
        out.append(rect(x, 262, 36, 8, 4, fill=W, stroke=None))
    # van body
    out.append(rect(60, 96, 230, 136, 20, fill=Y, stroke=O, sw=7))
    out.append(path("M290,132 L330,132 C346,132 354,150 356,170 L358,232 L290,232 Z", fill=Y_D, stroke=O, sw=7))
    out.append(path("M298,142 L328,142 C338,142 342,156 344,172 L298,172 Z", fill=SKY_L, stroke=O, sw=5))
    out.append(rect(84, 124, 176, 66, 10, fill=O, stroke=O, sw=6))
    out.append(rect(92, 132, 160, 50, 6, fill=CREAM, stroke=None))
    # awning stripes
    for i in range(6):
        out.append(path(f"M{78 + i * 32},100 L{110 + i * 32},100 L{110 + i * 32},118 Q{94 + i * 32},132 {78 + i * 32},118 Z",
                        fill=R if i % 2 == 0 else W, stroke=O, sw=4))
    # a burger on the roof sign
    out.append(rect(130, 44, 96, 52, 14, fill=W, stroke=O, sw=6))
    out.append(path("M152,66 Q178,44 204,66 Z", fill=OR, stroke=O, sw=4))
    out.append(rect(150, 66, 56, 8, 4, fill=G, stroke=O, sw=3))
    out.append(rect(150, 74, 56, 8, 4, fill=WOOD_D, stroke=O, sw=3))
    out.append(path("M152,82 L204,82 Q204,90 196,90 L160,90 Q152,90 152,82 Z", fill=OR, stroke=O, sw=4))
    # wheels
    for x in (110, 300):
        out.append(circle(x, 234, 24, fill=O, stroke=O, sw=4))
        out.append(circle(x, 234, 10, fill=GREY, stroke=None))
    # coins in front
    for x, y in ((36, 270), (62, 280), (364, 276)):
        out.append(circle(x, y, 15, fill=Y, stroke=O, sw=5))
        out.append(circle(x, y, 7, fill="none", stroke=Y_D, sw=3))
    return svg(TW, TH, out, defs)

def platform(x, y, w):
    return "\n".join([rect(x, y, w, 34, 10, fill=WOOD, stroke=O, sw=5),
                      rect(x - 2, y - 4, w + 4, 16, 8, fill=G, stroke=O, sw=5)])

def thumb_applejump():
    defs = []
    out = [sky(defs)]
    out.append(band(254, G, wave=6))
    out.append(platform(30, 196, 110))
    out.append(platform(170, 136, 96))
    out.append(platform(292, 188, 84))
    # door on the right platform
    out.append(rect(318, 112, 40, 76, 16, fill=P, stroke=O, sw=5))
    out.append(circle(348, 152, 4, fill=Y, stroke=None))
    for x, y in ((84, 150), (200, 92), (236, 96), (150, 70)):
        out.append(apple(x, y, 12))
    out.append(embed(svg(200, 260, [kid_cheer(SKIN, "short", HAIR, B, B_D, R)]), "translate(96 92) rotate(-8) scale(0.42)", defs))
    out.append(path("M108,214 Q126,178 140,170", fill="none", stroke=W, sw=5, stroke_dasharray="6 8"))
    return svg(TW, TH, out, defs)

def panel_frame():
    # 440x340; opening inset 28, the thumbnail goes inset 20 so its edge hides under the frame
    def rr(x, y, w, h, r):
        return (f"M{x+r},{y} L{x+w-r},{y} Q{x+w},{y} {x+w},{y+r} L{x+w},{y+h-r} Q{x+w},{y+h} {x+w-r},{y+h} "
                f"L{x+r},{y+h} Q{x},{y+h} {x},{y+h-r} L{x},{y+r} Q{x},{y} {x+r},{y} Z")
    defs = [lin("fr", [(0, Y_L), (1, OR)])]
    return svg(440, 340, [
        path(rr(6, 6, 428, 328, 40) + " " + rr(28, 28, 384, 284, 24), fill="url(#fr)", stroke=O, sw=8, fill_rule="evenodd"),
        rect(40, 12, 200, 8, 4, fill=W, stroke=None, fill_opacity=0.6),
        circle(17, 17, 3, fill=W, stroke=None), circle(423, 323, 3, fill=O, stroke=None, fill_opacity=0.2),
    ], defs)

def title_plate():
    defs = [lin("tp", [(0, WOOD_L), (1, WOOD)])]
    return svg(600, 140, [
        rect(8, 10, 584, 120, 40, fill="url(#tp)", stroke=O, sw=8),
        rect(22, 22, 556, 96, 30, fill="none", stroke=WOOD_D, sw=4, stroke_dasharray="14 10"),
        rect(50, 22, 240, 12, 6, fill=W, stroke=None, fill_opacity=0.45),
    ], defs)

def background():
    W_, H_ = 1780, 1000
    defs = [lin("cb", [(0, "#7fd0ff"), (1, "#e8f7ff")]), lin("cg", [(0, G), (1, G_D)])]
    out = [rect(0, 0, W_, H_, 0, fill="url(#cb)", stroke=None)]
    for x, y, r in ((200, 300, 120), (1580, 260, 150), (900, 180, 90), (420, 620, 80), (1380, 640, 100)):
        out.append(circle(x, y, r, fill=W, stroke=None, fill_opacity=0.22))
    # bunting along the top
    for k, (y0, sag) in enumerate(((40, 70), (30, 60))):
        xs = (0, 890) if k == 0 else (890, 1780)
        x0, x1 = xs
        out.append(path(f"M{x0},{y0} Q{(x0+x1)/2},{y0+sag*2} {x1},{y0}", fill="none", stroke=O, sw=5))
        n = 9
        for i in range(n):
            t = (i + 0.5) / n
            x = x0 + (x1 - x0) * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
            c = [R, Y, B, G, P][(i + k * 2) % 5]
            out.append(polygon([(x - 30, y - 2), (x + 30, y - 2), (x, y + 58)], fill=c, stroke=O, sw=5))
    out.append(path("M-10,860 C300,800 600,830 890,850 C1200,820 1500,800 1790,840 L1790,1010 L-10,1010 Z",
                    fill="url(#cg)", stroke=O, sw=6, stroke_opacity=0.6))
    for i, x in enumerate(range(80, W_, 160)):
        out.append(menu.flower(x, 900 + (i % 2) * 40, 1.0, [R, W, PK, B_L, Y_L][i % 5]))
    return svg(W_, H_, out, defs)

def build():
    write("carousel/background.svg", background())
    write("carousel/panel_frame.svg", panel_frame())
    write("carousel/title_plate.svg", title_plate())
    write("carousel/thumb_archery.svg", thumb_archery())
    write("carousel/thumb_trains.svg", thumb_trains())
    write("carousel/thumb_apples.svg", thumb_apples())
    write("carousel/thumb_foodvan.svg", thumb_foodvan())
    write("carousel/thumb_applejump.svg", thumb_applejump())
