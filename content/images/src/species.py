"""The twenty species: each body designed whole, then cut into limb pictures, a photo and a layout."""
import sys, math
from bodylib import *
from common import *

M = mirror
def tu(path, radii):
    return tube(path, radii)
def my(path):
    return [(x, -y) for x, y in path]

def claw(x, y, ang, size, gap=0.5):
    """A two-fingered pincer opening forward along angle ang (degrees) from its base at (x, y)."""
    shape = [(0, -0.34), (0.3, -0.56), (0.72, -0.52), (1.0, -0.18), (0.78, -0.2), (0.5, -0.12 * gap * 2), (0.42, 0),
             (0.5, 0.12 * gap * 2), (0.78, 0.2), (1.0, 0.18), (0.72, 0.52), (0.3, 0.56), (0, 0.34), (-0.12, 0)]
    a = math.radians(ang)
    c, s_ = math.cos(a), math.sin(a)
    return [(x + size * (u * c - v * s_), y + size * (u * s_ + v * c)) for u, v in shape]

SPECIES = {}
def species(race, color, skin, height):
    def deco(fn):
        SPECIES[race] = (color, skin, height, fn)
        return fn
    return deco

@species("CYTHERON", "BLUE", "CRYSTAL", "LONG")
def cytheron():
    head = [(-420, 0), (-370, -42), (-310, -40), (-272, -8), (-272, 8), (-310, 40), (-370, 42)]
    torso = [(-290, 0), (-255, -72), (-170, -92), (-60, -70), (0, -30), (14, 0), (0, 30), (-60, 70), (-170, 92), (-255, 72)]
    tail = tu([(-30, 0), (90, -16), (220, 18), (330, -6), (430, -30)], [48, 40, 30, 18, 5])
    arm = tu([(-200, -60), (-150, -150), (-50, -190), (50, -185), (110, -170)], [18, 15, 12, 10, 6])
    facets = '<path d="M-255 -72 L-170 0 L-255 72 M-170 -92 L-170 0 L-60 -70 M-170 92 L-170 0 L-60 70 M-170 0 L14 0" stroke="LT" stroke-opacity="0.55" stroke-width="2.5" fill="none"/>'
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (-20, 0)),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-200, -62)),
            Limb("ARM_2", [M(arm)], 1, "TORSO_1", (-200, 62)),
            Limb("TORSO_1", [torso], 2, details=facets, sharp=True, spots=5),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-282, 0), sharp=True, details=eyes_closed(-350, 0, 16, 9) +
                 '<path d="M-420 0 L-310 0" stroke="LT" stroke-opacity="0.5" stroke-width="2"/>')]

@species("DELTARI", "GREEN", "SLIME", "LONG")
def deltari():
    head = [(-440, -6), (-410, -44), (-345, -52), (-300, -24), (-296, 22), (-345, 50), (-412, 40)]
    torso = tu([(-320, 0), (-220, -56), (-90, -40), (20, 20)], [52, 70, 74, 60])
    tail = tu([(0, 10), (130, 78), (270, 46), (370, -50), (432, -130)], [58, 48, 34, 20, 6])
    gloss = '<path d="M-250 -95 Q-150 -118 -60 -92" stroke="#fff" stroke-opacity="0.45" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (14, 16), details='<path d="M130 62 Q262 30 352 -58" stroke="#fff" stroke-opacity="0.4" stroke-width="5" fill="none" stroke-linecap="round"/>'),
            Limb("TORSO_1", [torso], 1, details=gloss, spots=5),
            Limb("HEAD_1", [head], 2, "TORSO_1", (-310, 0), details=eyes_closed(-380, 0, 22, 9) + mouth(-430, 0, 16) +
                 '<path d="M-415 -30 Q-380 -44 -340 -40" stroke="#fff" stroke-opacity="0.5" stroke-width="4" fill="none"/>')]

