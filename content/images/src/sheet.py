"""Rasterises pictures to PNG under /tmp/png and lays them out on a board to judge them together:
   python3 sheet.py NAME "icons/**/*.svg,tools/*.svg" [cell] [columns]"""
import sys, os, subprocess, glob, html
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = "/tmp/png"

def sheet(name, rels, cell=160, cols=8, bg="#0b161d", fit=140):
    os.makedirs(OUT, exist_ok=True)
    items = []
    for i, rel in enumerate(rels):
        src = os.path.join(ROOT, rel)
        png = f"{name}_{i}.png"
        subprocess.run(["rsvg-convert", "-w", str(fit), "-h", str(fit), "--keep-aspect-ratio", src, "-o", os.path.join(OUT, png)], check=True)
        items.append((rel, png))
    rows = (len(items) + cols - 1) // cols
    W, H = cols * cell, rows * (cell + 24)
    body = [f'<rect width="{W}" height="{H}" fill="{bg}"/>']
    for i, (rel, png) in enumerate(items):
        x, y = (i % cols) * cell, (i // cols) * (cell + 24)
        body.append(f'<rect x="{x+4}" y="{y+4}" width="{cell-8}" height="{cell-8}" fill="none" stroke="#1d3440"/>')
        body.append(f'<image href="{png}" x="{x + (cell-fit)/2}" y="{y + (cell-fit)/2}" width="{fit}" height="{fit}"/>')
        label = html.escape(os.path.splitext(rel)[0].split("/", 1)[-1])[-26:]
        body.append(f'<text x="{x + cell/2}" y="{y + cell + 14}" fill="#48c6c9" font-size="12" font-family="DejaVu Sans" text-anchor="middle">{label}</text>')
    path = os.path.join(OUT, f"sheet_{name}.svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(body)}</svg>')
    subprocess.run(["rsvg-convert", path, "-o", os.path.join(OUT, f"sheet_{name}.png")], check=True)
    print(os.path.join(OUT, f"sheet_{name}.png"))

if __name__ == "__main__":
    name, pattern = sys.argv[1], sys.argv[2]
    cell = int(sys.argv[3]) if len(sys.argv) > 3 else 120
    cols = int(sys.argv[4]) if len(sys.argv) > 4 else 8
    rels = sorted(os.path.relpath(p, ROOT) for pat in pattern.split(",") for p in glob.glob(os.path.join(ROOT, pat), recursive=True))
    sheet(name, rels, cell, cols, fit=cell - 20)
