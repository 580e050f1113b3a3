"""Skin textures as colour-free tiles (black and white at low alpha), laid over a limb's own colour."""
import random, math
from common import *

def _tile(pid, size, body):
    return f'<pattern id="{pid}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">{body}</pattern>'

def fiber(pid):
    b = []
    for i in range(0, 48, 8):
        b.append(f'<path d="M0 {i+4} Q12 {i+1} 24 {i+4} T48 {i+4}" stroke="#000" stroke-opacity="0.28" stroke-width="3" fill="none"/>')
        b.append(f'<path d="M{i+4} 0 Q{i+7} 12 {i+4} 24 T{i+4} 48" stroke="#fff" stroke-opacity="0.16" stroke-width="2" fill="none"/>')
    return _tile(pid, 48, "".join(b))

def rock(pid):
    r = random.Random(3)
    b = []
    for gx in range(0, 64, 32):
        for gy in range(0, 64, 32):
            cx, cy = gx + 16 + r.uniform(-4, 4), gy + 16 + r.uniform(-4, 4)
            pts = []
            for k in range(6):
                a = k * math.pi / 3 + r.uniform(-0.3, 0.3)
                rr = r.uniform(12, 17)
                pts.append(f"{cx + rr*math.cos(a):.1f},{cy + rr*math.sin(a):.1f}")
            b.append(f'<polygon points="{" ".join(pts)}" fill="#fff" fill-opacity="{r.uniform(0.04, 0.14):.2f}" stroke="#000" stroke-opacity="0.45" stroke-width="2.2"/>')
            b.append(f'<circle cx="{cx - 4:.1f}" cy="{cy - 4:.1f}" r="2" fill="#000" fill-opacity="0.25"/>')
    return _tile(pid, 64, "".join(b))

def fur(pid):
    r = random.Random(5)
    b = []
    for _ in range(70):
        x, y = r.uniform(0, 48), r.uniform(0, 48)
        a = r.uniform(60, 120) * math.pi / 180
        l = r.uniform(6, 11)
        col, op = ("#000", 0.35) if r.random() < 0.5 else ("#fff", 0.22)
        b.append(f'<path d="M{x:.1f} {y:.1f} q{l*math.cos(a)*0.5:.1f} {l*0.4:.1f} {l*math.cos(a):.1f} {l*math.sin(a):.1f}" stroke="{col}" stroke-opacity="{op}" stroke-width="1.6" fill="none" stroke-linecap="round"/>')
    return _tile(pid, 48, "".join(b))

def metal(pid):
    b = ['<rect width="64" height="64" fill="#fff" fill-opacity="0.04"/>',
         '<path d="M0 0.5 H64 M0.5 0 V64" stroke="#000" stroke-opacity="0.5" stroke-width="2"/>',
         '<path d="M2 2.5 H62 M2.5 2 V62" stroke="#fff" stroke-opacity="0.25" stroke-width="1"/>']
    for y in range(8, 64, 6):
        b.append(f'<path d="M4 {y} H60" stroke="#fff" stroke-opacity="0.08" stroke-width="1"/>')
    for x, y in ((7, 7), (57, 7), (7, 57), (57, 57)):
        b.append(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#000" fill-opacity="0.4"/><circle cx="{x-0.7}" cy="{y-0.7}" r="1" fill="#fff" fill-opacity="0.5"/>')
    return _tile(pid, 64, "".join(b))

def chitin(pid):
    b = []
    for row in range(3):
        for col in range(3):
            x = col * 24 + (12 if row % 2 else 0) - 12
            y = row * 18 - 4
            b.append(f'<path d="M{x} {y+10} Q{x+12} {y-4} {x+24} {y+10} Q{x+12} {y+26} {x} {y+10} Z" fill="#fff" fill-opacity="0.10" stroke="#000" stroke-opacity="0.45" stroke-width="2"/>')
            b.append(f'<path d="M{x+6} {y+6} Q{x+12} {y+1} {x+18} {y+6}" stroke="#fff" stroke-opacity="0.35" stroke-width="1.5" fill="none"/>')
    return _tile(pid, 48, "".join(b)).replace('height="48"', 'height="54"', 1)

def crystal(pid):
    r = random.Random(9)
    b = []
    pts = [(0, 0), (32, 0), (64, 0), (0, 32), (64, 32), (0, 64), (32, 64), (64, 64), (30, 30), (14, 14), (48, 16), (18, 48), (46, 50)]
    tris = [(0, 9, 1), (1, 10, 2), (1, 9, 8), (1, 8, 10), (10, 4, 2), (10, 8, 4), (0, 3, 9), (9, 3, 8), (3, 11, 8), (3, 5, 11),
            (5, 6, 11), (11, 6, 8), (8, 6, 12), (6, 7, 12), (12, 7, 4), (8, 12, 4)]
    for a, bb, c in tris:
        p = " ".join(f"{pts[i][0]},{pts[i][1]}" for i in (a, bb, c))
        shade_ = r.choice([("#fff", 0.22), ("#fff", 0.10), ("#000", 0.12), ("#000", 0.25), ("#fff", 0.35)])
        b.append(f'<polygon points="{p}" fill="{shade_[0]}" fill-opacity="{shade_[1]}" stroke="#fff" stroke-opacity="0.35" stroke-width="1.2"/>')
    return _tile(pid, 64, "".join(b))

def slime(pid):
    r = random.Random(11)
    b = []
    for _ in range(9):
        x, y, rr = r.uniform(4, 60), r.uniform(4, 60), r.uniform(2.5, 7)
        b.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rr:.1f}" fill="#fff" fill-opacity="0.10" stroke="#fff" stroke-opacity="0.35" stroke-width="1.2"/>')
        b.append(f'<circle cx="{x - rr*0.35:.1f}" cy="{y - rr*0.35:.1f}" r="{rr*0.3:.1f}" fill="#fff" fill-opacity="0.7"/>')
    b.append('<path d="M10 0 Q14 16 8 30 M40 0 Q46 20 42 40" stroke="#000" stroke-opacity="0.15" stroke-width="5" fill="none" stroke-linecap="round"/>')
    return _tile(pid, 64, "".join(b))

