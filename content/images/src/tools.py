"""The bench tools, the time detector with its needle, and the findings display."""
import math
from common import *

STEEL_DEFS = (lin("steel", [(0, "#f2f6f7"), (0.45, "#b9c7cc"), (1, "#6f848c")]) +
              lin("dark", [(0, "#4a5f67"), (1, "#1c2a30")]) + glow("g", 2.5, 0.9))
OUT = 'stroke="#05090b" stroke-width="3" stroke-linejoin="round"'

def tool(rel, w, h, body, extra=""):
    write(rel, svg(w, h, body, STEEL_DEFS + extra))

# damage detector: a hand scanner with a lens head
tool("tools/damage_detector.svg", 200, 130,
     f'<path d="M40 70 L72 70 L84 120 Q86 126 78 126 L56 126 Q50 126 48 120 Z" fill="url(#dark)" {OUT}/>'
     f'<rect x="10" y="20" width="160" height="58" rx="22" fill="url(#steel)" {OUT}/>'
     f'<rect x="150" y="14" width="42" height="70" rx="14" fill="url(#dark)" {OUT}/>'
     f'<rect x="166" y="24" width="18" height="50" rx="8" fill="{TEAL_HI}" filter="url(#g)"/>'
     f'<rect x="30" y="34" width="90" height="20" rx="6" fill="#0b1519" stroke="#05090b" stroke-width="2"/>'
     f'<path d="M36 44 L52 44 L58 36 L66 52 L72 44 L112 44" fill="none" stroke="{TEAL}" stroke-width="2.5" filter="url(#g)"/>'
     '<path d="M22 28 H140" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')

# autopsy: a laser scalpel
tool("tools/autopsy.svg", 220, 80,
     f'<path d="M150 34 L212 40 L150 46 Z" fill="{TEAL_HI}" filter="url(#g)"/>'
     f'<rect x="8" y="24" width="130" height="32" rx="16" fill="url(#steel)" {OUT}/>'
     f'<path d="M132 26 L156 32 V48 L132 54 Z" fill="url(#dark)" {OUT}/>'
     + "".join(f'<rect x="{x}" y="27" width="6" height="26" rx="2" fill="#000" opacity="0.25"/>' for x in (30, 42, 54, 66))
     + f'<circle cx="108" cy="40" r="6" fill="{TEAL}" filter="url(#g)"/>'
     '<path d="M20 31 H124" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')