@species("DROQEEN", "RED", "ROCK", "LONG")
def droqeen():
    head = ellipse(-340, 0, 68, 58)
    horn = [(-350, -46), (-420, -110), (-318, -58)]
    horn2 = [(x, -y) for x, y in horn]
    torso = ellipse(-130, 0, 175, 112)
    arm = tu([(-200, -80), (-190, -160), (-120, -200), (-60, -205)], [36, 30, 26, 24])
    leg = tu([(0, -70), (70, -120), (150, -130)], [44, 40, 38])
    tail = tu([(20, 0), (160, 22), (300, -10), (435, 22)], [58, 44, 28, 8])
    spikes = "".join(f'<path d="M{x - 14} {y - r + 4} L{x} {y - r - 22} L{x + 14} {y - r + 4} Z" fill="LT" stroke="{DARK}" stroke-width="2.5"/>'
                     for x, y, r in ((100, 14, 50), (190, 12, 42), (280, -4, 32), (360, 6, 20)))
    claws = "".join(f'<path d="M{x} {y} l{-6} {-18} l{12} {6} Z" fill="#efe6d8" stroke="{DARK}" stroke-width="2"/>' for x, y in ((-40, -222), (-48, -196), (-38, -208)))
    foot = '<ellipse cx="170" cy="-130" rx="22" ry="40" fill="DK" opacity="0.55"/>'
    horns = "".join(f'<path d="{smooth_path(h, True)}" fill="#efe6d8" stroke="{DARK}" stroke-width="3"/>' for h in (horn, horn2))
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (30, 0), details=spikes, extra=[(360, -40)]),
            Limb("LEG_1", [leg], 1, "TORSO_1", (4, -68), details=foot),
            Limb("LEG_2", [M(leg)], 1, "TORSO_1", (4, 68), details=foot.replace('cy="-130"', 'cy="130"')),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-200, -78), details=claws, extra=[(-40, -232)]),
            Limb("ARM_2", [M(arm)], 1, "TORSO_1", (-200, 78), details=claws.replace("-2", "2").replace("l-6 -18 l12 6", "l-6 18 l12 -6"), extra=[(-40, 232)]),
            Limb("TORSO_1", [torso], 2, spots=6, details='<path d="M-260 0 Q-130 -20 20 0" stroke="DK" stroke-width="4" fill="none" opacity="0.5"/>'),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-290, 0), details=horns + eyes_closed(-360, 0, 22, 10) + mouth(-400, 0, 20, 4), extra=horn + horn2)]

@species("FARNUX", "YELLOW", "FUR", "MEDIUM")
def farnux():
    head = ellipse(-335, 0, 50, 48, wob=0.05)
    torso = ellipse(-150, 0, 150, 108, wob=0.04, seed=3)
    arm = tu([(-210, -80), (-160, -150), (-60, -172), (40, -170), (90, -160)], [30, 34, 52, 54, 46])
    leg = tu([(-20, -55), (110, -75), (250, -70), (300, -76)], [44, 36, 30, 34])
    knuckles = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="DK" opacity="0.5"/>' for x, y in ((110, -180), (114, -160), (110, -140)))
    return [Limb("LEG_1", [leg], 0, "TORSO_1", (-32, -50)),
            Limb("LEG_2", [M(leg)], 0, "TORSO_1", (-32, 50)),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-205, -78), details=knuckles),
            Limb("ARM_2", [M(arm)], 1, "TORSO_1", (-205, 78), details=knuckles.replace('cy="-', 'cy="')),
            Limb("TORSO_1", [torso], 2, spots=6),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-292, 0), details=eyes_closed(-350, 0, 16, 8) + mouth(-375, 0, 10))]

