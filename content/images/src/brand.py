"""Logos, the application icon and the mouse cursors."""
from common import *

def sigil(cx, cy, s):
    """The Xenopsy mark: an alien eye in a hexagonal scanner ring."""
    pts = " ".join(f"{cx + s * x:.1f},{cy + s * y:.1f}" for x, y in ((0, -1), (0.866, -0.5), (0.866, 0.5), (0, 1), (-0.866, 0.5), (-0.866, -0.5)))
    return (f'<polygon points="{pts}" fill="#0a1a20" stroke="{TEAL}" stroke-width="{s*0.09:.1f}" filter="url(#g)"/>'
            f'<path d="M{cx - s*0.62:.1f} {cy:.1f} Q{cx:.1f} {cy - s*0.62:.1f} {cx + s*0.62:.1f} {cy:.1f} Q{cx:.1f} {cy + s*0.62:.1f} {cx - s*0.62:.1f} {cy:.1f} Z" fill="{TEAL}" fill-opacity="0.25" stroke="{TEAL_HI}" stroke-width="{s*0.06:.1f}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{s*0.13:.1f}" ry="{s*0.3:.1f}" fill="{TEAL_HI}"/>'
            f'<path d="M{cx - s*0.95:.1f} {cy:.1f} H{cx - s*0.7:.1f} M{cx + s*0.7:.1f} {cy:.1f} H{cx + s*0.95:.1f}" stroke="{PINK}" stroke-width="{s*0.05:.1f}"/>')

def logo(rel, title, sub, title_font, title_size, spacing):
    d = (glow("g", 6, 1) + lin("t", [(0, "#d8ffff"), (0.5, TEAL_HI), (1, TEAL)]) + scanlines("s", "#05090b", 4, 0.35))
    b = (sigil(150, 150, 110) +
         f'<text x="290" y="{150 + title_size*0.36:.0f}" font-family="{title_font}" font-weight="bold" font-size="{title_size}" letter-spacing="{spacing}" fill="url(#t)" filter="url(#g)">{title}</text>'
         f'<text x="290" y="{150 + title_size*0.36:.0f}" font-family="{title_font}" font-weight="bold" font-size="{title_size}" letter-spacing="{spacing}" fill="url(#s)">{title}</text>'
         f'<path d="M296 226 H1080" stroke="{TEAL}" stroke-opacity="0.6" stroke-width="3"/>'
         f'<text x="298" y="262" font-family="DejaVu Sans" font-size="24" letter-spacing="6" fill="{TEAL}">{sub}</text>')
    write(rel, svg(1100, 300, b, d))

logo("logo.svg", "XENOPSY", "XENO-FORENSIC MORTUARY · SEL CORP", "DejaVu Sans", 128, 10)
logo("cn_logo.svg", "异星验尸", "XENOPSY · 异星法医停尸间", "Noto Sans CJK SC", 150, 20)

# application icon (256x256)
d = glow("g", 5, 1) + rad("bg", [(0, "#12303a"), (1, "#050b0e")], 0.5, 0.45, 0.7)
b = '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#bg)" stroke="#2a4450" stroke-width="6"/>' + sigil(128, 128, 92)
write("icon.svg", svg(256, 256, b, d))

# cursors (48x48; the hot spot is the tip at 3,3 for the pointers, the centre for grab)
def pointer(extra=""):
    return ('<path d="M3 3 L3 37 L12 29 L18 43 L25 40 L19 26 L31 26 Z" fill="#e8fbfb" stroke="#05090b" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M6 9 L6 30 L12 25 M10 22 L24 23" fill="none" stroke="{TEAL}" stroke-width="2" stroke-linejoin="round"/>' + extra)
write("cursors/mouse.svg", svg(48, 48, pointer()))
write("cursors/hover.svg", svg(48, 48, pointer(f'<circle cx="34" cy="34" r="10" fill="none" stroke="{GOLD}" stroke-width="3.5"/><circle cx="34" cy="34" r="3.5" fill="{GOLD}"/>'), glow("g", 1.5, 0.8)))
write("cursors/cursor.svg", svg(48, 48, pointer(f'<circle cx="34" cy="34" r="10" fill="#05090b" stroke="{WRONG}" stroke-width="3.5"/><path d="M27 41 L41 27" stroke="{WRONG}" stroke-width="3.5"/>')))
grab = ('<path d="M10 22 Q10 12 18 12 L30 12 Q38 12 38 22 L38 32 Q38 42 24 42 Q10 42 10 32 Z" fill="#e8fbfb" stroke="#05090b" stroke-width="2.5"/>'
        + "".join(f'<path d="M{x} 12 V22" stroke="#05090b" stroke-width="2"/>' for x in (18, 24, 30))
        + f'<path d="M14 30 Q24 36 34 30" fill="none" stroke="{TEAL}" stroke-width="2.5"/>'
        f'<circle cx="24" cy="24" r="22" fill="none" stroke="{TEAL}" stroke-width="2" stroke-dasharray="5 5"/>')
write("cursors/grab.svg", svg(48, 48, grab))
print("brand done")
