"""Catalogue pictures: limb icons, organs and their icons, harm and disease marks, features, dirt, items."""
import random, math
from common import *

# ---------- limb pictures of the catalogue (96x96 schematic holograms) ----------
LIMB_SHAPES = {
 "torso": "M30 14 Q48 6 66 14 Q76 30 72 52 Q70 74 60 84 H36 Q26 74 24 52 Q20 30 30 14 Z",
 "torso_seg": "M18 30 Q48 16 78 30 Q86 48 78 66 Q48 80 18 66 Q10 48 18 30 Z",
 "head": "M48 10 Q76 10 78 42 Q78 70 56 84 Q48 88 40 84 Q18 70 18 42 Q20 10 48 10 Z",
 "arm": "M22 12 Q34 8 40 16 L50 46 Q54 56 62 62 L78 70 Q86 76 80 84 Q72 90 62 84 L44 72 Q34 64 32 52 L18 22 Q16 14 22 12 Z",
 "leg": "M34 8 H56 Q60 30 56 52 L54 72 Q70 76 80 80 Q84 88 74 88 H36 Q30 88 32 80 L34 52 Q30 30 34 8 Z",
 "tail": "M20 16 Q36 8 44 20 Q56 40 70 50 Q86 60 84 80 Q82 90 76 84 Q72 66 58 60 Q36 52 26 36 Q16 24 20 16 Z",
 "appendage": "M44 86 Q40 60 46 40 Q50 24 40 14 Q38 8 46 8 Q62 14 58 40 Q54 60 58 86 Z",
}
LIMB_DETAIL = {
 "torso": "M36 30 Q48 36 60 30 M36 44 Q48 50 60 44 M48 20 V76",
 "torso_seg": "M30 40 Q48 34 66 40 M30 56 Q48 62 66 56",
 "head": "M28 40 Q38 34 44 46 Q34 48 28 40 Z M68 40 Q58 34 52 46 Q62 48 68 40 Z M44 68 H52",
 "arm": "M36 30 L42 42 M64 72 L70 78",
 "leg": "M40 30 H52 M40 58 H52",
 "tail": "M34 26 L30 32 M48 40 L44 46 M62 52 L60 58",
 "appendage": "M46 30 H56 M44 52 H56 M46 72 H56",
}
LIMBS = {"TORSO_1": ("torso", False), "HEAD_1": ("head", False), "HEAD_2": ("head", True), "ARM_1": ("arm", False),
         "ARM_2": ("arm", True), "LEG_1": ("leg", False), "LEG_2": ("leg", True), "TAIL_1": ("tail", False),
         "APPENDAGE_1": ("appendage", False), "APPENDAGE_2": ("appendage", True), "LEG_3": ("leg", False),
         "TORSO_2": ("torso_seg", False), "TORSO_3": ("torso_seg", True)}

def limb_icons():
    d = glow("g", 2.5, 0.9) + scanlines("s", TEAL_HI, 4, 0.3)
    for name, (shape, mirror) in LIMBS.items():
        tr = ' transform="translate(96 0) scale(-1 1)"' if mirror else ""
        if name == "LEG_3":
            tr = ' transform="rotate(-14 48 48)"'
        p = LIMB_SHAPES[shape]
        b = (f'<g{tr}><path d="{p}" fill="{TEAL}" fill-opacity="0.30"/><path d="{p}" fill="url(#s)"/>'
             f'<path d="{p}" fill="none" stroke="{TEAL_HI}" stroke-width="3.5" stroke-linejoin="round" filter="url(#g)"/>'
             f'<path d="{LIMB_DETAIL[shape]}" fill="none" stroke="{TEAL_HI}" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/></g>')
        write(f"limbs/{name.lower()}.svg", svg(96, 96, b, d))