@species("KRELLID", "GREEN", "CHITIN", "SHORT")
def krellid():
    head = ellipse(-300, 0, 64, 60)
    thorax = ellipse(-150, 0, 100, 96)
    abdomen = ellipse(85, 0, 160, 124)
    legs = [tu([(-160, 70), (-140, 160), (-60, 205)], [18, 14, 9]),
            tu([(20, 100), (70, 180), (150, 208)], [18, 14, 9]),
            tu([(160, 90), (230, 165), (320, 195)], [18, 14, 9])]
    antenna = tu([(-320, -42), (-380, -120), (-340, -190), (-270, -208)], [11, 8, 6, 8])
    seam = '<path d="M-70 0 H245" stroke="DK" stroke-width="5"/><path d="M-60 -6 Q85 -60 240 -6" stroke="LT" stroke-opacity="0.5" stroke-width="3" fill="none"/>'
    return [Limb("LEG_1", [legs[0]], 0, "TORSO_1", (-158, 74)),
            Limb("LEG_2", [legs[1]], 0, "TORSO_2", (22, 104)),
            Limb("LEG_3", [legs[2]], 0, "TORSO_2", (160, 94)),
            Limb("APPENDAGE_1", [antenna], 0, "HEAD_1", (-318, -44)),
            Limb("TORSO_2", [abdomen], 1, "TORSO_1", (-60, 0), details=seam, spots=6),
            Limb("TORSO_1", [thorax], 2, details='<path d="M-240 0 H-60" stroke="DK" stroke-width="4"/>', spots=4),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-250, 0), details=
                 '<ellipse cx="-330" cy="-34" rx="16" ry="12" fill="#141a12" stroke="LT" stroke-width="2"/><ellipse cx="-330" cy="34" rx="16" ry="12" fill="#141a12" stroke="LT" stroke-width="2"/>'
                 + '<path d="M-362 -12 L-382 -4 M-362 12 L-382 4" stroke="DK" stroke-width="5" stroke-linecap="round"/>')]

@species("MYRAAKI", "BLUE", "SLIME", "SHORT")
def myraaki():
    bell = []
    for k in range(21):
        a = math.pi / 2 + math.pi * k / 20
        bell.append((-150 + 210 * math.cos(a), 170 * math.sin(a)))
    for k in range(1, 10):
        y = 170 - 340 * k / 10
        bell.append((-150 + (14 if k % 2 else -6), y))
    body = ellipse(-70, 0, 80, 66)
    t1 = tu([(-40, -30), (80, -95), (200, -40), (320, -105), (432, -70)], [24, 18, 14, 10, 4])
    t2 = tu([(-40, 30), (90, 85), (210, 40), (330, 112), (432, 84)], [24, 18, 14, 10, 4])
    glow_ = '<ellipse cx="-250" cy="-60" rx="60" ry="26" fill="#fff" opacity="0.25" transform="rotate(-30 -250 -60)"/>' \
            '<path d="M-290 -90 Q-210 -30 -290 60 M-220 -110 Q-170 0 -220 110" stroke="LT" stroke-opacity="0.5" stroke-width="4" fill="none"/>'
    suckers = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="LT" opacity="0.6"/>' for x, y in ((80, -95), (140, -70), (200, -40), (260, -70), (320, -105)))
    return [Limb("APPENDAGE_1", [t1], 0, "TORSO_1", (-40, -26), details=suckers),
            Limb("APPENDAGE_2", [t2], 0, "TORSO_1", (-40, 26), details=suckers.replace('cy="-', 'cy="')),
            Limb("TORSO_1", [body], 1, spots=3),
            Limb("HEAD_1", [bell], 2, "TORSO_1", (-145, 0), details=glow_, spots=5)]

@species("NARL", "GRAY", "ROCK", "SHORT")
def narl():
    rock = ellipse(0, 0, 200, 150, wob=0.10, seed=2, lob=4, n=32)
    crack = ('<path d="M-190 -20 L-150 0 L-170 22 L-120 30 L-140 60" stroke="#05090b" stroke-width="8" fill="none" stroke-linejoin="round"/>'
             '<path d="M-40 -120 L0 -60 L-20 -20 L40 10" stroke="DK" stroke-width="4" fill="none"/>'
             '<path d="M60 80 L110 40 L160 60" stroke="DK" stroke-width="4" fill="none"/>')
    return [Limb("TORSO_1", [rock], 0, details=crack, spots=7)]

