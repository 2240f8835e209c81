from common import *

DIGIT_PATHS = {
    0: "M35,16 C15,16 14,40 14,50 C14,60 15,84 35,84 C55,84 56,60 56,50 C56,40 55,16 35,16 Z",
    1: "M21,29 L37,16 L37,84 M22,84 L52,84",
    2: "M17,30 C18,10 53,9 53,31 C53,48 30,61 17,84 L54,84",
    3: "M18,25 C25,11 52,12 52,31 C52,43 43,48 32,49 C45,49 54,56 54,67 C54,90 24,91 16,77",
    4: "M44,84 L44,16 L15,62 L56,62",
    5: "M52,16 L23,16 L19,45 C30,38 54,40 54,62 C54,88 24,90 16,76",
    6: "M50,20 C41,12 17,13 16,46 C15,74 25,84 36,84 C48,84 55,75 55,64 C55,52 47,45 36,45 C25,45 16,52 16,60",
    7: "M16,16 L54,16 C43,34 34,56 30,84",
    8: ("M35,49 C23,49 19,41 19,33 C19,23 26,16 35,16 C44,16 51,23 51,33 C51,41 47,49 35,49 Z "
        "M35,49 C48,49 54,57 54,66 C54,77 46,84 35,84 C24,84 16,77 16,66 C16,57 22,49 35,49 Z"),
    9: "M20,80 C29,88 53,87 54,54 C55,26 45,16 34,16 C22,16 15,25 15,36 C15,48 23,55 34,55 C45,55 54,48 54,40",
}

def digit(n):
    d = DIGIT_PATHS[n]
    body = [
        path(d, fill="none", stroke=O, sw=25),
        path(d, fill="none", stroke="url(#dg)", sw=15),
        path(d, fill="none", stroke=W, sw=4.5, stroke_opacity=0.6, transform="translate(-2.2 -2.6)"),
    ]
    defs = [lin("dg", [(0, Y_L), (0.55, Y), (1, OR)], 0, 10, 0, 90, user=True)]
    return svg(70, 100, body, defs)

# ---- buttons ---------------------------------------------------------------
BUTTON_COLOURS = {
    "": (Y_L, Y, Y_D),
    "_blue": (B_L, B, B_D),
    "_green": (G_L, G, G_D),
    "_red": (R_L, R, R_D),
    "_purple": (P_L, P, P_D),
}

def button_round(light, mid, dark):
    defs = [rad("face", [(0, light), (1, mid)], 0.38, 0.3, 0.75)]
    body = [
        circle(100, 100, 90, fill=dark, stroke=O, sw=8),
        circle(100, 93, 79, fill="url(#face)", stroke=None),
        highlight(70, 58, 30, 15, -35, 0.6),
        circle(128, 42, 5.5, fill=W, stroke=None, fill_opacity=0.6),
    ]
    return svg(200, 200, body, defs)

def button_wide(light, mid, dark):
    defs = [lin("face", [(0, light), (1, mid)])]
    body = [
        rect(6, 6, 388, 128, 64, fill=dark, stroke=O, sw=8),
        rect(14, 12, 372, 106, 53, fill="url(#face)", stroke=None),
        rect(44, 22, 220, 20, 10, fill=W, stroke=None, fill_opacity=0.55),
        circle(290, 32, 7, fill=W, stroke=None, fill_opacity=0.55),
    ]
    return svg(400, 140, body, defs)

# ---- icons: white glyphs with the dark outline, drawn to sit on button_round
IW = 11  # icon outline width

def icon(body, defs=()):
    return svg(200, 200, body, defs)

def arrow_shape(flip=False):
    p = [(38, 100), (96, 44), (96, 74), (160, 74), (160, 126), (96, 126), (96, 156)]
    if flip:
        p = [(200 - x, y) for x, y in p]
    return polygon(p, fill=W, stroke=O, sw=IW)

def icon_play():
    return icon([polygon([(72, 50), (154, 100), (72, 150)], fill=W, stroke=O, sw=IW * 1.6),
                 polygon([(72, 50), (154, 100), (72, 150)], fill=W, stroke=W, sw=IW * 0.4)])