# ---------- organs (128x128 on the insides view; 48x48 diagnostic icons) ----------
ORGANS = {
 "Grolnix":   ("#c2577a", "M30 40 Q34 18 58 22 Q84 18 96 38 Q112 62 94 88 Q76 110 50 102 Q22 94 22 68 Q20 52 30 40 Z", "M44 46 Q60 56 84 48 M40 72 Q62 80 88 70"),
 "Saproline": ("#9a6fd0", "M64 16 Q100 16 108 50 Q114 84 84 100 Q54 112 36 92 Q22 74 38 58 Q52 46 66 56 Q76 66 66 76 Q58 82 52 74", "M64 30 Q92 32 96 60 Q98 86 74 92"),
 "Nurocell":  ("#e4c25a", "M64 34 Q82 34 84 52 Q86 70 64 74 Q42 70 44 52 Q46 34 64 34 Z", "M64 34 L58 10 M84 52 L112 40 M84 62 L110 84 M64 74 L70 112 M44 60 L16 80 M46 46 L18 30"),
 "Kardon":    ("#e04a5a", "M64 112 Q24 84 20 52 Q18 26 42 22 Q58 20 64 38 Q70 20 86 22 Q110 26 108 52 Q104 84 64 112 Z", "M48 22 L44 6 M78 22 L86 6 M64 38 V80 M40 58 Q52 66 64 60"),
 "Pulstrix":  ("#ff7a9c", "M64 22 A42 42 0 1 1 63.9 22 Z", "M64 40 A24 24 0 1 1 63.9 40 M64 56 A8 8 0 1 1 63.9 56"),
 "Urixel":    ("#b5533c", "M50 20 Q80 16 84 44 Q86 60 70 64 Q62 66 62 78 Q64 104 44 108 Q20 110 20 72 Q18 24 50 20 Z", "M64 70 Q80 72 96 86 M58 44 Q46 60 44 86"),
 "Vescara":   ("#d9c97a", "M64 20 Q100 24 104 62 Q106 100 64 108 Q22 100 24 62 Q28 24 64 20 Z", "M64 108 V124 M44 46 Q64 36 84 46"),
 "Pancryn":   ("#e69a6a", "M18 60 Q20 36 46 38 Q70 40 90 30 Q112 24 112 46 Q112 70 88 76 Q64 82 44 92 Q18 100 18 60 Z", "M30 64 Q60 56 100 44"),
 "Enzycore":  ("#7cc47a", "M64 16 L104 40 V88 L64 112 L24 88 V40 Z", "M64 40 L84 52 V76 L64 88 L44 76 V52 Z"),
 "Lympathra": ("#8fd0c0", "M24 30 A14 14 0 1 1 23.9 30 Z M56 50 A16 16 0 1 1 55.9 50 Z M92 70 A14 14 0 1 1 91.9 70 Z M60 92 A12 12 0 1 1 59.9 92 Z", "M24 44 Q40 56 48 62 M68 74 Q80 80 86 84 M58 82 V92"),
 "Cerevon":   ("#e49ab8", "M22 70 Q14 40 40 26 Q64 12 90 26 Q116 40 108 70 Q104 98 64 100 Q26 98 22 70 Z", "M64 26 V100 M36 44 Q48 52 40 64 Q32 74 44 84 M92 44 Q80 52 88 64 Q96 74 84 84 M50 36 Q58 46 52 56 M78 36 Q70 46 76 56"),
 "Cordex":    ("#e8e0c8", "M54 8 H74 V120 H54 Z", "M50 20 H78 M50 40 H78 M50 60 H78 M50 80 H78 M50 100 H78 M54 30 L34 24 M74 50 L94 44 M54 70 L34 64 M74 90 L94 84"),
 "Xentra":    ("#58d8e8", "M64 10 L96 44 L84 110 H44 L32 44 Z", "M64 10 L64 110 M32 44 L96 44 M64 44 L44 110 M64 44 L84 110"),
 "Heptrix":   ("#8a3a48", "M14 56 Q18 24 60 22 Q104 20 114 44 Q120 64 98 74 Q76 84 60 100 Q40 114 24 96 Q10 80 14 56 Z", "M60 22 Q56 60 60 100 M30 60 Q60 50 100 48"),
 "Klyvra":    ("#ef8f6a", "M64 112 L20 40 Q40 20 64 18 Q88 20 108 40 Z", "M64 112 L34 34 M64 112 L50 24 M64 112 L64 20 M64 112 L78 24 M64 112 L94 34"),
 "Chymor":    ("#c98aa0", "M64 16 A48 48 0 1 1 63.9 16 Z", "M64 64 m0 -8 a8 8 0 1 1 -8 8 a16 16 0 1 1 16 -16 a24 24 0 1 1 -24 24 a32 32 0 1 1 32 -32"),
 "Intralum":  ("#d88b82", "M24 30 Q24 18 40 18 H96 Q110 18 110 32 Q110 46 96 46 H40 Q28 46 28 60 Q28 74 40 74 H96 Q110 74 110 88 Q110 104 96 104 H36 Q22 104 22 92", "M40 32 H96 M40 88 H96"),
 "Endorlin":  ("#b4d66a", "M40 40 A20 20 0 1 1 39.9 40 Z M88 40 A20 20 0 1 1 87.9 40 Z M58 60 H70 V112 H58 Z", "M40 60 Q52 70 58 76 M88 60 Q76 70 70 76"),
 "Splora":    ("#7a5ab0", "M24 64 Q24 28 64 26 Q104 28 104 64 Q104 100 64 102 Q24 100 24 64 Z", "M44 50 A4 4 0 1 1 43.9 50 M72 44 A5 5 0 1 1 71.9 44 M86 70 A4 4 0 1 1 85.9 70 M54 80 A6 6 0 1 1 53.9 80 M64 62 A3 3 0 1 1 63.9 62"),
 "Fluxwell":  ("#5aa0e0", "M40 20 H88 Q100 20 100 32 V96 Q100 108 88 108 H40 Q28 108 28 96 V32 Q28 20 40 20 Z", "M28 48 H100 M28 80 H100 M64 20 V6 M64 108 V122 M52 64 Q64 56 76 64"),
}