@species("NYDRAX", "RED", "METAL", "MEDIUM")
def nydrax():
    torso = [(-230, -130), (-150, -150), (40, -120), (80, -70), (80, 70), (40, 120), (-150, 150), (-230, 130), (-260, 60), (-260, -60)]
    def headp(cy):
        return [(-420, cy - 30), (-395, cy - 56), (-345, cy - 60), (-318, cy - 36), (-318, cy + 36), (-345, cy + 60), (-395, cy + 56), (-420, cy + 30)]
    neck = lambda cy: tu([(-250, cy * 0.7), (-330, cy)], [24, 22])
    leg = tu([(50, -80), (200, -92), (360, -86)], [46, 38, 34])
    boot = '<rect x="340" y="-130" width="56" height="88" rx="10" fill="DK" stroke="#0a0f12" stroke-width="3"/>'
    plates = '<path d="M-230 0 H60 M-90 -140 V140" stroke="DK" stroke-width="4"/>' + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="LT"/>' for x, y in ((-200, -100), (20, -100), (-200, 100), (20, 100)))
    visor = lambda cy: f'<rect x="-405" y="{cy - 30}" width="16" height="60" rx="6" fill="#1a0a0c" stroke="LT" stroke-width="2"/>'
    return [Limb("LEG_1", [leg], 0, "TORSO_1", (56, -80), details=boot, extra=[(396, -130)]),
            Limb("LEG_2", [M(leg)], 0, "TORSO_1", (56, 80), details=boot.replace('y="-130"', 'y="42"'), extra=[(396, 130)]),
            Limb("TORSO_1", [torso], 1, sharp=True, details=plates, spots=6),
            Limb("HEAD_1", [headp(-80), neck(-80)], 2, "TORSO_1", (-250, -60), sharp=True, details=visor(-80)),
            Limb("HEAD_2", [headp(80), neck(80)], 2, "TORSO_1", (-250, 60), sharp=True, details=visor(80))]

@species("OBRANII", "GREEN", "BARK", "LONG")
def obranii():
    crown = ellipse(-345, 0, 85, 100, wob=0.16, seed=1, lob=7, n=36)
    trunk = tu([(-280, 0), (-150, 8), (-20, -4)], [56, 66, 72])
    arm = tu([(-220, -44), (-170, -130), (-90, -182), (-10, -204)], [22, 17, 12, 6])
    twig = tu([(-150, -150), (-160, -200), (-140, -228)], [8, 6, 3])
    leg = tu([(-20, -40), (120, -70), (250, -60), (400, -112)], [40, 30, 20, 8])
    rootlet = tu([(200, -62), (260, -20), (330, -10)], [10, 7, 3])
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="16" ry="8" fill="LT" opacity="0.55" transform="rotate({a} {x} {y})" stroke="#0a0f12" stroke-width="1.5"/>'
                     for x, y, a in ((-380, -50, 30), (-330, -70, -20), (-300, -20, 60), (-370, 30, -40), (-320, 60, 10), (-400, 0, 80)))
    knots = '<ellipse cx="-150" cy="10" rx="14" ry="20" fill="DK" opacity="0.7"/><ellipse cx="-60" cy="-30" rx="9" ry="12" fill="DK" opacity="0.7"/>'
    return [Limb("LEG_1", [leg, rootlet], 0, "TORSO_1", (-16, -40)),
            Limb("LEG_2", [M(leg), M(rootlet)], 0, "TORSO_1", (-16, 40)),
            Limb("ARM_1", [arm, twig], 1, "TORSO_1", (-218, -40)),
            Limb("ARM_2", [M(arm), M(twig)], 1, "TORSO_1", (-218, 40)),
            Limb("TORSO_1", [trunk], 2, details=knots, spots=5),
            Limb("HEAD_1", [crown], 3, "TORSO_1", (-275, 0), details=leaves + eyes_closed(-330, 0, 20, 8), spots=4)]

@species("PROXXID", "YELLOW", "SYNTHETIC", "SHORT")
def proxxid():
    head = ellipse(-120, 0, 175, 150)
    pedestal = tu([(60, 0), (230, 0)], [62, 62])
    rings = '<path d="M110 -62 V62 M180 -62 V62" stroke="DK" stroke-width="4"/><circle cx="262" cy="0" r="14" fill="#1a1a10" stroke="LT" stroke-width="3"/>'
    seam = '<path d="M-270 0 Q-120 -30 40 0" stroke="DK" stroke-opacity="0.4" stroke-width="3" fill="none"/><ellipse cx="-180" cy="-70" rx="60" ry="24" fill="#fff" opacity="0.25" transform="rotate(-20 -180 -70)"/>'
    return [Limb("TORSO_1", [pedestal], 0, details=rings, spots=4),
            Limb("HEAD_1", [head], 1, "TORSO_1", (40, 0), details=seam + eyes_closed(-250, 0, 40, 14, w=4), spots=6)]