def arc_pts(cx, cy, r, a0, a1, n=40):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]

def arc_d(cx, cy, r, a0, a1):
    p = arc_pts(cx, cy, r, a0, a1, 48)
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in p)

def icon_restart():
    d = arc_d(100, 104, 50, -60, 215)
    # arrow head at the end of the arc (start angle -60), pointing clockwise-forward
    a = math.radians(-60)
    ex, ey = 100 + 50 * math.cos(a), 104 + 50 * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)       # tangent for increasing angle
    tx, ty = -tx, -ty                          # head points backwards along the arc start
    nx, ny = math.cos(a), math.sin(a)
    head = [(ex + tx * 34, ey + ty * 34), (ex + nx * 30, ey + ny * 30), (ex - nx * 30, ey - ny * 30)]
    return icon([
        path(d, fill="none", stroke=O, sw=42),
        polygon(head, fill=O, stroke=O, sw=IW * 2),
        path(d, fill="none", stroke=W, sw=20),
        polygon(head, fill=W, stroke=W, sw=1),
    ])

def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts_ = []
    for i in range(teeth):
        base = i * 360 / teeth
        for da, r in ((-13, r_in), (-8, r_out), (8, r_out), (13, r_in)):
            a = math.radians(base + da)
            pts_.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts_) + " Z "
    d += (f"M{fmt(cx + hole)},{fmt(cy)} A{hole},{hole} 0 1 0 {fmt(cx - hole)},{fmt(cy)} "
          f"A{hole},{hole} 0 1 0 {fmt(cx + hole)},{fmt(cy)} Z")
    return d

def icon_settings():
    return icon([path(gear_path(100, 100, 72, 54, 8, 22), fill=W, stroke=O, sw=IW, fill_rule="evenodd")])

def note_layers(dim=False):
    fillc = GREY_L if dim else W
    stems = "M82,140 L82,58 L148,44 L148,126"
    beam = "M82,58 L148,44"
    heads = [(66, 142), (132, 128)]
    out = [path(stems, fill="none", stroke=O, sw=14 + 2 * IW)]
    out += [ellipse(x, y, 21 + IW, 15 + IW, fill=O, stroke=None, transform=f"rotate(-20 {x} {y})") for x, y in heads]
    out += [path(beam, fill="none", stroke=O, sw=30 + 2 * IW, stroke_linecap="butt")]
    out += [path(stems, fill="none", stroke=fillc, sw=14), path(beam, fill="none", stroke=fillc, sw=30)]
    out += [ellipse(x, y, 21, 15, fill=fillc, stroke=None, transform=f"rotate(-20 {x} {y})") for x, y in heads]
    return out

def slash():
    return [line(44, 44, 156, 156, stroke=O, sw=20 + 2 * IW), line(44, 44, 156, 156, stroke=R, sw=20)]

def icon_music(on):
    return icon(note_layers(not on) + ([] if on else slash()))

def speaker(dim=False):
    fillc = GREY_L if dim else W
    return polygon([(36, 80), (62, 80), (100, 46), (100, 154), (62, 120), (36, 120)], fill=fillc, stroke=O, sw=IW)

def icon_sound(on):
    out = [speaker(not on)]
    if on:
        for r in (30, 58):
            d = arc_d(104, 100, r, -45, 45)
            out += [path(d, fill="none", stroke=O, sw=12 + 2 * IW), path(d, fill="none", stroke=W, sw=12)]
    else:
        for a, b in (((122, 72), (170, 128)), ((170, 72), (122, 128))):
            out += [line(*a, *b, stroke=O, sw=14 + 2 * IW)]
        for a, b in (((122, 72), (170, 128)), ((170, 72), (122, 128))):
            out += [line(*a, *b, stroke=R, sw=14)]
    return icon(out)

