from common import *

LIGHT_EDGE = "#d9cfe6"

def particle_star():
    return svg(100, 100, [polygon(star_points(50, 53, 44, 20), fill=W, stroke=LIGHT_EDGE, sw=5),
                          highlight(42, 46, 6, 3.5, -35, 0.9)])

def sparkle_d(cx, cy, r, k=0.18):
    i = r * k
    return (f"M{fmt(cx)},{fmt(cy-r)} Q{fmt(cx+i)},{fmt(cy-i)} {fmt(cx+r)},{fmt(cy)} "
            f"Q{fmt(cx+i)},{fmt(cy+i)} {fmt(cx)},{fmt(cy+r)} Q{fmt(cx-i)},{fmt(cy+i)} {fmt(cx-r)},{fmt(cy)} "
            f"Q{fmt(cx-i)},{fmt(cy-i)} {fmt(cx)},{fmt(cy-r)} Z")

def particle_sparkle():
    return svg(100, 100, [path(sparkle_d(50, 50, 46), fill=W, stroke=LIGHT_EDGE, sw=4),
                          circle(50, 50, 8, fill=W, stroke=None)])

def particle_heart():
    return svg(100, 100, [path("M50,86 C30,72 12,58 12,38 C12,24 22,14 34,14 C42,14 48,19 50,26 C52,19 58,14 66,14 "
                               "C78,14 88,24 88,38 C88,58 70,72 50,86 Z", fill=W, stroke=LIGHT_EDGE, sw=5),
                          highlight(32, 34, 8, 5, -35, 0.9)])

def confetti(i):
    if i == 1:
        body = [rect(14, 22, 32, 16, 4, fill=Y_L, stroke=Y_D, sw=3, transform="rotate(-20 30 30)")]
    elif i == 2:
        body = [circle(30, 30, 14, fill=R_L, stroke=R, sw=3)]
    elif i == 3:
        body = [polygon([(30, 12), (48, 44), (12, 44)], fill=B_L, stroke=B, sw=3)]
    else:
        body = [path("M10,36 Q18,20 26,32 Q34,44 42,28 Q46,22 50,24", fill="none", stroke=G, sw=11),
                path("M10,36 Q18,20 26,32 Q34,44 42,28 Q46,22 50,24", fill="none", stroke=G_L, sw=6)]
    return svg(60, 60, body)

def eye_open():
    return svg(60, 60, [ellipse(30, 30, 22, 27, fill=W, stroke=O, sw=4),
                        ellipse(33, 33, 12, 15, fill=O, stroke=None),
                        circle(28, 26, 5, fill=W, stroke=None), circle(37, 39, 2.5, fill=W, stroke=None)])

def eye_closed():
    return svg(60, 60, [path("M10,28 Q30,46 50,28", fill="none", stroke=O, sw=6),
                        line(14, 32, 8, 38, stroke=O, sw=3.5), line(46, 32, 52, 38, stroke=O, sw=3.5)])

def cloud(kind):
    if kind == 1:
        w, h = 300, 180
        c = [(80, 112, 48), (140, 84, 62), (206, 104, 52), (250, 126, 34), (48, 132, 30), (150, 130, 46)]
        base = (38, 130, 224, 40)
    else:
        w, h = 360, 200
        c = [(90, 120, 54), (160, 86, 68), (236, 106, 58), (300, 134, 36), (56, 142, 34), (180, 138, 50)]
        base = (48, 138, 270, 44)
    defs = [lin("cs", [(0, W), (0.6, W), (1, "#e3f2ff")], 0, 20, 0, h - 30, user=True)]
    out = [blob(c, W, 14)]
    out.append(rect(base[0] - 7, base[1] - 4, base[2] + 14, base[3] + 7, 24, fill=O, stroke=None))
    out.append(path("", fill="none"))  # placeholder removed below
    out = out[:-1]
    out.append(blob(c, "url(#cs)", 0.01, outline=W))
    out.append(rect(base[0], base[1] - 6, base[2], base[3], 20, fill="url(#cs)", stroke=None))
    x0, y0 = c[1][0] - c[1][2] * 0.45, c[1][1] - c[1][2] * 0.45
    out.append(highlight(x0, y0, 18, 9, -25, 0.9))
    if kind == 2:
        out.append(eye(146, 114, 9)); out.append(eye(200, 114, 9))
        out.append(smile(173, 130, 28, 14, 6))
        out.append(ellipse(126, 134, 12, 7, fill=CHEEK, stroke=None, fill_opacity=0.7))
        out.append(ellipse(220, 134, 12, 7, fill=CHEEK, stroke=None, fill_opacity=0.7))
    return svg(w, h, out, defs)

def build():
    write("widgets/particle_star.svg", particle_star())
    write("widgets/particle_sparkle.svg", particle_sparkle())
    write("widgets/particle_heart.svg", particle_heart())
    for i in (1, 2, 3, 4):
        write(f"widgets/confetti_{i}.svg", confetti(i))
    write("widgets/eye_open.svg", eye_open())
    write("widgets/eye_closed.svg", eye_closed())
    write("widgets/cloud_1.svg", cloud(1))
    write("widgets/cloud_2.svg", cloud(2))