@species("QUANTARI", "BLUE", "CRYSTAL", "LONG")
def quantari():
    def hexa(cx, rx, ry):
        return [(cx - rx, 0), (cx - rx * 0.5, -ry), (cx + rx * 0.5, -ry), (cx + rx, 0), (cx + rx * 0.5, ry), (cx - rx * 0.5, ry)]
    head = hexa(-345, 60, 52)
    t1, t2, t3 = hexa(-200, 100, 100), hexa(-10, 108, 110), hexa(190, 115, 120)
    fac = lambda cx, rx, ry: f'<path d="M{cx - rx} 0 H{cx + rx} M{cx - rx*0.5} {-ry} L{cx + rx*0.5} {ry} M{cx + rx*0.5} {-ry} L{cx - rx*0.5} {ry}" stroke="LT" stroke-opacity="0.5" stroke-width="2.5"/>'
    core = '<circle cx="190" cy="0" r="30" fill="#e8fbff" opacity="0.8"/><circle cx="190" cy="0" r="18" fill="#fff"/>'
    feet = lambda cx: "".join(f'<path d="M{cx + dx - 10} {s * 96} L{cx + dx} {s * 128} L{cx + dx + 10} {s * 96} Z" fill="LT" stroke="{DARK}" stroke-width="2"/>' for dx in (-30, 30) for s in (-1, 1))
    return [Limb("TORSO_3", [t3], 0, "TORSO_2", (90, 0), sharp=True, details=fac(190, 115, 120) + core + feet(190), spots=5, extra=[(150, 140), (230, -140)]),
            Limb("TORSO_2", [t2], 1, "TORSO_1", (-110, 0), sharp=True, details=fac(-10, 108, 110) + feet(-10), spots=5, extra=[(-50, 130), (30, -130)]),
            Limb("TORSO_1", [t1], 2, sharp=True, details=fac(-200, 100, 100) + feet(-200), spots=5, extra=[(-240, 130), (-160, -130)]),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-292, 0), sharp=True, details=eyes_closed(-360, 0, 18, 8))]

@species("SYNKRELL", "GRAY", "SYNTHETIC", "MEDIUM")
def synkrell():
    torso = [(-200, -90), (-140, -120), (100, -120), (140, -80), (140, 80), (100, 120), (-140, 120), (-200, 90)]
    stalk = tu([(-180, -50), (-270, -78), (-340, -96), (-380, -104)], [16, 12, 11, 30])
    arm = tu([(-80, -100), (-30, -180), (100, -195), (170, -185)], [26, 22, 18, 16])
    grip = claw(162, -186, -5, 58, 0.6)
    panel = ('<rect x="-120" y="-70" width="200" height="140" rx="12" fill="none" stroke="DK" stroke-width="4"/>'
             + "".join(f'<rect x="{x}" y="-40" width="14" height="80" rx="4" fill="DK" opacity="0.6"/>' for x in (-90, -60, -30, 0, 30)))
    lens = lambda s: f'<circle cx="-380" cy="{s * 104}" r="16" fill="#10161a" stroke="LT" stroke-width="3"/><circle cx="-380" cy="{s * 104}" r="5" fill="{LAMP_OFF}" opacity="0.6"/>'
    return [Limb("APPENDAGE_1", [stalk], 0, "TORSO_1", (-185, -52), details=lens(-1)),
            Limb("APPENDAGE_2", [M(stalk)], 0, "TORSO_1", (-185, 52), details=lens(1)),
            Limb("ARM_1", [arm, grip], 0, "TORSO_1", (-80, -104), extra=[]),
            Limb("ARM_2", [M(arm), M(grip)], 0, "TORSO_1", (-80, 104), extra=[]),
            Limb("TORSO_1", [torso], 1, sharp=True, details=panel, spots=6)]