# cleaning: a mist wand with three indicator sockets (Light1..3 sit on them)
tool("tools/cleaning.svg", 200, 120,
     f'<path d="M30 64 L58 64 L66 112 Q67 117 61 117 L42 117 Q37 117 36 112 Z" fill="url(#dark)" {OUT}/>'
     f'<rect x="8" y="26" width="130" height="46" rx="18" fill="url(#steel)" {OUT}/>'
     f'<path d="M136 32 L178 18 Q190 16 190 28 V70 Q190 82 178 80 L136 66 Z" fill="url(#dark)" {OUT}/>'
     f'<ellipse cx="186" cy="49" rx="5" ry="24" fill="{TEAL_HI}" filter="url(#g)" opacity="0.8"/>'
     + "".join(f'<circle cx="{x}" cy="49" r="8" fill="#0b1519" stroke="#05090b" stroke-width="2"/>' for x in (44, 72, 100))
     + '<path d="M20 34 H126" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
d = rad("l", [(0, "#fff"), (0.5, "#fff", 0.9), (1, "#fff", 0)])
write("tools/cleaning_light.svg", svg(20, 20, '<circle cx="10" cy="10" r="10" fill="url(#l)"/>', d))
d = lin("r", [(0, "#fff", 0.85), (1, "#fff", 0)], 0, 0, 1, 0) + scanlines("s", "#fff", 5, 0.35)
write("tools/cleaning_ray.svg", svg(220, 120, '<path d="M0 50 L220 0 V120 Z" fill="url(#r)"/><path d="M0 50 L220 0 V120 Z" fill="url(#s)"/>', d))

# extraction: a gripper with two prongs and a lifting ring
tool("tools/extraction.svg", 220, 100,
     f'<path d="M140 40 L206 22 L210 30 L150 48 Z" fill="url(#steel)" {OUT}/>'
     f'<path d="M140 60 L206 78 L210 70 L150 52 Z" fill="url(#steel)" {OUT}/>'
     f'<rect x="10" y="30" width="134" height="40" rx="20" fill="url(#steel)" {OUT}/>'
     f'<ellipse cx="150" cy="50" rx="10" ry="26" fill="none" stroke="{TEAL_HI}" stroke-width="4" filter="url(#g)"/>'
     f'<rect x="40" y="40" width="60" height="20" rx="6" fill="url(#dark)" stroke="#05090b" stroke-width="2"/>'
     + "".join(f'<rect x="{x}" y="45" width="8" height="10" rx="2" fill="{TEAL}" opacity="{o}"/>' for x, o in ((48, 1), (62, 0.7), (76, 0.4)))
     + '<path d="M22 37 H130" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')

# liquid detector: a sampling probe with a vial window
tool("tools/liquid_detector.svg", 90, 170,
     f'<path d="M38 120 L52 120 L47 166 L43 166 Z" fill="url(#steel)" {OUT}/>'
     f'<rect x="18" y="8" width="54" height="118" rx="20" fill="url(#steel)" {OUT}/>'
     f'<rect x="30" y="30" width="30" height="60" rx="12" fill="#0b1519" stroke="#05090b" stroke-width="2"/>'
     f'<rect x="34" y="56" width="22" height="30" rx="9" fill="{TEAL}" opacity="0.85" filter="url(#g)"/>'
     f'<circle cx="45" cy="108" r="6" fill="url(#dark)" stroke="#05090b" stroke-width="2"/>'
     '<path d="M26 20 V110" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
d = rad("l", [(0, "#fff"), (0.4, TEAL_HI, 0.8), (1, TEAL, 0)])
write("tools/liquid_light.svg", svg(60, 60, '<circle cx="30" cy="30" r="30" fill="url(#l)"/>', d))

# the day-0 hint over the damage detector: a hologram arrow that points up and right, toward the table
def tutor_arrow():
    d = glow("g", 3, 0.9) + scanlines("s", TEAL_HI, 4, 0.3)
    shape = "M14 82 L58 38 L44 28 L88 12 L74 56 L64 42 L20 86 Z"
    b = (f'<path d="{shape}" fill="{TEAL}" fill-opacity="0.45" stroke="{TEAL_HI}" stroke-width="4" '
         f'stroke-linejoin="round" filter="url(#g)"/><path d="{shape}" fill="url(#s)"/>')
    write("tools/tutor_arrow.svg", svg(96, 96, b, d))

tutor_arrow()

# time detector: a dial; the needle turns about the centre, 0 degrees = straight up, clockwise positive
def polar(cx, cy, r, a):
    t = math.radians(a)
    return cx + r * math.sin(t), cy - r * math.cos(t)

def arc(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0); x1, y1 = polar(cx, cy, r, a1)
    large = 1 if a1 - a0 > 180 else 0
    return f"M{x0:.1f} {y0:.1f} A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f}"

def time_detector():
    c = 140
    d = (rad("face", [(0, "#12262e"), (1, "#060c0f")]) + lin("rim", [(0, "#6b8893"), (1, "#1a2b32")]) + glow("g", 2.5, 0.9))
    b = [f'<circle cx="{c}" cy="{c}" r="134" fill="url(#rim)" stroke="#05090b" stroke-width="4"/>',
         f'<circle cx="{c}" cy="{c}" r="118" fill="url(#face)" stroke="#05090b" stroke-width="3"/>']
    # bands between the marks: fresh (teal) to old (pink)
    marks = [(-120, "<1"), (-105.5, "1"), (-47, "2"), (14, "3"), (28, ">3")]
    bands = [(-135, -112.75, TEAL_HI), (-112.75, -76, TEAL), (-76, -16, GOLD), (-16, 21, INDIRECT), (21, 40, PINK)]
    for a0, a1, col in bands:
        b.append(f'<path d="{arc(c, c, 100, a0, a1)}" fill="none" stroke="{col}" stroke-width="14" opacity="0.8"/>')
    for a in range(-135, 41, 5):
        x0, y0 = polar(c, c, 108, a); x1, y1 = polar(c, c, 114 if a % 15 else 118, a)
        b.append(f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{TEAL}" stroke-width="2"/>')
    for i, (a, label) in enumerate(marks):
        x0, y0 = polar(c, c, 90, a); x1, y1 = polar(c, c, 110, a)
        b.append(f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="#fff" stroke-width="3.5" filter="url(#g)"/>')
        lx, ly = polar(c, c, 52 if i in (1, 4) else 76, a)
        b.append(f'<text x="{lx:.1f}" y="{ly + 6:.1f}" fill="{TEAL_HI}" font-family="DejaVu Sans" font-weight="bold" font-size="18" text-anchor="middle">{label.replace("<", "&lt;").replace(">", "&gt;")}</text>')
    b.append(f'<text x="{c}" y="{c + 62}" fill="{TEAL}" font-family="DejaVu Sans" font-size="14" text-anchor="middle" letter-spacing="2">DAYS</text>')
    x, y = polar(c, c, 100, -135)
    b.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{LAMP_OFF}"/>')
    write("tools/time_detector.svg", svg(280, 280, "".join(b), d))
    # the needle, drawn white so the detector can flash it
    nb = (f'<path d="M{c} 36 L{c + 6} {c} L{c} {c + 22} L{c - 6} {c} Z" fill="#fff" stroke="#05090b" stroke-width="2" filter="url(#g)"/>'
          f'<circle cx="{c}" cy="{c}" r="13" fill="#c9d6da" stroke="#05090b" stroke-width="3"/><circle cx="{c}" cy="{c}" r="4" fill="#05090b"/>')
    write("tools/time_needle.svg", svg(280, 280, nb, glow("g", 2, 0.8)))

time_detector()

# display: the findings screen beside the table (600x380)
def display():
    d = (lin("bez", [(0, "#3c5965"), (1, "#111f26")]) + rad("glass", [(0, "#0f2e36"), (1, "#061014")], 0.5, 0.4, 0.75)
         + scanlines("s", TEAL_HI, 4, 0.06) + glow("g", 3, 0.9))
    b = ['<rect x="4" y="4" width="592" height="372" rx="26" fill="url(#bez)" stroke="#05090b" stroke-width="4"/>',
         f'<rect x="8" y="8" width="584" height="364" rx="22" fill="none" stroke="{STEEL_HI}" stroke-width="2"/>',
         '<rect x="26" y="26" width="548" height="328" rx="12" fill="url(#glass)" stroke="#05090b" stroke-width="3"/>',
         '<rect x="26" y="26" width="548" height="328" rx="12" fill="url(#s)"/>',
         f'<rect x="27" y="27" width="546" height="326" rx="11" fill="none" stroke="{TEAL}" stroke-opacity="0.5" stroke-width="2" filter="url(#g)"/>',
         f'<path d="M40 96 H560" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2"/>',
         '<path d="M40 40 L120 40" stroke="#fff" stroke-opacity="0.15" stroke-width="6" stroke-linecap="round"/>',
         f'<circle cx="560" cy="364" r="4" fill="{TEAL}" filter="url(#g)"/>']
    write("tools/display.svg", svg(600, 380, "".join(b), d))

display()
print("tools done")
