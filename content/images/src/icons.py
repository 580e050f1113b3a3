"""Icons: marks, disposal and destination signs, colour, height and occupation icons."""
from common import *

W = 64
def icon(rel, body, defs="", glow_on=True):
    d = glow("g", 1.6, 0.7) + defs
    b = f'<g filter="url(#g)">{body}</g>' if glow_on else body
    write(rel, svg(W, W, b, d))

# --- tintable marks (drawn white; the game tints them) ---
icon("icons/check.svg", '<path d="M12 34 L26 47 L52 17" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
icon("icons/cross.svg", '<path d="M16 16 L48 48 M48 16 L16 48" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>')
icon("icons/warning.svg",
     f'<path d="M32 6 L60 56 H4 Z" fill="{GOLD}" stroke="#fff3a8" stroke-width="3" stroke-linejoin="round"/>'
     f'<rect x="28.5" y="22" width="7" height="20" rx="3" fill="{INK}"/><circle cx="32" cy="48.5" r="4" fill="{INK}"/>')
icon("icons/filter_parts.svg",
     f'<g fill="none" stroke="{TEAL}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round">'
     '<circle cx="32" cy="11" r="7"/><rect x="22" y="21" width="20" height="22" rx="6"/>'
     '<path d="M20 25 L9 38 M44 25 L55 38 M27 45 L24 59 M37 45 L40 59"/></g>'
     f'<g fill="{TEAL_HI}"><circle cx="9" cy="38" r="2.5"/><circle cx="55" cy="38" r="2.5"/><circle cx="24" cy="59" r="2.5"/><circle cx="40" cy="59" r="2.5"/></g>')
icon("icons/family.svg",
     '<g fill="#fff"><circle cx="17" cy="15" r="8"/><circle cx="47" cy="15" r="8"/>'
     '<path d="M4 50 Q4 26 17 26 Q27 26 29 36 L24 50 Z"/><path d="M60 50 Q60 26 47 26 Q37 26 35 36 L40 50 Z"/>'
     '<circle cx="32" cy="35" r="6.5" stroke="#000" stroke-opacity="0.5" stroke-width="2"/>'
     '<path d="M20 60 Q20 43 32 43 Q44 43 44 60 Z" stroke="#000" stroke-opacity="0.5" stroke-width="2"/></g>')
icon("icons/badge.svg",
     '<path d="M32 4 L54 12 V30 Q54 50 32 60 Q10 50 10 30 V12 Z" fill="#fff"/>'
     '<path d="M32 18 L35.5 27 L45 27.4 L37.6 33.3 L40.2 42.5 L32 37.2 L23.8 42.5 L26.4 33.3 L19 27.4 L28.5 27 Z" fill="#000" fill-opacity="0.45"/>')
# burial: a grave mound with a standing stone
icon("icons/image 151.svg",
     '<path d="M22 46 V20 Q22 8 32 8 Q42 8 42 20 V46 Z" fill="#fff"/>'
     '<path d="M32 15 V33 M25 22 H39" stroke="#000" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'
     '<path d="M4 58 Q32 38 60 58 Z" fill="#fff" fill-opacity="0.85"/>')
# cremation / incineration: a flame
icon("icons/image 152.svg",
     '<path d="M32 4 C38 16 50 22 50 38 C50 51 42 60 32 60 C22 60 14 51 14 39 C14 29 20 24 24 16 C26 24 28 27 31 29 C33 20 30 12 32 4 Z" fill="#fff"/>'
     '<path d="M32 30 C36 37 42 40 42 48 C42 54 37 58 32 58 C27 58 22 54 22 48 C22 43 26 40 28 36 C29 40 30 42 32 43 Z" fill="#000" fill-opacity="0.35"/>')
# institute / observation: an eye in a lens
icon("icons/image 155.svg",
     '<path d="M4 32 Q32 6 60 32 Q32 58 4 32 Z" fill="none" stroke="#fff" stroke-width="4.5" stroke-linejoin="round"/>'
     '<circle cx="32" cy="32" r="11" fill="#fff"/><circle cx="32" cy="32" r="5" fill="#000" fill-opacity="0.55"/>'
     '<circle cx="36" cy="28" r="2.5" fill="#fff"/>')
# cryonics: a snowflake
flake = "".join(f'<g transform="rotate({a} 32 32)"><path d="M32 6 V58 M32 14 L25 8 M32 14 L39 8 M32 50 L25 56 M32 50 L39 56"/></g>' for a in (0, 60, 120))
icon("icons/image 157.svg", f'<g fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round">{flake}</g><circle cx="32" cy="32" r="6" fill="#fff"/>')
# undo arrow for the return buttons (tinted 48c6c9 / c9bc53)
icon("icons/undo.svg", '<path d="M20 22 H40 Q54 22 54 36 Q54 50 40 50 H22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
     '<path d="M8 22 L24 8 V36 Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')

# --- species colour swatches ---
for name, col in SPECIES_COLORS.items():
    if name == "NONE":
        body = f'<circle cx="32" cy="32" r="22" fill="none" stroke="{TEAL}" stroke-width="4" stroke-dasharray="7 6"/><path d="M18 46 L46 18" stroke="{TEAL}" stroke-width="4" stroke-linecap="round"/>'
    else:
        body = (f'<circle cx="32" cy="32" r="23" fill="url(#c)" stroke="{shade(col, 0.45)}" stroke-width="3"/>'
                f'<ellipse cx="25" cy="23" rx="8" ry="5" fill="#fff" fill-opacity="0.45" transform="rotate(-30 25 23)"/>')
    icon(f"icons/colors/{name.lower()}.svg", body, rad("c", [(0, shade(col, 0.25)), (1, shade(col, -0.35))], 0.4, 0.35, 0.65), glow_on=False)

# --- height classes: a figure against a ruler ---
def height_icon(level):
    ticks = "".join(f'<path d="M50 {y} H{58 if i % 2 == 0 else 55}"/>' for i, y in enumerate(range(8, 60, 6)))
    ruler = f'<g stroke="{TEAL}" stroke-width="2.2" stroke-linecap="round"><path d="M50 6 V58"/>{ticks}</g>'
    if level == 0:
        fig = f'<g fill="none" stroke="{TEAL}" stroke-width="3" stroke-dasharray="5 4"><circle cx="24" cy="16" r="7"/><path d="M14 58 V34 Q14 26 24 26 Q34 26 34 34 V58"/></g>'
    else:
        top = {1: 36, 2: 22, 3: 6}[level]
        hgt = 58 - top
        head_r = 6
        fig = (f'<circle cx="24" cy="{top + head_r}" r="{head_r}" fill="{TEAL_HI}"/>'
               f'<rect x="15" y="{top + 2 * head_r + 2}" width="18" height="{hgt - 2 * head_r - 2}" rx="7" fill="{TEAL}"/>'
               f'<path d="M40 {top} H58" stroke="{GOLD}" stroke-width="3" stroke-linecap="round"/>')
    return ruler + fig
for i, name in enumerate(["none", "short", "medium", "long"]):
    icon(f"icons/heights/{name}.svg", height_icon(i))

# --- occupations (drawn white; the job tag tints them) ---
occ = {
 "none": '<circle cx="32" cy="32" r="24" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="8 6"/>'
         '<path d="M24 25 Q24 16 32 16 Q41 16 41 24 Q41 30 33 33 V39" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/><circle cx="33" cy="47" r="3.5" fill="#fff"/>',
 "unemployed": '<rect x="8" y="22" width="48" height="32" rx="5" fill="none" stroke="#fff" stroke-width="4.5"/>'
         '<path d="M24 22 V15 Q24 11 28 11 H36 Q40 11 40 15 V22" fill="none" stroke="#fff" stroke-width="4.5"/>'
         '<path d="M6 58 L58 10" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
 "religious": '<circle cx="32" cy="32" r="9" fill="#fff"/>'
         '<ellipse cx="32" cy="32" rx="26" ry="10" fill="none" stroke="#fff" stroke-width="4"/>'
         + "".join(f'<path d="M32 4 L35 14 H29 Z" fill="#fff" transform="rotate({a} 32 32)"/>' for a in (0, 90, 180, 270)),
 "official": '<path d="M6 20 L32 6 L58 20 Z" fill="#fff"/><rect x="8" y="50" width="48" height="8" fill="#fff"/>'
         + "".join(f'<rect x="{x}" y="24" width="6" height="24" fill="#fff"/>' for x in (12, 23, 35, 46)),
 "military": "".join(f'<path d="M8 {y} L32 {y - 12} L56 {y} V{y + 8} L32 {y - 4} L8 {y + 8} Z" fill="#fff"/>' for y in (24, 40))
         + '<path d="M32 50 L34.5 55 H40 L35.5 58.5 L37 64 L32 60.5 L27 64 L28.5 58.5 L24 55 H29.5 Z" fill="#fff"/>',
 "healthcare": '<path d="M32 4 L56 18 V46 L32 60 L8 46 V18 Z" fill="none" stroke="#fff" stroke-width="4"/>'
         '<path d="M26 16 H38 V26 H48 V38 H38 V48 H26 V38 H16 V26 H26 Z" fill="#fff"/>',
 "police": '<path d="M32 4 L54 12 V30 Q54 50 32 60 Q10 50 10 30 V12 Z" fill="none" stroke="#fff" stroke-width="4.5"/>'
         '<path d="M32 16 L35.5 26 L46 26.4 L37.8 32.6 L40.6 42.8 L32 36.8 L23.4 42.8 L26.2 32.6 L18 26.4 L28.5 26 Z" fill="#fff"/>',
 "civilian": '<circle cx="32" cy="17" r="10" fill="#fff"/><path d="M12 58 Q12 32 32 32 Q52 32 52 58 Z" fill="#fff"/>',
 "sel_corp": '<path d="M32 4 L56 18 V46 L32 60 L8 46 V18 Z" fill="#fff"/>'
         '<path d="M42 22 Q42 17 32 17 Q22 17 22 25 Q22 32 32 32 Q42 32 42 39 Q42 47 32 47 Q22 47 22 42" fill="none" stroke="#000" stroke-opacity="0.6" stroke-width="5.5" stroke-linecap="round"/>',
}
for name, body in occ.items():
    icon(f"icons/occupations/{name}.svg", body)
print("icons done")