@species("TOLLVEK", "YELLOW", "FIBER", "MEDIUM")
def tollvek():
    egg = []
    for k in range(30):
        a = 2 * math.pi * k / 30
        rx = 170 if math.cos(a) > 0 else 150
        egg.append((-190 + rx * math.cos(a) * (1 - 0.15 * max(0, -math.cos(a))), 128 * math.sin(a)))
    leg = tu([(-60, -60), (120, -90), (300, -66), (420, -76)], [26, 20, 16, 14])
    toes = '<path d="M420 -76 l18 -20 M420 -76 l24 0 M420 -76 l18 20" stroke="#0a0f12" stroke-width="8" stroke-linecap="round"/><path d="M420 -76 l18 -20 M420 -76 l24 0 M420 -76 l18 20" stroke="COL" stroke-width="4" stroke-linecap="round"/>'
    eyes_ = "".join(f'<ellipse cx="{x}" cy="{y}" rx="14" ry="9" fill="#1a160a" stroke="LT" stroke-width="2"/><path d="M{x - 14} {y} H{x + 14}" stroke="DK" stroke-width="3"/>' for x, y in ((-280, -40), (-260, 30), (-200, -70), (-190, 70), (-300, 0)))
    return [Limb("LEG_1", [leg], 0, "TORSO_1", (-60, -60), details=toes, extra=[(450, -100), (450, -50)]),
            Limb("LEG_2", [M(leg)], 0, "TORSO_1", (-60, 60), details=toes.replace("-76", "76").replace("l18 -20", "lA").replace("l18 20", "l18 -20").replace("lA", "l18 20"), extra=[(450, 100), (450, 50)]),
            Limb("TORSO_1", [egg], 1, details=eyes_, spots=6)]

@species("TRELEGOR", "GRAY", "METAL", "LONG")
def trelegor():
    dome = ellipse(-370, 0, 46, 56)
    torso = tu([(-330, 0), (-120, 0), (40, 0)], [40, 58, 50])
    l1 = tu([(20, -28), (160, -110), (330, -156)], [24, 18, 14])
    l3 = tu([(40, 0), (240, 0), (430, 6)], [26, 19, 15])
    bands = '<path d="M-250 -48 V48 M-150 -57 V57 M-50 -54 V54" stroke="DK" stroke-width="4"/><circle cx="-100" cy="0" r="12" fill="#10161a" stroke="LT" stroke-width="2"/>'
    foot = lambda x, y: f'<circle cx="{x}" cy="{y}" r="18" fill="DK" stroke="#0a0f12" stroke-width="3"/>'
    return [Limb("LEG_1", [l1], 0, "TORSO_1", (24, -26), details=foot(330, -156), extra=[(350, -176)]),
            Limb("LEG_2", [M(l1)], 0, "TORSO_1", (24, 26), details=foot(330, 156), extra=[(350, 176)]),
            Limb("LEG_3", [l3], 0, "TORSO_1", (44, 0), details=foot(430, 6), extra=[(450, 26)]),
            Limb("TORSO_1", [torso], 1, details=bands, spots=5),
            Limb("HEAD_1", [dome], 2, "TORSO_1", (-340, 0), details='<rect x="-402" y="-30" width="18" height="60" rx="8" fill="#10161a" stroke="LT" stroke-width="2"/>')]

@species("V8RILLI", "RED", "FIBER", "SHORT")
def v8rilli():
    head = ellipse(-235, 0, 54, 48)
    crest = [(-262, -40), (-330, -70), (-300, -30), (-350, -10), (-300, 0), (-350, 10), (-300, 30), (-330, 70), (-262, 40)]
    torso = ellipse(-90, 0, 110, 72)
    arm = tu([(-140, -50), (-110, -120), (-50, -155), (-10, -160)], [16, 13, 10, 8])
    wing = [(-40, -40), (10, -110), (120, -200), (290, -205), (220, -150), (300, -120), (200, -92), (240, -60), (110, -44), (20, -22)]
    ribs = '<path d="M-20 -40 L270 -200 M-10 -38 L280 -122 M0 -34 L230 -62" stroke="DK" stroke-width="3" fill="none"/>'
    return [Limb("APPENDAGE_1", [wing], 0, "TORSO_1", (-30, -40), details=ribs, spots=4),
            Limb("APPENDAGE_2", [M(wing)], 0, "TORSO_1", (-30, 40), details=ribs.replace(" -", " ").replace("L-", "L"), spots=4),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-140, -48)),
            Limb("ARM_2", [M(arm)], 1, "TORSO_1", (-140, 48)),
            Limb("TORSO_1", [torso], 2, spots=4),
            Limb("HEAD_1", [head, crest], 3, "TORSO_1", (-190, 0), details=eyes_closed(-250, 0, 16, 8) + mouth(-282, 0, 8), extra=crest)]