def organs():
    for name, (col, shape, detail) in ORGANS.items():
        d = (rad("o", [(0, shade(col, 0.35)), (0.55, col), (1, shade(col, -0.55))], 0.4, 0.35, 0.7) + glow("g", 2, 0.6)
             + f'<clipPath id="c"><path d="{shape}"/></clipPath>')
        b = (f'<path d="{shape}" fill="url(#o)" stroke="#1a0a10" stroke-width="3.5" stroke-linejoin="round"/><g clip-path="url(#c)">'
             f'<path d="{detail}" fill="none" stroke="{shade(col, -0.6)}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>'
             f'<path d="{detail}" fill="none" stroke="#fff" stroke-width="1.2" stroke-linecap="round" opacity="0.35" transform="translate(-1.5 -1.5)"/>'
             '<ellipse cx="48" cy="40" rx="14" ry="7" fill="#fff" opacity="0.35" transform="rotate(-25 48 40)"/></g>')
        if name in ("Nurocell", "Cordex", "Klyvra", "Endorlin"):
            b = b.replace('<g clip-path="url(#c)">', '<g>', 1).replace('<ellipse cx="48" cy="40" rx="14" ry="7" fill="#fff" opacity="0.35" transform="rotate(-25 48 40)"/>', '')
        write(f"organs/{name.lower()}.svg", svg(128, 128, b, d))
        d = glow("g", 2, 0.9)
        b = (f'<g transform="scale(0.375)"><path d="{shape}" fill="{TEAL}" fill-opacity="0.45" stroke="{TEAL_HI}" stroke-width="8" stroke-linejoin="round"/>'
             f'<path d="{detail}" fill="none" stroke="{TEAL_HI}" stroke-width="5" stroke-linecap="round" opacity="0.8"/></g>')
        write(f"organs/icons/{name.lower()}.svg", svg(48, 48, f'<g filter="url(#g)">{b}</g>', d))

# ---------- harm marks (64x64); IMPACTED and the metal wounds are grey so the species colour tints them ----------
def rnd_blob(r, cx, cy, rad_, n=10, jit=0.3):
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = rad_ * (1 + r.uniform(-jit, jit))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(n):
        p0, p1 = pts[i], pts[(i + 1) % n]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        s += f"Q{p0[0]:.1f} {p0[1]:.1f} {mx:.1f} {my:.1f} "
    return s + "Z"

def branches(r, x, y, a, l, depth, out):
    if depth == 0 or l < 3:
        return
    x2, y2 = x + l * math.cos(a), y + l * math.sin(a)
    out.append(f"M{x:.1f} {y:.1f} L{x2:.1f} {y2:.1f}")
    for da in (-0.6, 0.5):
        if r.random() < 0.85:
            branches(r, x2, y2, a + da + r.uniform(-0.25, 0.25), l * 0.68, depth - 1, out)