def bark(pid):
    b = []
    for i, x in enumerate(range(4, 64, 10)):
        w = 3 if i % 2 else 2
        b.append(f'<path d="M{x} 0 Q{x+5} 16 {x} 32 T{x} 64" stroke="#000" stroke-opacity="0.45" stroke-width="{w}" fill="none"/>')
        b.append(f'<path d="M{x+3} 0 Q{x+8} 16 {x+3} 32 T{x+3} 64" stroke="#fff" stroke-opacity="0.12" stroke-width="1.5" fill="none"/>')
    b.append('<ellipse cx="34" cy="40" rx="5" ry="8" fill="#000" fill-opacity="0.3" stroke="#fff" stroke-opacity="0.15"/>')
    return _tile(pid, 64, "".join(b))

def synthetic(pid):
    b = []
    for row in range(4):
        for col in range(4):
            x = col * 16 + (8 if row % 2 else 0)
            y = row * 14
            b.append(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#fff" fill-opacity="0.28"/>')
    b.append('<path d="M0 31.5 H64" stroke="#000" stroke-opacity="0.25" stroke-width="1.5"/>')
    b.append('<path d="M0 33 H64" stroke="#fff" stroke-opacity="0.15" stroke-width="1"/>')
    return _tile(pid, 64, "".join(b)).replace('height="64"', 'height="56"', 1)

SKINS = {"FIBER": fiber, "ROCK": rock, "FUR": fur, "METAL": metal, "CHITIN": chitin, "CRYSTAL": crystal,
         "SLIME": slime, "BARK": bark, "SYNTHETIC": synthetic}
# the colour a skin swatch is shown in (the database shows skins apart from any species)
SWATCH = {"FIBER": "#c9a86a", "ROCK": "#8b8f94", "FUR": "#b07a4a", "METAL": "#8fa3b0", "CHITIN": "#5a7a4e",
          "CRYSTAL": "#6fb7d8", "SLIME": "#6cc48a", "BARK": "#7a5a3c", "SYNTHETIC": "#d8dde3"}

def swatch(name):
    col = SWATCH[name]
    d = (SKINS[name]("t") + rad("base", [(0, shade(col, 0.25)), (1, shade(col, -0.45))], 0.4, 0.35, 0.8) + glow("g", 3, 0.8))
    b = ('<rect x="8" y="8" width="240" height="240" rx="28" fill="url(#base)"/>'
         '<rect x="8" y="8" width="240" height="240" rx="28" fill="url(#t)"/>'
         f'<rect x="8" y="8" width="240" height="240" rx="28" fill="none" stroke="{TEAL}" stroke-width="4" filter="url(#g)"/>')
    write(f"skins/{name.lower()}.svg", svg(256, 256, b, d))

if __name__ == "__main__":
    for n in SKINS:
        swatch(n)
    print("skins done")
