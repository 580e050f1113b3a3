"""The room, the desk, the levitating table, the lever with its lamps, and the item tray."""
from common import *

# ---------- room (1920x1080) ----------
# The room is drawn behind everything at the start of every day, so it keeps to one
# blurred group: the LEDs glow through a gradient halo instead of a filter each.
def room():
    d = (lin("wall", [(0, "#0d1c24"), (0.55, "#0a151b"), (1, "#05090c")]) +
         rad("vig", [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.75)], 0.5, 0.45, 0.75) +
         rad("pool", [(0, "#3f8f96", 0.22), (1, "#3f8f96", 0)], 0.5, 0.5, 0.5) +
         rad("warm", [(0, "#ffd9a0", 0.16), (0.6, "#ffb870", 0.05), (1, "#ffb870", 0)], 0.5, 0.5, 0.5) +
         rad("led_t", [(0, TEAL_HI, 0.9), (0.35, TEAL, 0.6), (1, TEAL, 0)]) +
         rad("led_r", [(0, "#ffb3a6", 0.9), (0.35, LAMP_OFF, 0.6), (1, LAMP_OFF, 0)]) +
         lin("drawer", [(0, "#1b2f38"), (1, "#0f1d24")]) + lin("floor", [(0, "#0a1318"), (1, "#030507")]) +
         lin("hood", [(0, "#2a4450"), (1, "#101e25")]) +
         glow("g", 4, 0.9) + scanlines("scan", TEAL_HI, 4, 0.10))
    b = ['<rect width="1920" height="1080" fill="url(#wall)"/>']
    # cryo drawer wall, split by the hologram column
    for row in range(3):
        for col in range(11):
            if col == 5:
                continue
            x, y = 110 + col * 155, 120 + row * 150
            b.append(f'<rect x="{x}" y="{y}" width="140" height="132" rx="6" fill="url(#drawer)" stroke="#243c47" stroke-width="2"/>')
            b.append(f'<rect x="{x+10}" y="{y+10}" width="120" height="112" rx="3" fill="none" stroke="#08121a" stroke-width="2"/>')
            b.append(f'<rect x="{x+45}" y="{y+58}" width="50" height="12" rx="6" fill="#2c4754" stroke="#0a1419" stroke-width="2"/>')
            led = "t" if (row * 7 + col * 3) % 5 else "r"
            b.append(f'<circle cx="{x+120}" cy="{y+20}" r="11" fill="url(#led_{led})"/>')
            b.append(f'<rect x="{x+14}" y="{y+14}" width="40" height="8" rx="2" fill="{TEAL}" opacity="0.12"/>')
    # the warm spill of the ceiling lamp on the wall behind the table
    b.append('<ellipse cx="960" cy="360" rx="520" ry="300" fill="url(#warm)"/>')
    # the central hologram column behind the table
    b.append('<rect x="885" y="100" width="150" height="470" fill="url(#scan)"/>')
    b.append(f'<rect x="885" y="100" width="150" height="470" fill="none" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2"/>')
    # ceiling rails, and the lamp's hood over the table
    b.append('<rect x="0" y="0" width="1920" height="72" fill="#060b0f"/>')
    b.append(f'<path d="M0 72 H1920" stroke="{EDGE}" stroke-width="3"/>')
    b.append('<path d="M880 0 H1040 V40 L1090 84 H830 L880 40 Z" fill="url(#hood)" stroke="#05090b" stroke-width="4"/>')
    b.append(f'<path d="M884 42 H1036" stroke="{STEEL_HI}" stroke-width="2"/>')
    b.append('<rect x="852" y="80" width="216" height="8" rx="4" fill="#ffe7bf" opacity="0.85"/>')
    # the hologram's lines glow under the one blur of the room
    g = [f'<g fill="none" stroke="{TEAL}" stroke-opacity="0.55" stroke-width="3">'
         '<circle cx="960" cy="250" r="46"/><path d="M960 204 V296 M914 250 H1006"/><circle cx="960" cy="250" r="20"/>'
         '<path d="M915 360 H1005 M915 390 H985 M915 420 H1000 M915 450 H970"/></g>']
    b.append(f'<g filter="url(#g)">{"".join(g)}</g>')
    for x in (140, 480, 1360, 1700):
        b.append(f'<ellipse cx="{x+40}" cy="55" rx="60" ry="16" fill="url(#led_t)" opacity="0.6"/>')
        b.append(f'<rect x="{x}" y="50" width="80" height="10" rx="5" fill="{TEAL_HI}" opacity="0.8"/>')
    # floor
    b.append('<path d="M0 600 H1920 V1080 H0 Z" fill="url(#floor)"/>')
    b.append(f'<path d="M0 600 H1920" stroke="{EDGE}" stroke-width="3"/>')
    for i in range(-8, 9):
        b.append(f'<path d="M{960 + i*60} 600 L{960 + i*260} 1080" stroke="#13232b" stroke-width="2"/>')
    for y in (640, 700, 790, 920):
        b.append(f'<path d="M0 {y} H1920" stroke="#13232b" stroke-width="2"/>')
    # the table's glow pool on the floor and the vignette
    b.append('<ellipse cx="960" cy="830" rx="640" ry="170" fill="url(#pool)"/>')
    b.append('<rect width="1920" height="1080" fill="url(#vig)"/>')
    write("level/room.svg", svg(1920, 1080, "".join(b), d))

