from common import *
from characters import limb
from widgets import sparkle_d

# The ice-cream shop: a pink parlour with a striped awning and a counter of four ice
# creams, and beside it the money screen with the polar-bear seller behind his counter, a
# tray of money on the wall and the child's open hand. Money is the food van's (the same
# coins and notes everywhere in the game).

SW = 6  # outline of the characters and props at their shown size

MINT, MINT_L, MINT_D = "#9be8c8", "#d4f7e8", "#5cc79b"
CHOC, CHOC_L, CHOC_D = "#a8683a", "#d9955a", "#7a4526"
CONE, CONE_L, CONE_D = "#f2c27b", "#fbe2b0", "#d9955a"

# ---- shared bits ---------------------------------------------------------------
def wallpaper(out, w, h):
    out.append(rect(0, 0, w, h, 0, fill="#ffe3ec", stroke=None))
    for x in range(0, w, 90):
        out.append(rect(x, 0, 40, h, 0, fill=W, stroke=None, fill_opacity=0.5))
    colours = [R_L, Y_L, B_L, G_L, P_L]
    k = 0
    for row, y in enumerate(range(230, 660, 95)):
        for x in range(65 + (45 if row % 2 else 0), w, 180):
            c = colours[k % len(colours)]
            k += 1
            if k % 3 == 0:
                out.append(path(sparkle_d(x, y, 13), fill=c, stroke=None, fill_opacity=0.9))
            else:
                out.append(circle(x, y, 8, fill=c, stroke=None, fill_opacity=0.9))

def awning(out, w, top=0, depth=150):
    """Coral and cream stripes with a scalloped hem."""
    n = 12
    sw_ = w / n
    for i in range(n):
        x = i * sw_
        fill = R if i % 2 == 0 else CREAM
        out.append(rect(x, top, sw_ + 1, depth - 30, 0, fill=fill, stroke=None))
    # scallops hang below the stripes
    for i in range(n):
        x = i * sw_
        fill = R if i % 2 == 0 else CREAM
        out.append(path(f"M{fmt(x)},{top + depth - 32} L{fmt(x + sw_)},{top + depth - 32} "
                        f"Q{fmt(x + sw_)},{top + depth + 12} {fmt(x + sw_ / 2)},{top + depth + 12} "
                        f"Q{fmt(x)},{top + depth + 12} {fmt(x)},{top + depth - 32} Z", fill=fill, stroke=O, sw=6))
    out.append(rect(-10, top + depth - 40, w + 20, 16, 8, fill=R_D, stroke=O, sw=6))
    out.append(rect(-10, top - 10, w + 20, 34, 0, fill=R_D, stroke=O, sw=6))

def scoop_path(cx, cy, r):
    """A scoop whose lower edge drips a little."""
    d = (f"M{fmt(cx - r)},{fmt(cy + r * 0.35)} "
         f"C{fmt(cx - r * 1.05)},{fmt(cy - r * 0.9)} {fmt(cx + r * 1.05)},{fmt(cy - r * 0.9)} {fmt(cx + r)},{fmt(cy + r * 0.35)} "
         f"Q{fmt(cx + r * 0.85)},{fmt(cy + r * 0.75)} {fmt(cx + r * 0.55)},{fmt(cy + r * 0.55)} "
         f"Q{fmt(cx + r * 0.4)},{fmt(cy + r * 0.95)} {fmt(cx + r * 0.15)},{fmt(cy + r * 0.6)} "
         f"Q{fmt(cx - r * 0.1)},{fmt(cy + r * 0.8)} {fmt(cx - r * 0.35)},{fmt(cy + r * 0.58)} "
         f"Q{fmt(cx - r * 0.7)},{fmt(cy + r * 0.85)} {fmt(cx - r)},{fmt(cy + r * 0.35)} Z")
    return d

def scoop(cx, cy, r, fill, light, gid, defs, mood="smile"):
    defs.append(rad(gid, [(0, light), (0.75, fill), (1, fill)], 0.38, 0.3, 0.75))
    out = [path(scoop_path(cx, cy, r), fill=f"url(#{gid})", stroke=O, sw=SW),
           highlight(cx - r * 0.42, cy - r * 0.42, r * 0.24, r * 0.12, -35, 0.65)]
    out.append(scoop_face(cx, cy + r * 0.05, r, mood))
    return out