@species("VELINOR", "GREEN", "BARK", "MEDIUM")
def velinor():
    head = ellipse(-305, 24, 62, 56, wob=0.08, seed=4)
    torso = ellipse(-130, 10, 135, 112, rot=8, wob=0.10, seed=2, lob=6)
    arm = tu([(-170, -80), (-110, -170), (10, -196), (60, -190)], [32, 26, 22, 24])
    leg = tu([(-40, 80), (100, 160), (230, 96), (360, 116)], [52, 42, 32, 30])
    knots = '<ellipse cx="-120" cy="20" rx="16" ry="22" fill="DK" opacity="0.7"/><ellipse cx="100" cy="160" rx="10" ry="14" fill="DK" opacity="0.6"/>'
    return [Limb("LEG_1", [leg], 0, "TORSO_1", (-40, 80), details=knots.split("/>")[1] + "/>"),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-168, -76)),
            Limb("TORSO_1", [torso], 2, details=knots.split("/>")[0] + "/>", spots=5),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-255, 20), details=eyes_closed(-320, 24, 18, 9) + mouth(-350, 28, 10))]

@species("VURNAXI", "YELLOW", "FUR", "MEDIUM")
def vurnaxi():
    t1, t2 = ellipse(-60, -82, 155, 88, wob=0.04), ellipse(-60, 86, 155, 88, wob=0.04, seed=3)
    h1, h2 = ellipse(-250, -88, 52, 48, wob=0.05), ellipse(-250, 92, 52, 48, wob=0.05, seed=2)
    arm = tu([(-60, -150), (20, -196), (140, -190), (200, -176)], [28, 24, 20, 22])
    seam = '<path d="M-200 2 Q-60 -14 90 2" stroke="DK" stroke-width="4" fill="none" stroke-dasharray="10 8"/>'
    return [Limb("ARM_1", [arm], 0, "TORSO_1", (-60, -148)),
            Limb("ARM_2", [M(arm)], 0, "TORSO_2", (-60, 148)),
            Limb("TORSO_1", [t1], 1, spots=5),
            Limb("TORSO_2", [t2], 2, "TORSO_1", (-60, -4), details=seam, spots=5),
            Limb("HEAD_1", [h1], 3, "TORSO_1", (-206, -86), details=eyes_closed(-266, -88, 16, 8) + mouth(-290, -88, 9)),
            Limb("HEAD_2", [h2], 3, "TORSO_2", (-206, 90), details=eyes_closed(-266, 92, 16, 8) + mouth(-290, 92, 9))]

@species("WORRAK", "RED", "ROCK", "LONG")
def worrak():
    torso = ellipse(-300, 0, 130, 102, wob=0.06, seed=5)
    tail = tu([(-200, 0), (0, -40), (180, 30), (320, -20), (435, 6)], [88, 72, 56, 40, 20])
    mouth_ = ('<circle cx="-400" cy="0" r="44" fill="#12060a" stroke="DK" stroke-width="6"/>'
              + "".join(f'<path d="M{-400 + 44*math.cos(a):.1f} {44*math.sin(a):.1f} L{-400 + 26*math.cos(a + 0.12):.1f} {26*math.sin(a + 0.12):.1f} L{-400 + 44*math.cos(a + 0.25):.1f} {44*math.sin(a + 0.25):.1f} Z" fill="#efe6d8"/>' for a in [k * math.pi / 6 for k in range(12)]))
    rings = "".join(f'<path d="M{x} {y - r} Q{x + 16} {y} {x} {y + r}" stroke="DK" stroke-width="5" fill="none"/>' for x, y, r in ((-80, -20, 76), (40, -30, 68), (140, 10, 58), (240, 10, 50), (330, -16, 40), (400, -2, 28)))
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (-210, 0), details=rings, spots=6),
            Limb("TORSO_1", [torso], 1, details=mouth_, spots=4)]