# ---------- desk (1920x240, drawn at y 840) ----------
def desk():
    d = lin("top", [(0, "#2d4a56"), (0.08, "#1d323c"), (1, "#101e25")]) + lin("front", [(0, "#0d181e"), (1, "#05090c")]) + glow("g", 3, 0.9)
    b = ['<path d="M0 40 L1920 40 L1920 240 L0 240 Z" fill="url(#front)"/>',
         '<path d="M0 0 H1920 V200 H0 Z" fill="url(#top)"/>',
         f'<path d="M0 1.5 H1920" stroke="{STEEL_HI}" stroke-width="3"/>',
         f'<path d="M0 200 H1920" stroke="{INK}" stroke-width="4"/>',
         f'<path d="M0 206 H1920" stroke="{TEAL}" stroke-opacity="0.5" stroke-width="2" filter="url(#g)"/>']
    # tool recesses on the bench
    for x in (40, 270, 500, 1190, 1420):
        b.append(f'<rect x="{x}" y="26" width="210" height="150" rx="14" fill="#0b161b" stroke="#2a4450" stroke-width="2"/>')
        b.append(f'<rect x="{x+6}" y="32" width="198" height="138" rx="10" fill="none" stroke="#06090b" stroke-width="2"/>')
    for x in range(40, 1920, 120):
        b.append(f'<circle cx="{x}" cy="222" r="4" fill="#1e333d"/>')
    write("level/desk.svg", svg(1920, 240, "".join(b), d))

# ---------- levitating table (1040x520), body area 900x420 centred ----------
def table():
    d = (lin("slab", [(0, "#3a5a66"), (0.05, "#24404b"), (0.5, "#1b313b"), (1, "#11222a")]) +
         rad("halo", [(0, TEAL, 0.55), (0.6, TEAL, 0.18), (1, TEAL, 0)], 0.5, 0.5, 0.5) +
         lin("bed", [(0, "#16272f"), (1, "#0d1a20")]) + glow("g", 5, 1) + scanlines("scan", TEAL_HI, 6, 0.07))
    b = ['<ellipse cx="520" cy="470" rx="520" ry="60" fill="url(#halo)"/>',
         '<rect x="20" y="30" width="1000" height="440" rx="48" fill="url(#slab)" stroke="#07100f" stroke-width="4"/>',
         f'<rect x="22" y="32" width="996" height="436" rx="46" fill="none" stroke="{STEEL_HI}" stroke-width="2" stroke-opacity="0.8"/>',
         '<rect x="60" y="60" width="920" height="380" rx="28" fill="url(#bed)" stroke="#07100f" stroke-width="3"/>',
         '<rect x="60" y="60" width="920" height="380" rx="28" fill="url(#scan)"/>']
    for i in range(1, 8):
        b.append(f'<path d="M{60 + i*115} 64 V436" stroke="#1f3641" stroke-width="2"/>')
    # drain channel and rim lights
    b.append(f'<rect x="80" y="446" width="880" height="6" rx="3" fill="{INK}"/>')
    b.append(f'<path d="M100 470 H940" stroke="{TEAL_HI}" stroke-width="4" stroke-linecap="round" filter="url(#g)"/>')
    for x in (120, 520, 920):
        b.append(f'<rect x="{x-40}" y="470" width="80" height="22" rx="8" fill="#1b2f38" stroke="{INK}" stroke-width="2"/>')
        b.append(f'<ellipse cx="{x}" cy="500" rx="34" ry="8" fill="{TEAL_HI}" opacity="0.75" filter="url(#g)"/>')
    write("level/table.svg", svg(1040, 520, "".join(b), d))

# ---------- the ceiling light pool: warm white; the level fades it in to white at alpha 0.5 ----------
def top_light():
    d = rad("l", [(0, "#fff4e0", 0.6), (0.5, "#ffd9a0", 0.22), (1, "#ffc880", 0)], 0.5, 0.55, 0.5)
    b = '<path d="M520 0 H680 L1200 760 H0 Z" fill="url(#l)"/><ellipse cx="600" cy="640" rx="600" ry="160" fill="url(#l)"/>'
    write("level/top_light.svg", svg(1200, 800, b, d))

