"""Lay every species on the table from its layout, with spots, areas and joints drawn over a copy."""
import json, os, subprocess, sys
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = "/tmp/png/bodies"
os.makedirs(OUT, exist_ok=True)
subprocess.run(["rsvg-convert", f"{ROOT}/images/level/table.svg", "-o", f"{OUT}/table.png"], check=True)

def scene(race, debug):
    lay = json.load(open(f"{ROOT}/layouts/bodies/{race}.json"))
    parts = ['<image href="table.png" x="-520" y="-260" width="1040" height="520"/>']
    for e in sorted(lay["limbs"], key=lambda e: e["z"]):
        src = f'{ROOT}/{e["image"][:-4]}.svg'
        png = f'{race}_{e["limb"]}.png'
        subprocess.run(["rsvg-convert", src, "-o", f"{OUT}/{png}"], check=True)
        x, y = e["position"]; w, h = e["size"]
        parts.append(f'<image href="{png}" x="{x - w/2}" y="{y - h/2}" width="{w}" height="{h}"/>')
    if debug:
        for e in lay["limbs"]:
            x, y = e["position"]
            for a in e["area"]:
                pts = " ".join(f"{x + p[0]},{y + p[1]}" for p in a)
                parts.append(f'<polygon points="{pts}" fill="none" stroke="#ff0" stroke-width="2" opacity="0.8"/>')
            for s in e["spots"]:
                parts.append(f'<circle cx="{x + s[0]}" cy="{y + s[1]}" r="6" fill="#f0f" stroke="#000"/>')
            for j in e["joints"]:
                parts.append(f'<circle cx="{x + j["position"][0]}" cy="{y + j["position"][1]}" r="{j["radius"]}" fill="none" stroke="#0f0" stroke-width="3"/>')
    return "".join(parts)

races = sys.argv[1:] or sorted(f[:-5] for f in os.listdir(f"{ROOT}/layouts/bodies") if f.endswith(".json"))
cols = 2 if len(races) > 1 else 1
for debug in (False, True):
    cells = []
    for i, r in enumerate(races):
        cx, cy = (i % cols) * 1060 + 530, (i // cols) * 560 + 280
        cells.append(f'<g transform="translate({cx} {cy})">{scene(r, debug)}</g>'
                     f'<text x="{cx - 500}" y="{cy - 235}" fill="#48c6c9" font-size="28" font-family="DejaVu Sans">{r}</text>')
    W, H = cols * 1060, ((len(races) + cols - 1) // cols) * 560
    name = f"bodies{'_debug' if debug else ''}"
    with open(f"{OUT}/{name}.svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><rect width="{W}" height="{H}" fill="#0b161d"/>{"".join(cells)}</svg>')
    subprocess.run(["rsvg-convert", "-w", str(min(W, 1600)), f"{OUT}/{name}.svg", "-o", f"{OUT}/{name}.png"], check=True)
    print(f"{OUT}/{name}.png")