@species("XELVAX", "BLUE", "SYNTHETIC", "MEDIUM")
def xelvax():
    head = ellipse(-330, 0, 56, 50)
    torso = [(-270, -60), (-200, -96), (-100, -86), (-20, -62), (0, 0), (-20, 62), (-100, 86), (-200, 96), (-270, 60), (-285, 0)]
    arm = tu([(-230, -78), (-150, -150), (-30, -164), (70, -152)], [22, 19, 16, 14])
    leg = tu([(-40, -44), (150, -56), (330, -50), (380, -52)], [34, 27, 23, 26])
    crest = [(-250, -40), (-300, -84), (-400, -160), (-444, -196), (-420, -120), (-380, -60), (-330, -10), (-250, 10)]
    lines = '<path d="M-420 -160 L-280 -30" stroke="LT" stroke-opacity="0.6" stroke-width="3"/><path d="M-400 -170 L-260 -50" stroke="DK" stroke-width="2"/>'
    chest = '<path d="M-240 0 H-30 M-200 -60 Q-150 0 -200 60" stroke="DK" stroke-width="3" fill="none"/><circle cx="-140" cy="0" r="10" fill="LT" opacity="0.6"/>'
    return [Limb("APPENDAGE_1", [crest], 0, "TORSO_1", (-262, -20), details=lines, spots=3),
            Limb("LEG_1", [leg], 0, "TORSO_1", (-36, -44)),
            Limb("LEG_2", [M(leg)], 0, "TORSO_1", (-36, 44)),
            Limb("ARM_1", [arm], 1, "TORSO_1", (-226, -76)),
            Limb("ARM_2", [M(arm)], 1, "TORSO_1", (-226, 76)),
            Limb("TORSO_1", [torso], 2, details=chest, spots=5),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-280, 0), details=eyes_closed(-346, 0, 18, 9) + mouth(-374, 0, 9))]

@species("ZATHORN", "GRAY", "CHITIN", "SHORT")
def zathorn():
    shell = []
    for k in range(40):
        a = 2 * math.pi * k / 40
        r = 1 + (0.06 if k % 2 else 0)
        shell.append((60 + 150 * r * math.cos(a), 190 * r * math.sin(a)))
    small = tu([(-60, -120), (-170, -170), (-250, -150)], [22, 18, 16])
    small_claw = claw(-240, -152, 195, 70, 0.55)
    big = tu([(-60, 120), (-180, 176), (-260, 150)], [32, 32, 30])
    big_claw = claw(-240, 152, 160, 130, 0.6)
    stalks = '<path d="M-80 -30 L-120 -40 M-80 30 L-120 40" stroke="#0a0f12" stroke-width="8"/><circle cx="-124" cy="-40" r="9" fill="#10140e" stroke="LT" stroke-width="2"/><circle cx="-124" cy="40" r="9" fill="#10140e" stroke="LT" stroke-width="2"/>'
    legs = "".join(f'<path d="M{x} {s * 170} L{x + 30} {s * 215} L{x + 70} {s * 222}" stroke="#0a0f12" stroke-width="12" fill="none" stroke-linecap="round"/><path d="M{x} {s * 170} L{x + 30} {s * 215} L{x + 70} {s * 222}" stroke="COL" stroke-width="7" fill="none" stroke-linecap="round"/>'
                   for x in (60, 130) for s in (-1, 1))
    ridges = '<path d="M-60 0 H200 M-30 -110 Q60 -60 170 -110 M-30 110 Q60 60 170 110" stroke="DK" stroke-width="4" fill="none"/>'
    return [Limb("ARM_1", [small, small_claw], 0, "TORSO_1", (-50, -110)),
            Limb("ARM_2", [big, big_claw], 0, "TORSO_1", (-50, 110), spots=4),
            Limb("TORSO_1", [shell], 1, details=legs + stalks + ridges, spots=6, extra=[(60, -230), (210, 230)])]

SCALE = {"SHORT": 0.8, "MEDIUM": 0.9, "LONG": 1.0}

if __name__ == "__main__":
    only = sys.argv[1:] or list(SPECIES)
    for race in only:
        color, skin, height, fn = SPECIES[race]
        build(race, color, skin, fn(), SCALE[height])
    print("species done:", len(only))