# ---------- lever (140x300) ----------
def lever(down):
    d = (lin("metal", [(0, "#5c7f8c"), (0.5, "#2b4652"), (1, "#162a33")], 0, 0, 1, 0) +
         lin("grip", [(0, "#e6eef0"), (1, "#8fa4ab")], 0, 0, 1, 0) + lin("box", [(0, "#243c47"), (1, "#0e1b21")]) + glow("g", 3, 0.8))
    b = ['<rect x="10" y="170" width="120" height="120" rx="14" fill="url(#box)" stroke="#05090b" stroke-width="4"/>',
         f'<rect x="14" y="174" width="112" height="112" rx="11" fill="none" stroke="{STEEL_HI}" stroke-width="2"/>',
         '<rect x="56" y="60" width="28" height="200" rx="8" fill="#05090c"/>',
         f'<path d="M40 276 H100" stroke="{TEAL}" stroke-width="4" stroke-linecap="round" filter="url(#g)"/>']
    if not down:
        b += ['<rect x="60" y="40" width="20" height="190" rx="6" fill="url(#metal)" stroke="#05090b" stroke-width="3"/>',
              '<rect x="30" y="10" width="80" height="46" rx="20" fill="url(#grip)" stroke="#05090b" stroke-width="4"/>',
              '<path d="M42 22 H98" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>']
    else:
        b += ['<rect x="60" y="190" width="20" height="60" rx="6" fill="url(#metal)" stroke="#05090b" stroke-width="3"/>',
              '<rect x="30" y="226" width="80" height="46" rx="20" fill="url(#grip)" stroke="#05090b" stroke-width="4"/>',
              '<path d="M42 238 H98" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>']
    b.append('<circle cx="70" cy="210" r="14" fill="#31505c" stroke="#05090b" stroke-width="3"/>')
    write(f"level/lever_{'on' if down else 'off'}.svg", svg(140, 300, "".join(b), d))

def lamps():
    # white glass: the lever's layout tints them 79fcab (green) and fb563b (red)
    d = rad("glass", [(0, "#ffffff"), (0.6, "#e8eeee"), (1, "#9fb0b3")], 0.4, 0.35, 0.6) + glow("g", 3, 0.9)
    b = ('<circle cx="24" cy="24" r="19" fill="#0b1418"/>'
         '<circle cx="24" cy="24" r="14" fill="url(#glass)" filter="url(#g)"/>'
         '<ellipse cx="19" cy="18" rx="5" ry="3" fill="#fff"/>')
    write("level/lamp.svg", svg(48, 48, b, d))
    d = rad("s", [(0, "#fff", 1), (0.35, "#fff", 0.8), (1, "#fff", 0)])
    write("level/signal_light.svg", svg(80, 80, '<circle cx="40" cy="40" r="40" fill="url(#s)"/>', d))
    d = lin("p", [(0, "#fff"), (1, "#cfd8da")]) 
    write("level/hold_bar.svg", svg(120, 14, f'<rect x="1" y="1" width="118" height="12" rx="6" fill="#0b1418" stroke="{TEAL}" stroke-width="2"/>'))

# ---------- item tray beside the table (420x160) ----------
# A steel tray for loose limbs: three shallow lanes, one per slot of the level layout
# (rows 48 px apart around the middle), so a long limb lies along its lane.
def item_tray():
    d = (lin("t", [(0, "#25404c"), (1, "#0e1c22")]) + lin("bed", [(0, "#13242c"), (1, "#0a1519")]) +
         lin("lane", [(0, "#060d11"), (0.5, "#0c1a20"), (1, "#13262e")]) + glow("g", 3, 0.8))
    b = ['<rect x="4" y="4" width="412" height="150" rx="16" fill="url(#t)" stroke="#05090b" stroke-width="4"/>',
         f'<path d="M22 6 H398" stroke="{STEEL_HI}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>',
         f'<rect x="14" y="14" width="392" height="130" rx="10" fill="url(#bed)" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2"/>']
    for cy in (32, 80, 128):
        b.append(f'<rect x="26" y="{cy - 20}" width="368" height="40" rx="9" fill="url(#lane)" stroke="#05090b" stroke-opacity="0.7" stroke-width="2"/>')
        b.append(f'<path d="M36 {cy + 19} H384" stroke="{STEEL_HI}" stroke-width="1.5" opacity="0.45"/>')
    b.append(f'<path d="M40 156 H380" stroke="{TEAL_HI}" stroke-width="3" filter="url(#g)" opacity="0.7"/>')
    write("level/item_tray.svg", svg(420, 160, "".join(b), d))

room(); desk(); table(); top_light(); lever(False); lever(True); lamps(); item_tray()
print("props done")
