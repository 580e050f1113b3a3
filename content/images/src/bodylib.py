"""Limb geometry and drawing for the species bodies: shapes are designed in body coordinates
(origin at the table's centre, head to the left), then cut into one picture per limb."""
import math, json, os
from common import *
from skins import SKINS

LAYOUT_ROOT = os.path.normpath(os.path.join(ROOT, "..", "layouts", "bodies"))
DARK = "#0a0f12"
# The table's bed in the body's frame (origin at the table picture's centre): every limb
# picture lies inside it. Species are designed around y = 0 and moved onto its centre.
BODY_AREA = (-460, -200, 460, 180)
BED_CENTRE_Y = (BODY_AREA[1] + BODY_AREA[3]) / 2

def ellipse(cx, cy, rx, ry, rot=0, n=28, wob=0.0, seed=1, lob=0):
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        w = 1 + wob * math.sin(a * (lob or 5) + seed) * (0.6 + 0.4 * math.cos(a * 3 + seed * 2))
        x, y = rx * w * math.cos(a), ry * w * math.sin(a)
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts

def tube(path, radii, cap=7):
    """Outline of a tapered stroke along a polyline (smooth enough once splined)."""
    # resample for a smoother offset
    P, R = [], []
    for i in range(len(path) - 1):
        (x0, y0), (x1, y1) = path[i], path[i + 1]
        steps = max(2, int(math.hypot(x1 - x0, y1 - y0) / 30))
        for s in range(steps):
            t = s / steps
            P.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)); R.append(radii[i] + (radii[i + 1] - radii[i]) * t)
    P.append(path[-1]); R.append(radii[-1])
    left, right = [], []
    for i, (x, y) in enumerate(P):
        xa, ya = P[max(0, i - 1)]; xb, yb = P[min(len(P) - 1, i + 1)]
        dx, dy = xb - xa, yb - ya; l = math.hypot(dx, dy) or 1
        nx, ny = -dy / l, dx / l
        left.append((x + nx * R[i], y + ny * R[i])); right.append((x - nx * R[i], y - ny * R[i]))
    def capf(c, r, a0):
        # round cap, turning clockwise on screen from the angle a0 through half a circle
        return [(c[0] + r * math.cos(a0 - math.pi * k / cap), c[1] + r * math.sin(a0 - math.pi * k / cap)) for k in range(1, cap)]
    ae = math.atan2(P[-1][1] - P[-2][1], P[-1][0] - P[-2][0])
    ad = math.atan2(P[1][1] - P[0][1], P[1][0] - P[0][0])
    return left + capf(P[-1], R[-1], ae + math.pi / 2) + right[::-1] + capf(P[0], R[0], ad - math.pi / 2)

def mirror(pts):
    return [(x, -y) for x, y in pts]

def spline(pts):
    """The closed curve through `pts` as cubic segments (c1, c2, end)."""
    n = len(pts)
    segs = []
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((c1, c2, p2))
    return segs

def smooth_path(pts, sharp=False):
    if sharp:
        return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for c1, c2, p2 in spline(pts):
        d += f" C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    return d + " Z"

def hull_points(pts, sharp):
    """Points whose bounds hold the drawn outline: a curve stays inside its control points."""
    return list(pts) if sharp else [p for seg in spline(pts) for p in seg]

def inside(pt, poly):
    x, y = pt; c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i - 1], poly[i]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c

def edge_dist(pt, poly):
    best = 1e9
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i - 1], poly[i]
        dx, dy = x2 - x1, y2 - y1; l2 = dx * dx + dy * dy or 1
        t = max(0, min(1, ((pt[0] - x1) * dx + (pt[1] - y1) * dy) / l2))
        best = min(best, math.hypot(pt[0] - x1 - t * dx, pt[1] - y1 - t * dy))
    return best