# A wide open smile seen from the front: lips, a row of teeth, the tongue; two sound waves
# beside it. Switched off, the lips close, grey, with the same red cross as the speaker.
LIPS_OPEN = "M14,84 Q68,56 122,84 Q118,150 68,150 Q18,150 14,84 Z"
MOUTH_OPEN = "M29,90 Q68,71 107,90 Q103,135 68,135 Q33,135 29,90 Z"
TEETH = "M31,91 Q68,72 105,91 L104,105 Q68,93 32,105 Z"
LIPS_SHUT = "M14,100 Q68,52 122,100 Q68,150 14,100 Z"

def icon_voice(on):
    if on:
        out = [
            path(LIPS_OPEN, fill=R, stroke=O, sw=IW),
            path(MOUTH_OPEN, fill=O, stroke=O, sw=4),
            ellipse(68, 123, 24, 10, fill=PK, stroke=None),
            path(TEETH, fill=W, stroke=None),
            highlight(42, 76, 12, 5, -20, 0.7),
        ]
        for r in (36, 58):
            d = arc_d(122, 100, r, -42, 42)
            out += [path(d, fill="none", stroke=O, sw=12 + 2 * IW), path(d, fill="none", stroke=W, sw=12)]
        return icon(out)
    out = [
        path(LIPS_SHUT, fill=GREY_L, stroke=O, sw=IW),
        path("M24,100 Q68,114 112,100", fill="none", stroke=O, sw=7),
    ]
    for a, b in (((146, 76), (180, 124)), ((180, 76), (146, 124))):
        out += [line(*a, *b, stroke=O, sw=14 + 2 * IW)]
    for a, b in (((146, 76), (180, 124)), ((180, 76), (146, 124))):
        out += [line(*a, *b, stroke=R, sw=14)]
    return icon(out)

HEART = "M100,160 C60,132 30,108 30,78 C30,56 46,40 66,40 C82,40 94,50 100,62 C106,50 118,40 134,40 C154,40 170,56 170,78 C170,108 140,132 100,160 Z"

def icon_rate():
    return icon([
        path(HEART, fill=R, stroke=O, sw=IW),
        highlight(64, 70, 16, 10, -35, 0.7),
        polygon(star_points(150, 46, 26, 12), fill=Y, stroke=O, sw=7),
    ])

def icon_info():
    return icon([
        circle(100, 52, 17, fill=W, stroke=O, sw=IW),
        path("M78,84 L112,84 L112,146 L124,146 L124,160 L76,160 L76,146 L88,146 L88,98 L78,98 Z",
             fill=W, stroke=O, sw=IW),
    ])

def cross_glyph(fill, width=26, a=52, b=148):
    out = [line(a, a, b, b, stroke=O, sw=width + 2 * IW), line(b, a, a, b, stroke=O, sw=width + 2 * IW),
           line(a, a, b, b, stroke=fill, sw=width), line(b, a, a, b, stroke=fill, sw=width)]
    return out

def icon_close():
    return icon(cross_glyph(W))

def chevron(up):
    p = [(46, 128), (100, 72), (154, 128)] if up else [(46, 72), (100, 128), (154, 72)]
    return icon([polyline(p, stroke=O, sw=36 + 2 * IW), polyline(p, stroke=W, sw=36)])

def icon_shoot():
    out = [circle(100, 100, 70, fill=W, stroke=O, sw=IW),
           circle(100, 100, 50, fill=R, stroke=O, sw=5),
           circle(100, 100, 31, fill=W, stroke=O, sw=5),
           circle(100, 100, 13, fill=R, stroke=O, sw=5)]
    # arrow stuck in the centre, coming from the left
    out += [line(28, 100, 96, 100, stroke=O, sw=10 + 10),
            polygon([(20, 88), (38, 88), (48, 100), (38, 112), (20, 112), (30, 100)], fill=Y, stroke=O, sw=6),
            line(40, 100, 96, 100, stroke=WOOD, sw=10),
            polygon([(88, 88), (106, 100), (88, 112)], fill=GREY, stroke=O, sw=6)]
    return icon(out)

def icon_more():
    return icon([circle(x, 100, 17, fill=W, stroke=O, sw=IW) for x in (52, 100, 148)])

