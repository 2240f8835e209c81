"""Shared palette and SVG helpers for Tally Town sprites (nanosvg subset only)."""
import math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

# ---- the one palette -------------------------------------------------------
O = "#3b2a4a"          # outline
Y, Y_L, Y_D = "#ffd23f", "#ffeb8a", "#f2a81d"
OR, OR_D = "#ff9f1c", "#e07b00"
R, R_L, R_D = "#ff6b6b", "#ffa3a3", "#e04a5a"
PK = "#ff8fab"
SKY, SKY_L, SKY_D = "#8fd3ff", "#d6f1ff", "#5bb8f0"
B, B_L, B_D = "#4d96ff", "#92bdff", "#2f6fd6"
G, G_L, G_D = "#7ed957", "#baf08f", "#4fb33a"
P, P_L, P_D = "#9b5de5", "#caa8f5", "#7440c0"
W, CREAM, CREAM_D = "#ffffff", "#fff4dc", "#f2d9a9"
WOOD, WOOD_L, WOOD_D = "#d9955a", "#f0bd85", "#a8683a"
SKIN, SKIN_D = "#ffd2ad", "#f2ad85"
SKIN2, SKIN2_D = "#b97a55", "#9a5f3e"
HAIR, HAIR2 = "#8a5330", "#5a3522"
GREY, GREY_L, GREY_D = "#c7c2d1", "#e6e2ec", "#9d96ac"
CHEEK = "#ff8f9a"

def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{fmt(v)}"')
    return " ".join(out)

def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"

def shape(tag, stroke, sw, geo, kw):
    merged = dict(geo)
    merged.update(stroke_kw(stroke, sw))
    merged.update(kw)
    return el(tag, **merged)

def stroke_kw(stroke, sw):
    if stroke is None:
        return {}
    return dict(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")

def circle(cx, cy, r, fill=W, stroke=O, sw=None, **kw):
    return shape("circle", stroke, sw, dict(cx=cx, cy=cy, r=r, fill=fill), kw)

def ellipse(cx, cy, rx, ry, fill=W, stroke=O, sw=None, **kw):
    return shape("ellipse", stroke, sw, dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill), kw)

def rect(x, y, w, h, rx=0, fill=W, stroke=O, sw=None, **kw):
    return shape("rect", stroke, sw, dict(x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill), kw)

def path(d, fill=W, stroke=O, sw=None, **kw):
    return shape("path", stroke, sw, dict(d=d, fill=fill), kw)

def line(x1, y1, x2, y2, stroke=O, sw=4, **kw):
    return shape("line", stroke, sw, dict(x1=x1, y1=y1, x2=x2, y2=y2), kw)

def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)

def polygon(points, fill=W, stroke=O, sw=None, **kw):
    return shape("polygon", stroke, sw, dict(points=pts(points), fill=fill), kw)

def polyline(points, stroke=O, sw=4, **kw):
    return shape("polyline", stroke, sw, dict(points=pts(points), fill="none"), kw)

def g(body, transform=None):
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}>\n{body}\n</g>"

def thick(d, inner, outer_w, inner_w, outline=O, extra=""):
    """A stroked centre-line drawn twice: dark wide, coloured narrow -> outlined chunky shape."""
    return (path(d, fill="none", stroke=outline, sw=outer_w) + "\n" +
            path(d, fill="none", stroke=inner, sw=inner_w) + extra)

def gcoord(v, user):
    # nanosvg reads bare numbers in bounding-box gradients as pixels, so use percent there
    return fmt(v) if user else fmt(float(v) * 100) + "%"

def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    c = lambda v: gcoord(v, user)
    s = "".join(f'<stop offset="{fmt(float(o))}" stop-color="{c}"' +
                (f' stop-opacity="{fmt(float(a))}"' if a is not None else "") + "/>"
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return f'<linearGradient id="{id_}" x1="{c(x1)}" y1="{c(y1)}" x2="{c(x2)}" y2="{c(y2)}"{u}>{s}</linearGradient>'

def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    c = lambda v: gcoord(v, user)
    f = ""
    if fx is not None:
        f = f' fx="{c(fx)}" fy="{c(fy)}"'
    s = "".join(f'<stop offset="{fmt(float(o))}" stop-color="{c}"' +
                (f' stop-opacity="{fmt(float(a))}"' if a is not None else "") + "/>"
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return f'<radialGradient id="{id_}" cx="{c(cx)}" cy="{c(cy)}" r="{c(r)}"{f}{u}>{s}</radialGradient>'

def svg(w, h, body, defs=()):
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    d = ""
    if defs:
        d = "<defs>\n" + "\n".join(defs) + "\n</defs>\n"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n{d}{body}\n</svg>\n')

WRITTEN = []

def write(rel, content):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(content)
    WRITTEN.append(rel)

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts_ = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts_.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts_

def highlight(cx, cy, rx, ry, rot=0, op=0.55):
    t = f"rotate({rot} {fmt(cx)} {fmt(cy)})" if rot else None
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=W, fill_opacity=op, transform=t)

def blob(circles, fill, sw, outline=O, extra_fill=None):
    """Union of circles with one outline: outlines first, fills on top."""
    out = [circle(x, y, r + sw / 2, fill=outline, stroke=None) for x, y, r in circles]
    out += [circle(x, y, r, fill=fill, stroke=None) for x, y, r in circles]
    return "\n".join(out)

def smile(cx, cy, w, depth, sw, stroke=O):
    return path(f"M{fmt(cx-w/2)},{fmt(cy)} Q{fmt(cx)},{fmt(cy+depth)} {fmt(cx+w/2)},{fmt(cy)}",
                fill="none", stroke=stroke, sw=sw)

def open_smile(cx, cy, w, depth, sw, fill="#d94a63", tongue=True):
    d = f"M{fmt(cx-w/2)},{fmt(cy)} Q{fmt(cx)},{fmt(cy+depth*2)} {fmt(cx+w/2)},{fmt(cy)} Z"
    s = path(d, fill=fill, stroke=O, sw=sw)
    if tongue:
        s += "\n" + ellipse(cx, cy + depth * 0.72, w * 0.22, depth * 0.28, fill=PK, stroke=None)
    return s

def eye(cx, cy, r, look=(0, 0)):
    return "\n".join([
        circle(cx + look[0], cy + look[1], r, fill=O, stroke=None),
        circle(cx + look[0] - r * 0.35, cy + look[1] - r * 0.38, r * 0.38, fill=W, stroke=None),
    ])

import re as _re
_EMBED_N = [0]

def embed(svg_text, transform, defs_out):
    """Inline another sprite's drawing under a transform; its gradient ids get a fresh prefix."""
    _EMBED_N[0] += 1
    pre = f"e{_EMBED_N[0]}"
    body = _re.sub(r"^.*?<svg[^>]*>", "", svg_text, flags=_re.S)
    body = body.replace("</svg>", "")
    m = _re.search(r"<defs>(.*?)</defs>", body, flags=_re.S)
    if m:
        defs_out.append(m.group(1).strip())
        body = body.replace(m.group(0), "")
    ids = _re.findall(r'id="([\w-]+)"', svg_text)
    for i in ids:
        body = body.replace(f"url(#{i})", f"url(#{pre}{i})")
        if defs_out:
            defs_out[-1] = defs_out[-1].replace(f'id="{i}"', f'id="{pre}{i}"')
    return g(body.strip(), transform)