def damages():
    r = random.Random(21)
    marks = {}
    d0 = glow("g", 2, 0.9)
    marks["burned"] = (rad("a", [(0, "#120806"), (0.55, "#3a1a0c"), (0.8, "#a8461a"), (1, "#ff9a3c", 0)]),
        f'<path d="{rnd_blob(r, 32, 32, 26, 12, 0.25)}" fill="url(#a)"/><path d="{rnd_blob(r, 30, 33, 12, 9, 0.3)}" fill="#000" opacity="0.6"/>'
        '<path d="M20 24 L26 28 M40 40 L44 46 M38 20 L34 26" stroke="#ffb066" stroke-width="1.8" opacity="0.8"/>')
    pits = "".join(f'<circle cx="{r.uniform(14,50):.1f}" cy="{r.uniform(14,50):.1f}" r="{r.uniform(2,5):.1f}" fill="#3a3a0a" stroke="#e8f06a" stroke-width="1.2"/>' for _ in range(9))
    marks["corroded"] = (rad("a", [(0, "#b8c23a", 0.9), (0.7, "#6f7a1a", 0.8), (1, "#6f7a1a", 0)]),
        f'<path d="{rnd_blob(r, 32, 32, 27, 11, 0.3)}" fill="url(#a)"/>' + pits)
    sq = "".join(f'<rect x="{r.uniform(8,52):.1f}" y="{r.uniform(8,52):.1f}" width="{r.uniform(3,7):.1f}" height="{r.uniform(3,7):.1f}" fill="{r.choice(["#0b0b10", "#1a2b30", TEAL_HI])}" opacity="{r.uniform(0.5,1):.2f}"/>' for _ in range(26))
    marks["disintegrated"] = ("", f'<path d="{rnd_blob(r, 32, 32, 20, 10, 0.35)}" fill="#07090c" stroke="{TEAL}" stroke-width="1.5" stroke-dasharray="3 3"/>' + sq)
    br = []
    for k in range(5):
        branches(r, 32, 32, k * 2 * math.pi / 5 + r.uniform(-0.3, 0.3), 13, 4, br)
    marks["electrocuted"] = (d0, f'<g filter="url(#g)"><path d="{" ".join(br)}" fill="none" stroke="#e0d4ff" stroke-width="2" stroke-linecap="round"/><circle cx="32" cy="32" r="5" fill="#fff"/></g>'
        f'<path d="{" ".join(br)}" fill="none" stroke="#7a4ad0" stroke-width="0.8" opacity="0.8"/>')
    ice = "".join(f'<path d="M{32}, {32} l{14*math.cos(a):.1f} {14*math.sin(a):.1f}" stroke="#fff" stroke-width="2"/>' for a in [k * math.pi / 3 for k in range(6)])
    shards = "".join(f'<polygon points="{x},{y-7} {x+4},{y} {x},{y+7} {x-4},{y}" fill="#e8fbff" opacity="0.85" transform="rotate({r.uniform(0,180):.0f} {x} {y})"/>'
                     for x, y in ((18, 20), (46, 22), (44, 46), (20, 44), (32, 12), (52, 34), (12, 32)))
    marks["frostbitten"] = (rad("a", [(0, "#dff6ff", 0.95), (0.6, "#7ac4e8", 0.8), (1, "#3a7ab0", 0)]),
        f'<path d="{rnd_blob(r, 32, 32, 27, 12, 0.2)}" fill="url(#a)"/>' + shards + ice)
    marks["impacted"] = (rad("a", [(0, "#303030", 0.95), (0.45, "#6a6a6a", 0.85), (0.8, "#b4b4b4", 0.5), (1, "#fff", 0)]),
        f'<path d="{rnd_blob(r, 32, 32, 28, 12, 0.22)}" fill="url(#a)"/><path d="{rnd_blob(r, 33, 31, 10, 8, 0.3)}" fill="#1a1a1a" opacity="0.7"/>')
    # The six harms that do not show are marked faintly (a puncture, a discoloured patch),
    # so the detectors, not the eye, tell them apart.
    marks["implanted"] = (rad("a", [(0, "#3a2a30", 0.3), (1, "#3a2a30", 0)]),
        '<circle cx="32" cy="32" r="14" fill="url(#a)"/><circle cx="32" cy="32" r="5" fill="none" stroke="#2a1a20" stroke-width="1.5" opacity="0.35"/>'
        '<circle cx="32" cy="32" r="1.8" fill="#1a0a10" opacity="0.55"/>')
    marks["infected"] = (rad("a", [(0, "#7a3a30", 0.32), (0.7, "#7a3a30", 0.14), (1, "#7a3a30", 0)]),
        '<ellipse cx="32" cy="33" rx="20" ry="16" fill="url(#a)"/><circle cx="30" cy="31" r="2" fill="#f0e0b0" opacity="0.35"/>'
        '<circle cx="30" cy="31" r="1" fill="#4a1010" opacity="0.5"/>')
    marks["laser_shot"] = (rad("a", [(0, "#000"), (0.4, "#1a0508"), (0.6, "#ff3a5a"), (0.75, "#ff9aa8", 0.7), (1, "#ff3a5a", 0)]),
        '<circle cx="32" cy="32" r="22" fill="url(#a)"/><circle cx="32" cy="32" r="7" fill="#000"/>')
    marks["laser_stabbed"] = (lin("a", [(0, "#ff3a5a", 0), (0.3, "#ff6a80"), (0.5, "#fff"), (0.7, "#ff6a80"), (1, "#ff3a5a", 0)], 0, 0, 0, 1) + d0,
        '<g transform="rotate(-35 32 32)"><rect x="4" y="26" width="56" height="12" rx="6" fill="url(#a)" filter="url(#g)"/><rect x="8" y="30.5" width="48" height="3" rx="1.5" fill="#1a0508"/></g>')
    cracks = "".join(f'<path d="M{32 + 7*math.cos(a):.1f} {32 + 7*math.sin(a):.1f} L{32 + 20*math.cos(a + 0.15):.1f} {32 + 20*math.sin(a + 0.15):.1f}" stroke="#3a3a3a" stroke-width="2"/>' for a in [k * 2 * math.pi / 7 + 0.3 for k in range(7)])
    marks["metal_shot"] = (rad("a", [(0, "#000"), (0.35, "#2a2a2a"), (0.5, "#8a8a8a"), (1, "#dcdcdc", 0)]),
        '<circle cx="32" cy="32" r="24" fill="url(#a)"/>' + cracks + '<circle cx="32" cy="32" r="6" fill="#000"/>')
    marks["metal_stabbed"] = (rad("a", [(0, "#5a5a5a", 0.9), (1, "#c8c8c8", 0)]),
        '<ellipse cx="32" cy="32" rx="26" ry="12" fill="url(#a)" transform="rotate(40 32 32)"/>'
        '<path d="M16 18 Q32 30 48 46 Q34 34 16 18 Z" fill="#0a0a0a" stroke="#1a1a1a" stroke-width="3" stroke-linejoin="round"/>')
    marks["parasited"] = (rad("a", [(0, "#4a2a50", 0.26), (1, "#4a2a50", 0)]),
        '<circle cx="32" cy="32" r="15" fill="url(#a)"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#1a0a1c" opacity="0.55"/>' for x, y in ((28, 31), (36, 33))))
    marks["poisoned"] = (rad("a", [(0, "#4a3a6a", 0.24), (0.6, "#4a3a6a", 0.14), (1, "#4a3a6a", 0)]),
        '<path d="M14 30 Q18 16 32 16 Q48 14 50 30 Q54 44 40 48 Q26 52 18 44 Q10 38 14 30 Z" fill="url(#a)"/>'
        '<path d="M24 28 Q30 32 28 40 M36 24 Q38 32 44 36" stroke="#3a2a50" stroke-width="1.2" fill="none" opacity="0.25"/>')
    marks["pulsed"] = (rad("a", [(0, "#dce8ff", 0.22), (1, "#dce8ff", 0)]),
        '<circle cx="32" cy="32" r="18" fill="url(#a)"/>'
        + "".join(f'<circle cx="32" cy="32" r="{rr}" fill="none" stroke="#4a5a8a" stroke-width="1.2" opacity="{o}"/>' for rr, o in ((8, 0.3), (14, 0.18))))
    marks["radiated"] = (rad("a", [(0, "#5a5018", 0.3), (1, "#5a5018", 0)]),
        "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#a)"/>' for x, y, rx, ry in ((28, 30, 14, 11), (38, 36, 11, 9), (30, 40, 8, 6))))
    marks["severed"] = (d0, f'<path d="M6 46 L58 18" stroke="{TEAL_HI}" stroke-width="4" stroke-dasharray="6 5" filter="url(#g)"/>'
        '<path d="M10 40 Q20 30 16 22 M50 26 Q42 36 48 44" stroke="#e04a5a" stroke-width="3" fill="none" stroke-linecap="round"/>')
    for name, (defs, body) in marks.items():
        write(f"damages/{name}.svg", svg(64, 64, body, defs))

# ---------- diseases (64x64 specimen roundels) ----------
def diseases():
    r = random.Random(31)
    def roundel(col, inner):
        d = rad("a", [(0, shade(col, -0.55)), (1, shade(col, -0.85))]) + glow("g", 1.5, 0.8)
        return d, (f'<circle cx="32" cy="32" r="28" fill="url(#a)" stroke="{col}" stroke-width="3"/>'
                   f'<g clip-path="url(#c)">{inner}</g>'), f'<clipPath id="c"><circle cx="32" cy="32" r="26"/></clipPath>'
    def dots(n, col, rmin, rmax):
        return "".join(f'<circle cx="{r.uniform(10,54):.1f}" cy="{r.uniform(10,54):.1f}" r="{r.uniform(rmin,rmax):.1f}" fill="{col}"/>' for _ in range(n))
    def rods(n, col):
        return "".join(f'<rect x="{r.uniform(10,50):.1f}" y="{r.uniform(10,50):.1f}" width="12" height="4.5" rx="2.2" fill="{col}" transform="rotate({r.uniform(0,180):.0f} 32 32)"/>' for _ in range(n))
    tangle = []
    for k in range(4):
        branches(r, r.uniform(16, 48), r.uniform(16, 48), r.uniform(0, 6.3), 10, 4, tangle)
    hexes = "".join(f'<polygon points="{" ".join(f"{x + 6*math.cos(a):.1f},{y + 6*math.sin(a):.1f}" for a in [k*math.pi/3 for k in range(6)])}" fill="none" stroke="#ffb36a" stroke-width="1.8"/>'
                    for x, y in ((22, 24), (32, 30), (42, 24), (22, 40), (42, 40), (32, 46), (32, 16)))
    spirals = "".join(f'<path d="M{x} {y} m0 -2 a2 2 0 1 1 -2 2 a4 4 0 1 1 4 -4 a6 6 0 1 1 -6 6" fill="none" stroke="#9ae0ff" stroke-width="1.8"/>' for x, y in ((22, 24), (42, 30), (28, 44)))
    waves = "".join(f'<path d="M4 {y} q7 -8 14 0 t14 0 t14 0 t14 0" fill="none" stroke="#ff9ad8" stroke-width="2"/>' for y in (20, 32, 44))
    spores = "".join(f'<g transform="translate({x} {y})"><circle r="4" fill="#d0ff6a"/>' + "".join(f'<path d="M0 0 L{8*math.cos(a):.1f} {8*math.sin(a):.1f}" stroke="#d0ff6a" stroke-width="1.4"/>' for a in [k*math.pi/4 for k in range(8)]) + '</g>' for x, y in ((22, 24), (42, 36), (26, 44)))
    drops_ = "".join(f'<path d="M{x} {y-7} Q{x+6} {y+1} {x} {y+5} Q{x-6} {y+1} {x} {y-7} Z" fill="#6ab8ff"/>' for x, y in ((22, 24), (40, 22), (30, 38), (44, 42), (18, 44)))
    eyes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="4" fill="#0a0a14" stroke="#b0a0ff" stroke-width="1.5"/><circle cx="{x}" cy="{y}" r="2" fill="#b0a0ff"/>' for x, y in ((22, 26), (42, 24), (32, 42)))
    alv = []
    branches(r, 32, 58, -math.pi / 2, 16, 5, alv)
    crystals = "".join(f'<polygon points="{x},{y-8} {x+5},{y} {x},{y+8} {x-5},{y}" fill="#ff6a7a" stroke="#ffd0d6" stroke-width="1" transform="rotate({r.uniform(-40,40):.0f} {x} {y})"/>' for x, y in ((22, 24), (40, 22), (30, 38), (44, 42), (18, 44)))
    flames = "".join(f'<path d="M{x} {y+8} Q{x-7} {y} {x} {y-9} Q{x+7} {y} {x} {y+8} Z" fill="#ff7a3a"/><path d="M{x} {y+6} Q{x-3} {y+1} {x} {y-3} Q{x+3} {y+1} {x} {y+6} Z" fill="#ffe07a"/>' for x, y in ((22, 26), (40, 24), (32, 42)))
    virus = "".join(f'<g transform="translate({x} {y})"><polygon points="{" ".join(f"{7*math.cos(a):.1f},{7*math.sin(a):.1f}" for a in [k*math.pi/3 for k in range(6)])}" fill="#ff5a8a"/>' + "".join(f'<path d="M{7*math.cos(a):.1f} {7*math.sin(a):.1f} L{11*math.cos(a):.1f} {11*math.sin(a):.1f}" stroke="#ff9ab8" stroke-width="1.6"/><circle cx="{11*math.cos(a):.1f}" cy="{11*math.sin(a):.1f}" r="1.6" fill="#ff9ab8"/>' for a in [k*math.pi/3 + 0.5 for k in range(6)]) + '</g>' for x, y in ((24, 26), (42, 40)))
    table = {
        "neuracis": ("#e4c25a", f'<path d="{" ".join(tangle)}" fill="none" stroke="#ffe07a" stroke-width="2" stroke-linecap="round"/>'),
        "zymotox": ("#8ad04a", dots(14, "#b8ff6a", 1.5, 4.5)),
        "hepnexis": ("#e08a4a", hexes),
        "introlis": ("#4ab0e0", spirals),
        "oscenica": ("#e05ab0", waves),
        "splexa": ("#9ad03a", spores),
        "drephoria": ("#4a8ae0", drops_),
        "noctyma": ("#7a6ad0", eyes),
        "pulmorak": ("#e07a9a", f'<path d="{" ".join(alv)}" fill="none" stroke="#ffb0c8" stroke-width="2.2" stroke-linecap="round"/>'),
        "cardryze": ("#e04a5a", crystals),
        "morbexis": ("#a0c05a", rods(12, "#d8f07a")),
        "thermalae": ("#ff7a3a", flames),
        "virellus": ("#ff5a8a", virus),
    }
    for name, (col, inner) in table.items():
        defs, body, clip = roundel(col, inner)
        write(f"diseases/{name}.svg", svg(64, 64, body, defs + clip))

# ---------- features (48x48) and dirt (72x72) ----------
def features():
    f = {
     "mole": (rad("a", [(0, "#5a3a2a"), (1, "#2a160e")], 0.4, 0.4, 0.6), '<ellipse cx="24" cy="24" rx="8" ry="7" fill="url(#a)"/><circle cx="21" cy="21" r="2" fill="#fff" opacity="0.3"/>'),
     "scar": ("", '<path d="M8 36 Q24 20 40 12" stroke="#f0d0c8" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.85"/>'
              + "".join(f'<path d="M{x-3} {y-4} L{x+3} {y+4}" stroke="#a06a60" stroke-width="2"/>' for x, y in ((14, 30), (22, 23), (30, 18), (37, 14)))),
     "pearcing": (lin("a", [(0, "#fff"), (1, "#8a9aa0")]), '<circle cx="24" cy="26" r="12" fill="none" stroke="url(#a)" stroke-width="4"/><circle cx="24" cy="14" r="4.5" fill="url(#a)" stroke="#303a40" stroke-width="1.5"/><circle cx="36" cy="26" r="3" fill="#c9bc53"/>'),
     "tattoo": ("", '<g fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"><path d="M24 4 L40 24 L24 44 L8 24 Z"/><path d="M24 14 V34 M14 24 H34"/><circle cx="24" cy="24" r="5"/></g>'),
     "barcode": ("", "".join(f'<rect x="{x}" y="12" width="{w}" height="24" fill="#fff"/>' for x, w in ((6, 3), (11, 1.5), (14, 4), (20, 1.5), (23, 2.5), (28, 4), (34, 1.5), (37, 3), (42, 1.5))) ),
     "implant": (lin("a", [(0, "#e8f0f2"), (1, "#6a7a80")]), f'<rect x="10" y="12" width="28" height="24" rx="6" fill="url(#a)" stroke="#1a2a30" stroke-width="2"/><rect x="15" y="17" width="12" height="4" rx="2" fill="#1a2a30"/><circle cx="31" cy="28" r="3.5" fill="{TEAL_HI}"/>'),
    }
    for name, (defs, body) in f.items():
        write(f"features/{name}.svg", svg(48, 48, body, defs))
    for i in (1, 2, 3):
        r = random.Random(40 + i)
        col = ["#4a3a26", "#3a3a2e", "#52402c"][i - 1]
        d = f'<filter id="b"><feGaussianBlur stdDeviation="1.2"/></filter>'
        b = f'<g filter="url(#b)" opacity="0.82"><path d="{rnd_blob(r, 36, 36, 22, 9, 0.45)}" fill="{col}"/>'
        b += "".join(f'<circle cx="{r.uniform(8,64):.1f}" cy="{r.uniform(8,64):.1f}" r="{r.uniform(1.5,4.5):.1f}" fill="{col}"/>' for _ in range(10))
        b += f'<path d="{rnd_blob(r, 32, 34, 9, 7, 0.4)}" fill="{shade(col, -0.5)}" opacity="0.6"/></g>'
        write(f"features/dirt_{i}.svg", svg(72, 72, b, d))

# ---------- carried items (96x96) ----------
def items():
    d = lin("m", [(0, "#e8f0f2"), (1, "#6a7a80")]) + glow("g", 2.5, 0.9)
    it = {
     "job_chip": '<path d="M14 22 H70 L82 34 V74 H14 Z" fill="url(#m)" stroke="#05090b" stroke-width="3" stroke-linejoin="round"/>'
                 f'<rect x="22" y="30" width="44" height="36" rx="4" fill="#0b1a20"/><path d="M70 22 V34 H82" fill="none" stroke="#05090b" stroke-width="2"/>'
                 + "".join(f'<rect x="{x}" y="74" width="5" height="8" fill="#c9a84a"/>' for x in range(20, 76, 10)),
     "data_file": f'<rect x="16" y="14" width="64" height="68" rx="8" fill="#0b1a20" stroke="{TEAL}" stroke-width="3" filter="url(#g)"/>'
             f'<path d="M28 32 H68 M28 46 H60 M28 60 H66" stroke="{TEAL_HI}" stroke-width="4" stroke-linecap="round"/>'
             f'<rect x="36" y="6" width="24" height="12" rx="3" fill="url(#m)" stroke="#05090b" stroke-width="2"/>'
             '<path d="M60 66 L72 78 M66 62 L74 70" stroke="#fff" stroke-opacity="0.4" stroke-width="2"/>',
     "artifact_shard": '<path d="M54 6 L74 30 L62 90 L40 70 L26 36 Z" fill="#1e1a2a" stroke="#05090b" stroke-width="3" stroke-linejoin="round"/>'
                 '<path d="M54 6 L48 44 L62 90 M26 36 L48 44 L74 30" fill="none" stroke="#6a5a9a" stroke-width="2"/>'
                 f'<g fill="none" stroke="{TEAL_HI}" stroke-width="2" opacity="0.7" filter="url(#g)"><path d="M14 44 Q8 50 14 56"/><path d="M84 40 Q90 46 84 52"/></g>',
     "ration_wrapper": lin("f", [(0, "#f0f4f6"), (0.5, "#a8b4ba"), (1, "#e0e6e8")], 0, 0, 1, 1)
                 + '<path d="M14 30 L30 22 L44 30 L60 20 L80 30 L84 62 L66 74 L50 66 L32 76 L12 64 Z" fill="url(#f)" stroke="#05090b" stroke-width="3" stroke-linejoin="round"/>'
                 '<path d="M30 22 L32 76 M60 20 L66 74 M20 44 L46 40 L78 46" fill="none" stroke="#5a6a70" stroke-width="2"/>'
                 f'<rect x="36" y="44" width="24" height="10" fill="{LAMP_OFF}" opacity="0.8"/>',
     "transit_token": '<circle cx="48" cy="48" r="32" fill="#b08a4a" stroke="#05090b" stroke-width="3"/>'
                 '<circle cx="48" cy="48" r="24" fill="none" stroke="#6a4a1a" stroke-width="3"/><circle cx="48" cy="48" r="7" fill="#0b1a20"/>'
                 '<path d="M30 32 Q36 26 44 24" stroke="#fff" stroke-opacity="0.5" stroke-width="3" fill="none"/>',
     "amber_vial": f'<rect x="34" y="10" width="28" height="12" rx="3" fill="url(#m)" stroke="#05090b" stroke-width="2"/>'
                    f'<path d="M36 22 H60 V36 Q76 48 72 68 Q68 88 48 88 Q28 88 24 68 Q20 48 36 36 Z" fill="#0b1a20" stroke="#05090b" stroke-width="3"/>'
                    '<path d="M28 54 Q48 46 68 54 Q72 84 48 85 Q26 84 28 54 Z" fill="#e8a030" filter="url(#g)" opacity="0.95"/>'
                    '<circle cx="40" cy="64" r="3" fill="#fff" opacity="0.7"/><path d="M30 44 Q28 60 32 74" stroke="#fff" stroke-opacity="0.35" stroke-width="3" fill="none"/>',
    }
    for name, body in it.items():
        write(f"items/{name}.svg", svg(96, 96, body, d))

limb_icons(); organs(); damages(); diseases(); features(); items()
print("catalogue done")