def scoop_face(cx, cy, r, mood="smile"):
    ex, er = r * 0.3, r * 0.1
    out = []
    if mood == "happy":
        out.append(smile(cx - ex, cy, er * 2.6, -er * 1.6, SW * 0.8))
        out.append(smile(cx + ex, cy, er * 2.6, -er * 1.6, SW * 0.8))
    else:
        out.append(eye(cx - ex, cy, er))
        out.append(eye(cx + ex, cy, er))
    out.append(ellipse(cx - ex * 1.5, cy + r * 0.22, r * 0.13, r * 0.08, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(ellipse(cx + ex * 1.5, cy + r * 0.22, r * 0.13, r * 0.08, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(open_smile(cx, cy + r * 0.2, r * 0.34, r * 0.12, SW * 0.7))
    return "\n".join(out)

def sprinkles(cx, cy, r, seed):
    cols = [Y, B, G, P, W, OR]
    out = []
    for i in range(7):
        a = math.radians(seed * 37 + i * 51)
        d = r * (0.35 + 0.45 * ((i * 7 + seed) % 5) / 5)
        x, y = cx + d * math.cos(a), cy - abs(d * math.sin(a)) * 0.8 - r * 0.15
        rot = (i * 61 + seed * 13) % 180
        out.append(rect(x - 7, y - 2.5, 14, 5, 2.5, fill=cols[(i + seed) % len(cols)], stroke=None,
                        transform=f"rotate({rot} {fmt(x)} {fmt(y)})"))
    return out

def cone(cx, top, bottom, half, defs):
    defs.append(lin("cone", [(0, CONE_L), (1, CONE)], 0, 0, 1, 1))
    out = [path(f"M{fmt(cx - half)},{top} L{fmt(cx + half)},{top} L{cx + 5},{bottom - 4} Q{cx},{bottom + 2} {cx - 5},{bottom - 4} Z",
                fill="url(#cone)", stroke=O, sw=SW)]
    # waffle lines, kept inside the cone
    for k in range(1, 5):
        t = k / 5
        y = top + (bottom - top) * t
        hw = half * (1 - t)
        out.append(line(cx - hw + 4, y - 6, cx + hw - 4, y + 6 - 12 * t, stroke=CONE_D, sw=4))
    for s in (-1, 1):
        for k in range(1, 3):
            x0 = cx + s * half * k / 3
            out.append(line(x0, top + 6, cx + s * 3, bottom - 20, stroke=CONE_D, sw=4))
    return out

# ---- the four ice creams, 220x300; each stands on the bottom edge, centred ----------
def icecream_strawberry():
    defs = []
    out = cone(110, 160, 296, 62, defs)
    out += scoop(110, 122, 74, PK, "#ffd0dc", "s1", defs)
    out += sprinkles(110, 122, 74, 1)
    # a strawberry on top
    out.append(path("M110,30 C90,30 84,50 96,62 C102,70 118,70 124,62 C136,50 130,30 110,30 Z", fill=R, stroke=O, sw=5))
    out.append(path("M98,32 L110,20 L122,32 Z", fill=G, stroke=O, sw=4))
    for x, y in ((104, 44), (116, 46), (110, 56)):
        out.append(ellipse(x, y, 2.5, 3.5, fill=Y_L, stroke=None))
    return svg(220, 300, out, defs)

def icecream_double():
    defs = []
    out = cone(110, 190, 296, 56, defs)
    out += [path(scoop_path(110, 158, 66), fill=CHOC, stroke=O, sw=SW),
            highlight(84, 130, 14, 7, -35, 0.45)]
    out.append(scoop_face(110, 166, 60, "smile"))
    out += scoop(110, 84, 60, MINT, MINT_L, "s2", defs, "happy")
    # chocolate chips on the mint
    for x, y in ((80, 70), (134, 64), (120, 96), (92, 102)):
        out.append(ellipse(x, y, 5, 3.5, fill=CHOC_D, stroke=None))
    out.append(circle(110, 22, 13, fill=R, stroke=O, sw=5))
    out.append(path("M110,10 Q114,0 124,-2", fill="none", stroke=O, sw=4))
    out.append(highlight(105, 18, 4, 2.5, -35, 0.8))
    return svg(220, 300, out, defs)

def icecream_lolly():
    defs = [lin("lolly", [(0, R), (0.34, R), (0.34, OR), (0.67, OR), (0.67, Y), (1, Y)], 0, 0, 0, 1)]
    out = [rect(96, 210, 28, 88, 12, fill=WOOD_L, stroke=O, sw=SW),
           line(104, 222, 104, 284, stroke=WOOD, sw=4)]
    body = "M50,70 C50,24 170,24 170,70 L170,200 C170,222 154,230 110,230 C66,230 50,222 50,200 Z"
    out.append(path(body, fill="url(#lolly)", stroke=O, sw=SW))
    out.append(rect(64, 44, 16, 150, 8, fill=W, stroke=None, fill_opacity=0.45))
    out.append(scoop_face(110, 130, 62, "happy"))
    return svg(220, 300, out, defs)

def icecream_sundae():
    defs = [lin("glass", [(0, SKY_L), (1, "#b9e4ff")], 0, 0, 1, 0)]
    out = [path("M70,290 L150,290 Q150,272 122,268 L122,236 L98,236 L98,268 Q70,272 70,290 Z",
                fill="url(#glass)", stroke=O, sw=SW)]
    out.append(path("M28,150 L192,150 Q186,236 110,240 Q34,236 28,150 Z", fill="url(#glass)", stroke=O, sw=SW))
    # layers seen through the glass
    out.append(path("M42,170 L178,170 Q170,224 110,228 Q50,224 42,170 Z", fill=PK, stroke=None, fill_opacity=0.8))
    out.append(path("M50,196 L170,196 Q160,224 110,228 Q60,224 50,196 Z", fill=CHOC_L, stroke=None, fill_opacity=0.9))
    out.append(rect(44, 156, 18, 60, 9, fill=W, stroke=None, fill_opacity=0.5))
    out += scoop(78, 132, 46, Y_L, CREAM, "s3", defs)
    out += [path(scoop_path(146, 132, 44), fill=PK, stroke=O, sw=SW)]
    out += scoop(112, 96, 52, CREAM, W, "s4", defs, "happy")
    # a wafer and the cherry
    out.append(rect(150, 44, 22, 78, 6, fill=CONE, stroke=O, sw=5, transform="rotate(18 161 83)"))
    out.append(line(156, 60, 148, 108, stroke=CONE_D, sw=3))
    out.append(circle(112, 36, 15, fill=R, stroke=O, sw=5))
    out.append(path("M112,22 Q116,8 130,6", fill="none", stroke=O, sw=4))
    out.append(highlight(106, 31, 5, 3, -35, 0.8))
    return svg(220, 300, out, defs)

# ---- shop backdrop: 1780x1000, world (0,0) at (890,500), 100 units a world unit ----
# The counter's ledge tops at y 640 (world -1.4) on both screens, so the two counters meet
# during the glide; the holders stand at the ice creams' x.
LEDGE = 640
HOLDER_X = (320, 700, 1080, 1460)

def sign_cone(x, y, s):
    out = [path(f"M{fmt(x - 34 * s)},{fmt(y)} L{fmt(x + 34 * s)},{fmt(y)} L{fmt(x)},{fmt(y + 90 * s)} Z", fill=CONE, stroke=O, sw=6),
           path(scoop_path(x, y - 16 * s, 44 * s), fill=PK, stroke=O, sw=6),
           circle(x, y - 58 * s, 10 * s, fill=R, stroke=O, sw=5)]
    return out

def counter_front(out, x0, x1, top):
    """The marble ledge and the mint front with a wafer band and polka dots."""
    out.append(rect(x0, top + 25, x1 - x0, 1000 - top, 0, fill="url(#front)", stroke=O, sw=8))
    for row, y in enumerate(range(top + 205, top + 420, 70)):
        for x in range(x0 + 50 + (60 if row % 2 else 0), x1 - 20, 120):
            out.append(circle(x, y, 12, fill=W, stroke=None, fill_opacity=0.45))
    out.append(rect(x0, top + 165, x1 - x0, 24, 0, fill=CONE, stroke=O, sw=6))
    for x in range(int(x0), int(x1), 40):
        out.append(line(x, top + 167, x + 20, top + 187, stroke=CONE_D, sw=3))
    out.append(rect(x0, top, x1 - x0, 36, 14, fill="url(#ledge)", stroke=O, sw=8))

COUNTER_DEFS = [lambda: lin("ledge", [(0, W), (1, GREY_L)]), lambda: lin("front", [(0, MINT), (1, MINT_D)])]

def shop_background():
    W_, H_ = 1780, 1000
    defs = [lin("sky", [(0, "#7fd0ff"), (1, SKY_L)])] + [d() for d in COUNTER_DEFS]
    out = []
    wallpaper(out, W_, H_)
    # the window onto the street, with its frame and sill
    out.append(rect(560, 190, 660, 330, 30, fill="url(#sky)", stroke=O, sw=8))
    out.append(path("M570,490 C680,440 790,460 890,475 C1000,450 1110,450 1210,480 L1210,512 L570,512 Z",
                    fill=G_L, stroke=None))
    out.append(line(890, 194, 890, 516, stroke=O, sw=8))
    out.append(rect(540, 510, 700, 26, 10, fill=WOOD_L, stroke=O, sw=6))
    out += sign_cone(110, 280, 1.0)
    out += sign_cone(1670, 280, 1.0)
    awning(out, W_)
    counter_front(out, -10, W_ + 10, LEDGE)
    for x in HOLDER_X:
        out.append(path(f"M{x - 46},{LEDGE - 26} L{x + 46},{LEDGE - 26} L{x + 34},{LEDGE + 6} L{x - 34},{LEDGE + 6} Z",
                        fill=GREY, stroke=O, sw=6))
        out.append(rect(x - 52, LEDGE - 34, 104, 14, 7, fill=GREY_L, stroke=O, sw=5))
        out.append(line(x, LEDGE + 34, x, LEDGE + 62, stroke=O, sw=5))
    return svg(W_, H_, out, defs)

# ---- money backdrop: the same parlour with a chequered floor where the child stands ----
def money_background():
    W_, H_ = 1780, 1000
    defs = [lin("floor", [(0, WOOD_L), (1, WOOD)])]
    out = []
    wallpaper(out, W_, H_)
    awning(out, W_)
    out.append(rect(0, 820, W_, 180, 0, fill="url(#floor)", stroke=O, sw=6))
    for x in range(0, W_, 90):
        out.append(line(x, 822, x - 40, 1000, stroke=WOOD_D, sw=3, stroke_opacity=0.6))
    return svg(W_, H_, out, defs)

def seller_counter():
    """The counter in front of the seller: 760x380, its ledge along the top (y 0)."""
    defs = [d() for d in COUNTER_DEFS]
    out = []
    counter_front(out, 0, 752, 4)
    return svg(760, 380, out, defs)

# ---- the seller: a polar bear in a paper hat and a striped apron, 320x420. His counter
# hides everything below y 340; his paws rest on it.
def bear_head(cx, cy, mood):
    out = [circle(cx - 62, cy - 58, 26, fill=W, stroke=O, sw=SW), circle(cx - 62, cy - 58, 13, fill=PK, stroke=None),
           circle(cx + 62, cy - 58, 26, fill=W, stroke=O, sw=SW), circle(cx + 62, cy - 58, 13, fill=PK, stroke=None),
           ellipse(cx, cy, 88, 80, fill=W, stroke=O, sw=SW)]
    # paper hat
    out.append(path(f"M{cx - 70},{cy - 52} L{cx + 70},{cy - 52} L{cx + 52},{cy - 104} L{cx - 52},{cy - 104} Z",
                    fill=W, stroke=O, sw=SW))
    out.append(rect(cx - 74, cy - 64, 148, 20, 8, fill=R, stroke=O, sw=5))
    out.append(circle(cx, cy - 84, 11, fill=R, stroke=O, sw=4))
    # muzzle
    out.append(ellipse(cx, cy + 30, 40, 30, fill=CREAM, stroke=O, sw=5))
    out.append(ellipse(cx, cy + 16, 14, 10, fill=O, stroke=None))
    ex, ey = 36, cy - 8
    if mood == "happy":
        out.append(smile(cx - ex, ey + 4, 26, -14, 6))
        out.append(smile(cx + ex, ey + 4, 26, -14, 6))
        out.append(open_smile(cx, cy + 36, 40, 16, 5))
    elif mood == "think":
        out.append(eye(cx - ex, ey, 9, (4, -3)))
        out.append(eye(cx + ex, ey, 9, (4, -3)))
        out.append(line(cx - ex - 14, ey - 18, cx - ex + 10, ey - 27, stroke=O, sw=6))
        out.append(line(cx + ex - 10, ey - 27, cx + ex + 14, ey - 18, stroke=O, sw=6))
        out.append(ellipse(cx + 4, cy + 44, 9, 7, fill="#d94a63", stroke=O, sw=4))
    else:
        out.append(eye(cx - ex, ey, 9))
        out.append(eye(cx + ex, ey, 9))
        out.append(smile(cx, cy + 36, 32, 12, 5))
    out.append(ellipse(cx - 58, cy + 22, 14, 8, fill=CHEEK, stroke=None, fill_opacity=0.8))
    out.append(ellipse(cx + 58, cy + 22, 14, 8, fill=CHEEK, stroke=None, fill_opacity=0.8))
    return out

def seller(mood="idle"):
    out = []
    body = "M70,200 C60,250 52,320 54,420 L266,420 C268,320 260,250 250,200 Z"
    out.append(path(body, fill=W, stroke=O, sw=SW))
    # striped apron with a pocket
    apron = "M98,236 L222,236 L232,420 L88,420 Z"
    out.append(path(apron, fill=SKY_L, stroke=O, sw=5))
    for x in (122, 160, 198):
        out.append(line(x, 238, x + (x - 160) * 0.1, 418, stroke=B_L, sw=10))
    out.append(path(apron, fill="none", stroke=O, sw=5))
    out.append(path("M98,236 Q160,212 222,236", fill="none", stroke=O, sw=5))
    out.append(rect(128, 290, 64, 40, 10, fill=R_L, stroke=O, sw=5))
    out += bear_head(160, 130, mood)
    # paws resting on the counter
    for x in (72, 248):
        out.append(ellipse(x, 330, 34, 24, fill=W, stroke=O, sw=SW))
        for k in (-12, 0, 12):
            out.append(line(x + k, 322, x + k, 336, stroke=GREY, sw=4))
    if mood == "happy":
        out.append(path(sparkle_d(28, 70, 20), fill=Y, stroke=O, sw=4))
        out.append(path(sparkle_d(292, 56, 16), fill=Y, stroke=O, sw=4))
    if mood == "think":
        # a little question mark bubble above his head
        out.append(circle(282, 150, 34, fill=W, stroke=O, sw=5))
        out.append(path("M268,140 Q270,120 284,120 Q300,120 298,138 Q296,150 284,154 L284,164", fill="none", stroke=P, sw=9))
        out.append(circle(284, 178, 5.5, fill=P, stroke=None))
    return svg(320, 420, out)

# ---- the child's two hands cupped together to take the money, sleeves at the bottom:
# 340x260. The money lands at (170, 100), in the hollow where the palms meet.
def hand():
    defs = [lin("sleeve", [(0, B_L), (1, B)])]
    out = []
    for x0 in (70, 178):
        out.append(path(f"M{x0},196 L{x0 + 92},196 L{x0 + 100},262 L{x0 - 8},262 Z", fill="url(#sleeve)", stroke=O, sw=SW))
        out.append(line(x0 + 46, 204, x0 + 46, 258, stroke=W, sw=8, stroke_opacity=0.6))
        out.append(rect(x0 - 6, 184, 104, 24, 11, fill=B_D, stroke=O, sw=SW))
    # fingertips peeking over the rim, four a hand
    for x in (44, 80, 116, 150, 190, 224, 260, 296):
        out.append(circle(x, 64, 19, fill=SKIN, stroke=O, sw=SW))
    bowl = "M22,62 L318,62 C322,140 276,192 170,194 C64,192 18,140 22,62 Z"
    out.append(path(bowl, fill=SKIN, stroke=O, sw=SW))
    out.append(ellipse(170, 92, 128, 26, fill=SKIN_D, stroke=None, fill_opacity=0.45))
    out.append(path("M170,70 Q176,130 170,188", fill="none", stroke=SKIN_D, sw=5))
    for x, s_ in ((96, 1), (244, -1)):
        out.append(path(f"M{x - 40 * s_},{132} Q{x},{150} {x + 40 * s_},{130}", fill="none", stroke=SKIN_D, sw=4))
    # the thumbs along the outer sides
    out.append(ellipse(20, 96, 16, 34, fill=SKIN, stroke=O, sw=SW, transform="rotate(-14 20 96)"))
    out.append(ellipse(320, 96, 16, 34, fill=SKIN, stroke=O, sw=SW, transform="rotate(14 320 96)"))
    out.append(highlight(70, 116, 22, 9, 30, 0.4))
    return svg(340, 260, out, defs)

# ---- the money tray on the wall: 470x400, places for the four pieces ---------------
# Coins at (125,105), (345,105), (125,295); the note at (345,295).
def money_tray():
    defs = [lin("tray", [(0, WOOD_L), (1, WOOD)])]
    out = [rect(8, 8, 454, 384, 40, fill="url(#tray)", stroke=O, sw=8),
           rect(26, 26, 418, 348, 28, fill="none", stroke=WOOD_D, sw=4, stroke_dasharray="14 10")]
    for x, y in ((125, 105), (345, 105), (125, 295)):
        out.append(circle(x, y, 78, fill=WOOD_D, stroke=O, sw=5, fill_opacity=0.55))
        out.append(circle(x, y, 56, fill="none", stroke=WOOD_L, sw=4, stroke_dasharray="10 9"))
    out.append(rect(235, 232, 220, 126, 18, fill=WOOD_D, stroke=O, sw=5, fill_opacity=0.55))
    out.append(rect(255, 250, 180, 90, 12, fill="none", stroke=WOOD_L, sw=4, stroke_dasharray="10 9"))
    out.append(rect(44, 16, 180, 10, 5, fill=W, stroke=None, fill_opacity=0.35))
    return svg(470, 400, out, defs)

# ---- the price tag: 170x100, the digits sit in its cream middle ---------------------
def price_tag():
    return svg(170, 100, [
        rect(6, 8, 158, 86, 22, fill=Y, stroke=O, sw=6),
        rect(18, 18, 134, 66, 14, fill=CREAM, stroke=None),
        circle(85, 8, 9, fill=W, stroke=O, sw=5),
        rect(24, 22, 50, 8, 4, fill=W, stroke=None, fill_opacity=0.8),
    ])

# ---- the seller's speech bubble: 620x220, the tail at the bottom left ----------------
def bubble():
    body = "M60,8 L580,8 C600,8 612,20 612,40 L612,160 C612,180 600,192 580,192 L110,192 L36,216 L70,188 C50,182 30,176 30,160 L30,40 C30,20 42,8 60,8 Z"
    return svg(620, 220, [path(body, fill=W, stroke=O, sw=7),
                          rect(60, 22, 200, 12, 6, fill=SKY_L, stroke=None)])

# ---- the buy button's icon: a cone and a coin, 200x200 ------------------------------
def icon_buy():
    defs = []
    out = cone(86, 96, 186, 40, defs)
    out.append(path(scoop_path(86, 72, 50), fill=PK, stroke=O, sw=8))
    out.append(circle(86, 26, 11, fill=R, stroke=O, sw=6))
    out.append(circle(148, 140, 38, fill=Y_D, stroke=O, sw=8))
    out.append(circle(148, 138, 27, fill=Y, stroke=None))
    out.append(path("M140,124 L152,118 L152,156", fill="none", stroke=W, sw=9))
    return svg(200, 200, out, defs)

# ---- the pointing hand: 120x120, coming from above right, the fingertip at (16,106) ---
def hint_hand():
    d = ("M22,20 C30,12 40,16 44,26 L62,58 C66,50 78,50 82,58 C86,52 98,52 100,62 C106,58 116,62 114,74 "
         "L108,96 C102,110 90,116 76,116 L66,116 C52,116 44,108 38,96 L26,72 C22,64 30,58 38,62 L44,70 L18,32 "
         "C14,26 16,22 22,20 Z")
    return svg(120, 120, [g([
        path(d, fill=W, stroke=O, sw=7),
        path("M62,58 L70,74 M82,58 L88,74 M100,62 L102,76", fill="none", stroke=O, sw=4),
        rect(62, 106, 48, 12, 6, fill=PK, stroke=O, sw=4, transform="rotate(20 86 112)"),
    ], "translate(0 120) scale(1 -1)")])

def build():
    write("icecream/icecream_strawberry.svg", icecream_strawberry())
    write("icecream/icecream_double.svg", icecream_double())
    write("icecream/icecream_lolly.svg", icecream_lolly())
    write("icecream/icecream_sundae.svg", icecream_sundae())
    write("icecream/shop_background.svg", shop_background())
    write("icecream/money_background.svg", money_background())
    write("icecream/seller_counter.svg", seller_counter())
    write("icecream/seller.svg", seller("idle"))
    write("icecream/seller_happy.svg", seller("happy"))
    write("icecream/seller_think.svg", seller("think"))
    write("icecream/hand.svg", hand())
    write("icecream/money_tray.svg", money_tray())
    write("icecream/price_tag.svg", price_tag())
    write("icecream/bubble.svg", bubble())
    write("icecream/icon_buy.svg", icon_buy())
    write("icecream/hint_hand.svg", hint_hand())
