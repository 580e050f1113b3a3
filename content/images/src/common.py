"""Shared helpers for writing Xenopsy's SVG art."""
import os
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# palette
BG = "#070d12"; ROOM = "#0b161d"; PANEL = "#0e1f27"; STEEL = "#1a2c35"; EDGE = "#2a4450"
STEEL_HI = "#3d5f6c"; INK = "#04080b"
TEAL = "#48c6c9"; TEAL_HI = "#8ef3f2"; TEAL_DEEP = "#1c6f78"; GOLD = "#c9bc53"; PINK = "#ff91b8"
WRONG = "#e63363"; WRONG_DEEP = "#c32050"; INDIRECT = "#febe90"; LAMP_ON = "#79fcab"; LAMP_OFF = "#fb563b"
WHITE = "#ffffff"; ICE = "#e8fbfb"

# the species tints of the catalogue (Data.COLORS)
SPECIES_COLORS = {"NONE": "#ffffff", "RED": "#d9485f", "GREEN": "#4fa36b", "BLUE": "#4d86c9",
                  "GRAY": "#8a8f98", "YELLOW": "#d8b23a"}


def glow(fid="glow", sd=3, op=1.0):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur in="SourceGraphic" stdDeviation="{sd}" result="b"/>'
            f'<feComponentTransfer in="b" result="c"><feFuncA type="linear" slope="{op}"/></feComponentTransfer>'
            '<feMerge><feMergeNode in="c"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def soft_shadow(fid="shadow", sd=6, dx=6, dy=10, op=0.5):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{sd}"/>'
            f'<feOffset dx="{dx}" dy="{dy}" result="o"/>'
            f'<feComponentTransfer in="o" result="s"><feFuncA type="linear" slope="{op}"/></feComponentTransfer>'
            '<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def scanlines(pid="scan", color=TEAL_HI, step=4, op=0.18):
    return (f'<pattern id="{pid}" width="{step}" height="{step}" patternUnits="userSpaceOnUse">'
            f'<rect width="{step}" height="1" fill="{color}" opacity="{op}"/></pattern>')


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    f = (f' fx="{fx}" fy="{fy}"' if fx is not None else "")
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>'


def svg(w, h, body, defs="", vb=None):
    vb = vb or f"0 0 {w} {h}"
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">'
            f"{d}{body}</svg>\n")


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path


def shade(hexc, k):
    """Lighten (k>0) toward white or darken (k<0) toward black."""
    h = hexc.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"