TICK = [(48, 104), (84, 140), (154, 62)]

def icon_tick():
    return icon([polyline(TICK, stroke=O, sw=30 + 2 * IW), polyline(TICK, stroke=G, sw=30),
                 polyline([(54, 104), (84, 132)], stroke=W, sw=6, stroke_opacity=0.6, transform="translate(-2 -5)")])

def icon_cross():
    return icon(cross_glyph(R, width=28, a=56, b=144))

def star(full):
    pts_ = star_points(100, 108, 88, 42)
    if not full:
        return svg(200, 200, [polygon(pts_, fill=GREY, stroke=GREY_D, sw=9, fill_opacity=0.55)])
    defs = [rad("sg", [(0, Y_L), (0.6, Y), (1, OR)], 0.42, 0.35, 0.7)]
    return svg(200, 200, [
        polygon(pts_, fill="url(#sg)", stroke=O, sw=9),
        highlight(70, 84, 16, 9, -35, 0.75),
        eye(86, 106, 7.5), eye(114, 106, 7.5),
        ellipse(74, 124, 8, 5, fill=CHEEK, stroke=None, fill_opacity=0.8),
        ellipse(126, 124, 8, 5, fill=CHEEK, stroke=None, fill_opacity=0.8),
        smile(100, 121, 20, 11, 5),
    ], defs)

def lock():
    defs = [lin("lb", [(0, Y_L), (1, Y_D)])]
    shackle = "M48,98 L48,66 C48,24 112,24 112,66 L112,98"
    return svg(160, 200, [
        path(shackle, fill="none", stroke=O, sw=30),
        path(shackle, fill="none", stroke=GREY, sw=16),
        path("M56,92 L56,66 C56,40 76,34 86,36", fill="none", stroke=W, sw=4, stroke_opacity=0.7),
        rect(20, 88, 120, 96, 22, fill="url(#lb)", stroke=O, sw=8),
        rect(32, 98, 52, 12, 6, fill=W, stroke=None, fill_opacity=0.5),
        circle(80, 128, 13, fill=O, stroke=None),
        path("M74,132 L86,132 L90,160 L70,160 Z", fill=O, stroke=O, sw=4),
    ], defs)

def lock_overlay():
    return svg(400, 300, [rect(0, 0, 400, 300, 28, fill=O, stroke=None, fill_opacity=0.55)])

def dark_backdrop():
    return svg(100, 100, [rect(0, 0, 100, 100, 0, fill=O, stroke=None, fill_opacity=0.6)])

def panel_window():
    defs = [lin("hd", [(0, R_L), (1, R)]), lin("bd", [(0, CREAM), (1, "#ffe9bd")])]
    return svg(800, 600, [
        rect(12, 56, 776, 532, 56, fill=WOOD, stroke=O, sw=12),
        rect(34, 76, 732, 490, 40, fill="url(#bd)", stroke=O, sw=6),
        rect(54, 96, 692, 450, 28, fill="none", stroke=CREAM_D, sw=5, stroke_dasharray="18 14"),
        # header band for the title text
        rect(140, 8, 520, 128, 52, fill=R_D, stroke=O, sw=10),
        rect(148, 12, 504, 106, 46, fill="url(#hd)", stroke=None),
        rect(190, 24, 250, 16, 8, fill=W, stroke=None, fill_opacity=0.55),
        circle(60, 100, 8, fill=WOOD_D, stroke=O, sw=4), circle(740, 100, 8, fill=WOOD_D, stroke=O, sw=4),
        circle(60, 544, 8, fill=WOOD_D, stroke=O, sw=4), circle(740, 544, 8, fill=WOOD_D, stroke=O, sw=4),
    ], defs)

def panel_small():
    defs = [lin("bd", [(0, CREAM), (1, "#ffe9bd")])]
    return svg(460, 300, [
        rect(8, 8, 444, 284, 40, fill=WOOD, stroke=O, sw=10),
        rect(24, 24, 412, 252, 28, fill="url(#bd)", stroke=O, sw=5),
        rect(40, 40, 380, 220, 18, fill="none", stroke=CREAM_D, sw=4, stroke_dasharray="14 10"),
    ], defs)

