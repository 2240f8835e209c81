from common import *

def limb(points, colour, w, sw=6):
    """A rounded limb: dark stroke then colour stroke along the same polyline."""
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return path(d, fill="none", stroke=O, sw=w + 2 * sw) + "\n" + path(d, fill="none", stroke=colour, sw=w)

def limb_fill(points, colour, w):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return path(d, fill="none", stroke=colour, sw=w)

def face(cx, cy, r, mood="smile", look=0.0, sw=5):
    """Eyes, cheeks and mouth for a round head of radius r centred at cx, cy."""
    ex = r * 0.34
    ey = cy + r * 0.08
    er = r * 0.13
    lx = look * r * 0.18
    out = []
    if mood == "wink":
        out.append(smile(cx - ex + lx, ey, er * 2.4, -er * 1.0, sw))   # closed, aiming eye
        out.append(eye(cx + ex + lx, ey, er))
    elif mood == "happy":
        out.append(smile(cx - ex + lx, ey + er * 0.3, er * 2.4, -er * 1.4, sw))
        out.append(smile(cx + ex + lx, ey + er * 0.3, er * 2.4, -er * 1.4, sw))
    else:
        out.append(eye(cx - ex + lx, ey, er))
        out.append(eye(cx + ex + lx, ey, er))
    out.append(ellipse(cx - ex * 1.45 + lx, ey + r * 0.3, r * 0.16, r * 0.1, fill=CHEEK, stroke=None, fill_opacity=0.75))
    out.append(ellipse(cx + ex * 1.45 + lx, ey + r * 0.3, r * 0.16, r * 0.1, fill=CHEEK, stroke=None, fill_opacity=0.75))
    my = cy + r * 0.42
    if mood in ("happy", "open"):
        out.append(open_smile(cx + lx, my - r * 0.04, r * 0.5, r * 0.2, sw * 0.9))
    else:
        out.append(smile(cx + lx, my, r * 0.42, r * 0.16, sw))
    return "\n".join(out)

def hair_back(cx, cy, r, style, colour, sw=6):
    out = []
    if style == "pigtails":
        for sx in (-1, 1):
            out.append(circle(cx + sx * r * 1.0, cy + r * 0.32, r * 0.34, fill=colour, stroke=O, sw=sw))
            out.append(circle(cx + sx * r * 1.1, cy + r * 0.04, r * 0.12, fill=R, stroke=O, sw=sw * 0.7))
    if style == "bob":
        out.append(path(f"M{fmt(cx-r*1.02)},{fmt(cy+r*0.5)} C{fmt(cx-r*1.25)},{fmt(cy-r*1.2)} {fmt(cx+r*1.25)},{fmt(cy-r*1.2)} {fmt(cx+r*1.02)},{fmt(cy+r*0.5)} Z",
                        fill=colour, stroke=O, sw=sw))
    return "\n".join(out)

def hair_front(cx, cy, r, style, colour, sw=6):
    # fringe cap over the top of the head
    d = (f"M{fmt(cx-r*0.98)},{fmt(cy+r*0.05)} "
         f"C{fmt(cx-r*1.05)},{fmt(cy-r*1.25)} {fmt(cx+r*1.05)},{fmt(cy-r*1.25)} {fmt(cx+r*0.98)},{fmt(cy+r*0.05)} "
         f"C{fmt(cx+r*0.8)},{fmt(cy-r*0.45)} {fmt(cx+r*0.3)},{fmt(cy-r*0.5)} {fmt(cx+r*0.1)},{fmt(cy-r*0.42)} "
         f"C{fmt(cx-r*0.15)},{fmt(cy-r*0.3)} {fmt(cx-r*0.55)},{fmt(cy-r*0.4)} {fmt(cx-r*0.98)},{fmt(cy+r*0.05)} Z")
    out = [path(d, fill=colour, stroke=O, sw=sw)]
    out.append(path(f"M{fmt(cx-r*0.5)},{fmt(cy-r*0.78)} Q{fmt(cx-r*0.1)},{fmt(cy-r*0.98)} {fmt(cx+r*0.3)},{fmt(cy-r*0.86)}",
                    fill="none", stroke=W, sw=sw * 0.8, stroke_opacity=0.35))
    if style == "short":
        out.append(path(f"M{fmt(cx+r*0.05)},{fmt(cy-r*1.0)} Q{fmt(cx+r*0.1)},{fmt(cy-r*1.35)} {fmt(cx+r*0.42)},{fmt(cy-r*1.3)}",
                        fill="none", stroke=O, sw=sw * 2.6))
        out.append(path(f"M{fmt(cx+r*0.05)},{fmt(cy-r*1.0)} Q{fmt(cx+r*0.1)},{fmt(cy-r*1.35)} {fmt(cx+r*0.42)},{fmt(cy-r*1.3)}",
                        fill="none", stroke=colour, sw=sw * 1.2))
    return "\n".join(out)

def head(cx, cy, r, skin, style, hair, mood="smile", look=0.0, sw=6):
    return "\n".join([
        hair_back(cx, cy, r, style, hair, sw),
        circle(cx - r * 0.98, cy + r * 0.12, r * 0.2, fill=skin, stroke=O, sw=sw),
        circle(cx + r * 0.98, cy + r * 0.12, r * 0.2, fill=skin, stroke=O, sw=sw),
        circle(cx, cy, r, fill=skin, stroke=O, sw=sw),
        hair_front(cx, cy, r, style, hair, sw),
        face(cx, cy, r, mood, look, sw * 0.85),
    ])

def kid_cheer(skin, style, hair, shirt, pants, shoes, sw=6, mood="happy"):
    """Celebrating child, arms up, in a 200x260 box centred at (100,130)."""
    out = []
    # arms (behind the body)
    out.append(limb([(74, 144), (46, 110), (36, 72)], shirt, 20, sw))
    out.append(limb([(126, 144), (154, 110), (164, 72)], shirt, 20, sw))
    out.append(circle(35, 64, 13, fill=skin, stroke=O, sw=sw))
    out.append(circle(165, 64, 13, fill=skin, stroke=O, sw=sw))
    # legs
    out.append(limb([(86, 196), (78, 222), (70, 236)], pants, 22, sw))
    out.append(limb([(114, 196), (122, 222), (130, 236)], pants, 22, sw))
    out.append(ellipse(62, 242, 20, 11, fill=shoes, stroke=O, sw=sw, transform="rotate(-12 62 242)"))
    out.append(ellipse(138, 242, 20, 11, fill=shoes, stroke=O, sw=sw, transform="rotate(12 138 242)"))
    # body
    if style == "pigtails":
        body = "M78,128 L122,128 C130,150 146,190 150,210 L50,210 C54,190 70,150 78,128 Z"
    else:
        body = "M76,128 L124,128 C132,150 134,180 132,204 L68,204 C66,180 68,150 76,128 Z"
    out.append(path(body, fill=shirt, stroke=O, sw=sw))
    out.append(polygon(star_points(100, 164, 17, 8), fill=Y, stroke=O, sw=sw * 0.6))
    out.append(path("M82,136 C78,156 78,176 80,196", fill="none", stroke=W, sw=5, stroke_opacity=0.35))
    out.append(head(100, 82, 46, skin, style, hair, mood, 0.0, sw))
    return "\n".join(out)