def pick_spots(poly, n, covers=()):
    """Spots deep inside `poly`, spread apart, and clear of the limbs drawn over it (`covers`),
    which would hide a mark placed there."""
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    cands = []
    for gx in range(int(min(xs)), int(max(xs)) + 1, 6):
        for gy in range(int(min(ys)), int(max(ys)) + 1, 6):
            pt = (gx, gy)
            if inside(pt, poly) and not any(inside(pt, c) or edge_dist(pt, c) < 16 for c in covers):
                cands.append((pt, edge_dist(pt, poly)))
    if not cands:
        return []
    deepest = max(c[1] for c in cands)
    need = min(20.0, deepest * 0.6)
    good = [c[0] for c in cands if c[1] >= need]
    spots = [max(cands, key=lambda c: c[1])[0]]
    while len(spots) < n and len(spots) < len(good):
        nxt = max(good, key=lambda p: min(math.hypot(p[0] - s[0], p[1] - s[1]) for s in spots))
        if min(math.hypot(nxt[0] - s[0], nxt[1] - s[1]) for s in spots) < 20:
            break
        spots.append(nxt)
    return spots

class Limb:
    """One limb: `parts` are drawn in order, each outlined; `main` is the part its spots go on.
    `extra` are points of the details that reach past the parts, so the picture holds them."""
    def __init__(self, limb, parts, z, parent=None, joint=None, details="", sharp=False, spots=None, extra=(), main=0):
        self.limb, self.parts, self.z, self.parent, self.joint = limb, parts, z, parent, joint
        self.details, self.sharp, self.n_spots, self.extra, self.main = details, sharp, spots, extra, main
        self.k, self.dx, self.dy = 1.0, 0.0, 0.0

def place_limb(l, k, dx, dy):
    """Scales the limb by `k` about the origin, then moves it by (`dx`, `dy`)."""
    move = lambda p: (p[0] * k + dx, p[1] * k + dy)
    l.parts = [[move(p) for p in part] for part in l.parts]
    if l.joint:
        l.joint = move(l.joint)
    l.extra = [move(p) for p in l.extra]
    l.k, l.dx, l.dy = k, dx, dy
    return l

def limb_fragment(l, race, col, skin, uid):
    """SVG defs and body for one limb in body coordinates."""
    pid = f"{uid}"
    defs = [rad(f"{pid}b", [(0, shade(col, 0.38)), (0.55, col), (1, shade(col, -0.55))], 0.42, 0.32, 0.78),
            SKINS[skin](f"{pid}t")]
    body = []
    for j, pts in enumerate(l.parts):
        d = smooth_path(pts, l.sharp)
        cid = f"{pid}c{j}"
        defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        body.append(f'<path d="{d}" fill="url(#{pid}b)"/>')
        body.append(f'<path d="{d}" fill="url(#{pid}t)"/>')
        body.append(f'<g clip-path="url(#{cid})"><path d="{d}" fill="none" stroke="#000" stroke-opacity="0.38" stroke-width="16" transform="translate(-5 -7)"/>'
                    f'<path d="{d}" fill="none" stroke="{TEAL_HI}" stroke-opacity="0.32" stroke-width="5" transform="translate(3 4)"/></g>')
        body.append(f'<path d="{d}" fill="none" stroke="{DARK}" stroke-width="3" stroke-linejoin="round" stroke-opacity="0.92"/>')
    if l.details:
        det = l.details.replace("COL", col).replace("DK", shade(col, -0.6)).replace("LT", shade(col, 0.5))
        body.append(f'<g transform="translate({l.dx:g} {l.dy:g}) scale({l.k:.3f})">{det}</g>')
    return "".join(defs), "".join(body)

def bbox(l, margin=10):
    pts = [p for part in l.parts for p in hull_points(part, l.sharp)] + list(l.extra)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin

def simplify(poly, n):
    step = max(1, len(poly) // n)
    return poly[::step]

def build(race, color, skin, limbs, scale=1.0):
    col = SPECIES_COLORS[color]
    rl = race.lower()
    # centred along the bed, scaled by the species' height
    x0, x1 = min(bbox(l, 0)[0] for l in limbs), max(bbox(l, 0)[2] for l in limbs)
    limbs = [place_limb(l, scale, round(-scale * (x0 + x1) / 2), BED_CENTRE_Y) for l in limbs]
    layout = {"race": race, "photo": f"images/aliens/{rl}.png", "shadow_offset": [10, 14], "limbs": []}
    by_name = {l.limb: l for l in limbs}
    frags = []
    # a limb is drawn over those before it in (z, list) order
    rank = {l.limb: (l.z, i) for i, l in enumerate(limbs)}
    for l in limbs:
        x0, y0, x1, y1 = bbox(l)
        w, h = math.ceil(x1 - x0), math.ceil(y1 - y0)
        cx, cy = x0 + w / 2, y0 + h / 2
        defs, body = limb_fragment(l, race, col, skin, l.limb.lower())
        frags.append((l.z, defs, body))
        write(f"aliens/{rl}/{l.limb.lower()}.svg", svg(w, h, body, defs, vb=f"{x0:.1f} {y0:.1f} {w} {h}"))
        main = l.parts[l.main]
        areas = [simplify(main, 22)] + [simplify(p, 12) for i, p in enumerate(l.parts) if i != l.main]
        n = l.n_spots or max(3, min(6, int(abs(poly_area(main)) / 9000) + 2))
        covers = [p for m in limbs if rank[m.limb] > rank[l.limb] for p in m.parts]
        spots = pick_spots(main, n, covers)
        rnd = lambda p: [round(p[0] - cx, 1), round(p[1] - cy, 1)]
        entry = {"limb": l.limb, "image": f"images/aliens/{rl}/{l.limb.lower()}.png",
                 "position": [round(cx, 1), round(cy, 1)], "size": [w, h], "z": l.z,
                 "spots": [rnd(s) for s in spots], "area": [[rnd(p) for p in a] for a in areas], "joints": []}
        if l.parent:
            jp = l.joint
            par = by_name[l.parent]
            ok_self = any(inside(jp, p) for p in l.parts)
            ok_par = any(inside(jp, p) for p in par.parts)
            if not (ok_self and ok_par):
                print(f"  JOINT OFF SHAPE: {race} {l.limb} -> {l.parent} self={ok_self} parent={ok_par}")
            entry["joints"].append({"joins_to": l.parent, "position": rnd(jp), "radius": 18})
        if len(spots) < 2:
            print(f"  FEW SPOTS: {race} {l.limb} {len(spots)}")
        px, py = entry["position"]
        if px - w / 2 < BODY_AREA[0] or py - h / 2 < BODY_AREA[1] or px + w / 2 > BODY_AREA[2] or py + h / 2 > BODY_AREA[3]:
            print(f"  OFF THE BED: {race} {l.limb} {px - w / 2:.1f} {py - h / 2:.1f} {px + w / 2:.1f} {py + h / 2:.1f}")
        layout["limbs"].append(entry)
    os.makedirs(LAYOUT_ROOT, exist_ok=True)
    with open(os.path.join(LAYOUT_ROOT, f"{rl}.json"), "w") as f:
        f.write(dump_layout(layout))
    photo(rl, limbs, frags, col)
    return layout

def poly_area(p):
    return sum(p[i - 1][0] * p[i][1] - p[i][0] * p[i - 1][1] for i in range(len(p))) / 2

def dump_layout(layout):
    # one limb per block, short arrays on one line: readable and diff-friendly
    out = ['{', f'  "race": "{layout["race"]}",', f'  "photo": "{layout["photo"]}",',
           f'  "shadow_offset": {json.dumps(layout["shadow_offset"])},', '  "limbs": [']
    for i, e in enumerate(layout["limbs"]):
        lines = ['    {', f'      "limb": "{e["limb"]}", "image": "{e["image"]}",',
                 f'      "position": {json.dumps(e["position"])}, "size": {json.dumps(e["size"])}, "z": {e["z"]},',
                 f'      "spots": {json.dumps(e["spots"])},',
                 '      "area": [' + ",\n               ".join(json.dumps(a) for a in e["area"]) + '],',
                 f'      "joints": {json.dumps(e["joints"])}']
        out += lines + ['    }' + (',' if i < len(layout["limbs"]) - 1 else '')]
    out += ['  ]', '}']
    return "\n".join(out) + "\n"

def photo(rl, limbs, frags, col):
    """The species' file photo: the whole body stood upright (head up) on a lit backdrop."""
    x0 = min(bbox(l)[0] for l in limbs); y0 = min(bbox(l)[1] for l in limbs)
    x1 = max(bbox(l)[2] for l in limbs); y1 = max(bbox(l)[3] for l in limbs)
    # rotated 90 degrees clockwise: body x becomes photo y (head at the top)
    bw, bh = y1 - y0, x1 - x0
    k = min(216 / bw, 272 / bh)
    tx = 128 - k * (-(y0 + y1) / 2)
    ty = 168 - k * ((x0 + x1) / 2)
    defs = [rad("bg", [(0, "#1d3a44"), (0.6, "#0d1c22"), (1, "#05090c")], 0.5, 0.4, 0.7), scanlines("scan", TEAL_HI, 4, 0.06),
            lin("floor", [(0, TEAL, 0), (1, TEAL, 0.25)])]
    body = []
    for z, d, b in sorted(frags, key=lambda f: f[0]):
        defs.append(d); body.append(b)
    corners = "".join(f'<path d="{p}" fill="none" stroke="{TEAL}" stroke-width="3"/>' for p in
                      ("M10 34 V10 H34", "M222 10 H246 V34", "M10 286 V310 H34", "M222 310 H246 V286"))
    ruler = "".join(f'<path d="M240 {y} H{248 if i % 4 == 0 else 244}" stroke="{TEAL}" stroke-opacity="0.6" stroke-width="1.5"/>' for i, y in enumerate(range(40, 300, 8)))
    svgbody = ('<rect width="256" height="320" fill="url(#bg)"/><rect y="250" width="256" height="70" fill="url(#floor)"/>'
               f'<g transform="translate({tx:.1f} {ty:.1f}) scale({k:.3f}) rotate(90)">{"".join(body)}</g>'
               f'<rect width="256" height="320" fill="url(#scan)"/>{corners}{ruler}'
               f'<rect x="1" y="1" width="254" height="318" fill="none" stroke="{EDGE}" stroke-width="2"/>')
    write(f"aliens/{rl}.svg", svg(256, 320, svgbody, "".join(defs)))

# small drawing helpers for faces (facing left, dead: eyes closed)
def eyes_closed(cx, cy, dy, size=10, n=2, w=3):
    out = []
    ys = [cy - dy, cy + dy] if n == 2 else [cy - dy, cy, cy + dy] if n == 3 else [cy]
    for y in ys:
        out.append(f'<path d="M{cx - size*0.3:.1f} {y - size:.1f} Q{cx - size*0.9:.1f} {y:.1f} {cx - size*0.3:.1f} {y + size:.1f}" fill="none" stroke="DK" stroke-width="{w}" stroke-linecap="round"/>')
    return "".join(out)

def mouth(x, y, h, w=3):
    return f'<path d="M{x} {y - h} Q{x - h*0.35:.1f} {y} {x} {y + h}" fill="none" stroke="DK" stroke-width="{w}" stroke-linecap="round"/>'

def lidded_eye(cx, cy, rx, ry, rot=0):
    """A dead eye on a bulging socket: the lid, lit from above, shut over it along a dark slit."""
    return (f'<g transform="rotate({rot} {cx} {cy})"><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="DK" opacity="0.5"/>'
            f'<path d="M{cx - rx:.1f} {cy + ry * 0.15:.1f} Q{cx - rx:.1f} {cy - ry:.1f} {cx} {cy - ry:.1f} Q{cx + rx:.1f} {cy - ry:.1f} {cx + rx:.1f} {cy + ry * 0.15:.1f} '
            f'Q{cx} {cy + ry * 0.5:.1f} {cx - rx:.1f} {cy + ry * 0.15:.1f} Z" fill="LT" opacity="0.55"/>'
            f'<path d="M{cx - rx:.1f} {cy + ry * 0.15:.1f} Q{cx} {cy + ry * 0.5:.1f} {cx + rx:.1f} {cy + ry * 0.15:.1f}" fill="none" stroke="{DARK}" stroke-width="3" stroke-linecap="round"/></g>')

def shag(poly, amp, step=14):
    """A furry outline: `poly` resampled every `step` px, every other point pushed out along the
    edge's normal (away from the shape's centre) into a tuft."""
    out, n = [], len(poly)
    cx, cy = sum(p[0] for p in poly) / n, sum(p[1] for p in poly) / n
    k = 0
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        l = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = (y1 - y0) / l, -(x1 - x0) / l
        m = max(1, int(l / step))
        for s in range(m):
            x, y = x0 + (x1 - x0) * s / m, y0 + (y1 - y0) * s / m
            sign = 1 if nx * (x - cx) + ny * (y - cy) >= 0 else -1
            push = amp * sign if k % 2 else 0
            out.append((x + nx * push, y + ny * push))
            k += 1
    return out