def star_counter_badge():
    defs = [lin("bg", [(0, W), (1, CREAM)])]
    return svg(300, 110, [
        rect(6, 10, 288, 90, 45, fill="url(#bg)", stroke=O, sw=8),
        rect(60, 18, 150, 12, 6, fill=W, stroke=None, fill_opacity=0.8),
        circle(55, 55, 50, fill=P, stroke=O, sw=8),
        polygon(star_points(55, 59, 34, 16), fill=Y, stroke=O, sw=6),
        highlight(44, 50, 7, 4, -35, 0.8),
    ], defs)

def big_arrow(right):
    p = [(22, 100), (104, 22), (104, 62), (178, 62), (178, 138), (104, 138), (104, 178)]
    hl = [(44, 100), (100, 46)]
    defs = [lin("ag", [(0, Y_L), (1, OR)])]
    if right:
        p = [(200 - x, y) for x, y in p]
        hl = [(200 - x, y) for x, y in hl]
    return svg(200, 200, [
        polygon(p, fill="url(#ag)", stroke=O, sw=10),
        polyline(hl, stroke=W, sw=8, stroke_opacity=0.65),
    ], defs)

def ad_banner():
    return svg(640, 100, [
        rect(4, 4, 632, 92, 18, fill=GREY_L, stroke=GREY_D, sw=6),
        rect(20, 20, 60, 60, 12, fill=GREY, stroke=None),
        rect(100, 30, 320, 14, 7, fill=GREY, stroke=None),
        rect(100, 58, 220, 12, 6, fill=GREY, stroke=None),
        rect(500, 28, 116, 44, 22, fill=GREY_D, stroke=None),
    ])

def build():
    for n in range(10):
        write(f"ui/digit_{n}.svg", digit(n))
    for suf, cols in BUTTON_COLOURS.items():
        write(f"ui/button_round{suf}.svg", button_round(*cols))
    write("ui/button_wide.svg", button_wide(G_L, G, G_D))
    write("ui/button_wide_blue.svg", button_wide(B_L, B, B_D))
    write("ui/button_wide_yellow.svg", button_wide(Y_L, Y, Y_D))
    write("ui/icon_play.svg", icon_play())
    write("ui/icon_back.svg", icon([arrow_shape(False)]))
    write("ui/icon_next.svg", icon([arrow_shape(True)]))
    write("ui/icon_restart.svg", icon_restart())
    write("ui/icon_settings.svg", icon_settings())
    write("ui/icon_music_on.svg", icon_music(True))
    write("ui/icon_music_off.svg", icon_music(False))
    write("ui/icon_sound_on.svg", icon_sound(True))
    write("ui/icon_sound_off.svg", icon_sound(False))
    write("ui/icon_voice_on.svg", icon_voice(True))
    write("ui/icon_voice_off.svg", icon_voice(False))
    write("ui/icon_rate.svg", icon_rate())
    write("ui/icon_info.svg", icon_info())
    write("ui/icon_close.svg", icon_close())
    write("ui/icon_up.svg", chevron(True))
    write("ui/icon_down.svg", chevron(False))
    write("ui/icon_shoot.svg", icon_shoot())
    write("ui/icon_more.svg", icon_more())
    write("ui/icon_tick.svg", icon_tick())
    write("ui/icon_cross.svg", icon_cross())
    write("ui/star_full.svg", star(True))
    write("ui/star_empty.svg", star(False))
    write("ui/lock.svg", lock())
    write("ui/lock_overlay.svg", lock_overlay())
    write("ui/dark_backdrop.svg", dark_backdrop())
    write("ui/panel_window.svg", panel_window())
    write("ui/panel_small.svg", panel_small())
    write("ui/star_counter_badge.svg", star_counter_badge())
    write("ui/arrow_left.svg", big_arrow(False))
    write("ui/arrow_right.svg", big_arrow(True))
    write("ui/ad_banner.svg", ad_banner())
