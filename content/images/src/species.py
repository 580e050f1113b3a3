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
    # a tall crystal figure: everything faceted, the arms thin as glass rods
    head = [(-425, 0), (-372, -40), (-312, -38), (-274, -8), (-274, 8), (-312, 38), (-372, 40)]
    torso = [(-290, 0), (-255, -72), (-170, -92), (-60, -70), (0, -30), (14, 0), (0, 30), (-60, 70), (-170, 92), (-255, 72)]
    tail = tu([(-30, 0), (90, -16), (220, 18), (330, -6), (436, -28)], [48, 40, 30, 18, 5])
    arm = tu([(-200, -60), (-165, -128), (-90, -156), (10, -158), (100, -146)], [18, 15, 12, 10, 6])
    hand = [(96, -156), (128, -150), (142, -138), (124, -136), (100, -136)]
    facets = '<path d="M-255 -72 L-170 0 L-255 72 M-170 -92 L-170 0 L-60 -70 M-170 92 L-170 0 L-60 70 M-170 0 L14 0" stroke="LT" stroke-opacity="0.55" stroke-width="2.5" fill="none"/>'
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (-20, 0), sharp=True,
                 details='<path d="M-20 0 L90 -16 L220 18 L330 -6 L430 -27" stroke="LT" stroke-opacity="0.5" stroke-width="2" fill="none"/>'),
            Limb("ARM_1", [arm, hand], 1, "TORSO_1", (-200, -62), sharp=True),
            Limb("ARM_2", [M(arm), M(hand)], 1, "TORSO_1", (-200, 62), sharp=True),
            Limb("TORSO_1", [torso], 2, details=facets, sharp=True, spots=5),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-282, 0), sharp=True, details=eyes_closed(-350, 0, 16, 9) +
                 '<path d="M-425 0 L-312 0 M-372 -40 L-340 0 L-372 40" stroke="LT" stroke-opacity="0.5" stroke-width="2" fill="none"/>')]

@species("DELTARI", "GREEN", "SLIME", "LONG")
def deltari():
    head = [(-440, -6), (-410, -44), (-345, -52), (-300, -24), (-296, 22), (-345, 50), (-412, 40)]
    torso = tu([(-320, 0), (-220, -56), (-90, -40), (20, 20)], [52, 70, 74, 60])
    tail = tu([(0, 10), (130, 78), (270, 46), (370, -50), (432, -130)], [58, 48, 34, 20, 6])
    gloss = '<path d="M-250 -95 Q-150 -118 -60 -92" stroke="#fff" stroke-opacity="0.45" stroke-width="6" fill="none" stroke-linecap="round"/>'
    belly = '<path d="M-270 20 Q-150 -10 -30 40" stroke="DK" stroke-opacity="0.5" stroke-width="3" fill="none" stroke-dasharray="4 10"/>'
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (14, 16), details='<path d="M130 62 Q262 30 352 -58" stroke="#fff" stroke-opacity="0.4" stroke-width="5" fill="none" stroke-linecap="round"/>'),
            Limb("TORSO_1", [torso], 1, details=gloss + belly, spots=5),
            Limb("HEAD_1", [head], 2, "TORSO_1", (-310, 0), details=eyes_closed(-380, 0, 22, 9) + mouth(-430, 0, 16) +
                 '<path d="M-415 -30 Q-380 -44 -340 -40" stroke="#fff" stroke-opacity="0.5" stroke-width="4" fill="none"/>')]

@species("DROQEEN", "RED", "ROCK", "LONG")
def droqeen():
    # a heavy upright quadruped: the arms fold forward beside the horned head, stumpy legs, spiked tail
    head = ellipse(-345, 0, 66, 58)
    horn = [(-352, -44), (-424, -104), (-320, -56)]
    torso = ellipse(-130, 0, 172, 112)
    upper = tu([(-205, -78), (-178, -138)], [36, 30])
    fore = tu([(-174, -140), (-236, -148), (-292, -138)], [30, 27, 25])
    leg = tu([(4, -72), (70, -118), (150, -122)], [46, 42, 40])
    tail = tu([(20, 0), (160, 22), (300, -10), (432, 22)], [58, 44, 28, 8])
    ivory = "#efe6d8"
    spikes = "".join(f'<path d="M{x - 14} {y - r + 4} L{x} {y - r - 22} L{x + 14} {y - r + 4} Z" fill="{ivory}" stroke="{DARK}" stroke-width="2.5"/>'
                     for x, y, r in ((100, 14, 50), (190, 12, 42), (280, -4, 32), (360, 6, 20)))
    talons = lambda s: "".join(f'<path d="M{x} {s * y} L{x - 22} {s * (y + 5)} L{x} {s * (y + 12)} Z" fill="{ivory}" stroke="{DARK}" stroke-width="2" stroke-linejoin="round"/>'
                               for x, y in ((-304, -158), (-310, -142), (-304, -126)))
    toes = lambda s: "".join(f'<path d="M{x} {s * y} L{x + 20} {s * (y + 6)} L{x} {s * (y + 12)} Z" fill="{ivory}" stroke="{DARK}" stroke-width="2" stroke-linejoin="round"/>'
                             for x, y in ((180, -150), (186, -130), (180, -110)))
    horns = "".join(f'<path d="{smooth_path(h, True)}" fill="{ivory}" stroke="{DARK}" stroke-width="3"/>' for h in (horn, M(horn)))
    plates = '<path d="M-260 0 Q-130 -20 20 0 M-200 -80 Q-130 -60 -60 -80 M-200 80 Q-130 60 -60 80" stroke="DK" stroke-width="4" fill="none" opacity="0.5"/>'
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (30, 0), details=spikes, extra=[(100, -62), (360, -40)]),
            Limb("LEG_1", [leg], 1, "TORSO_1", (4, -70), details=toes(1), extra=[(200, -150), (200, -98)]),
            Limb("LEG_2", [M(leg)], 1, "TORSO_1", (4, 70), details=toes(-1), extra=[(200, 150), (200, 98)]),
            Limb("ARM_1", [fore, upper], 1, "TORSO_1", (-205, -76), main=1, details=talons(1), extra=[(-330, -160), (-330, -112)]),
            Limb("ARM_2", [M(fore), M(upper)], 1, "TORSO_1", (-205, 76), main=1, details=talons(-1), extra=[(-330, 160), (-330, 112)]),
            Limb("TORSO_1", [torso], 2, spots=6, details=plates),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-290, 0), details=horns + eyes_closed(-365, 0, 22, 10) + mouth(-402, 0, 20, 4),
                 extra=horn + M(horn))]

@species("FARNUX", "YELLOW", "FUR", "MEDIUM")
def farnux():
    # a shaggy ape: a barrel chest, a small head in a ruff, forearms bigger than its head, short bowed legs
    head = shag(ellipse(-338, 0, 46, 44), 2.5, 9)
    torso = shag(ellipse(-150, 0, 150, 112, wob=0.04, seed=3), 4, 10)
    arm = tu([(-215, -76), (-180, -122), (-120, -140), (-30, -142), (40, -134)], [24, 26, 40, 48, 38])
    fist = shag(ellipse(78, -130, 44, 46), 3, 10)
    leg = tu([(-20, -50), (70, -62), (150, -56), (200, -62)], [38, 32, 28, 26])
    foot = ellipse(214, -70, 24, 36, rot=20)
    knuckles = "".join(f'<path d="M{x} {y - 10} Q{x + 8} {y} {x} {y + 10}" stroke="DK" stroke-width="3.5" fill="none" opacity="0.7" stroke-linecap="round"/>' for x, y in ((106, -154), (112, -130), (106, -106)))
    ruff = '<path d="M-290 -40 Q-268 0 -290 40" stroke="DK" stroke-width="4" fill="none" opacity="0.5"/>'
    return [Limb("LEG_1", [foot, leg], 0, "TORSO_1", (-32, -56), main=1),
            Limb("LEG_2", [M(foot), M(leg)], 0, "TORSO_1", (-32, 56), main=1),
            Limb("ARM_1", [fist, arm], 1, "TORSO_1", (-205, -78), main=1, details=knuckles),
            Limb("ARM_2", [M(fist), M(arm)], 1, "TORSO_1", (-205, 78), main=1, details=knuckles.replace(' -', ' ')),
            Limb("TORSO_1", [torso], 2, spots=6, details=ruff),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-296, 0), details=eyes_closed(-355, 0, 14, 7) + mouth(-378, 0, 9))]

@species("KRELLID", "GREEN", "CHITIN", "SHORT")
def krellid():
    # a beetle: pincer mandibles, a shield thorax, wing cases split down the back, three legs on one side
    head = ellipse(-300, 0, 64, 60)
    jaw = [(-350, -24), (-392, -44), (-432, -36), (-450, -12), (-436, -10), (-410, -22), (-356, -6)]
    thorax = ellipse(-150, 0, 100, 96)
    abdomen = ellipse(85, 0, 160, 124)
    legs = [tu([(-160, 70), (-150, 150), (-80, 196), (-40, 204)], [18, 14, 10, 6]),
            tu([(20, 100), (60, 178), (140, 206), (176, 210)], [18, 14, 10, 6]),
            tu([(160, 90), (226, 160), (310, 190), (346, 194)], [18, 14, 10, 6])]
    antenna = tu([(-320, -42), (-380, -120), (-340, -190), (-270, -208)], [11, 8, 6, 8])
    cases = ('<path d="M-65 0 H245" stroke="DK" stroke-width="5"/>'
             '<path d="M-55 -8 Q85 -64 236 -8 M-55 8 Q85 64 236 8" stroke="LT" stroke-opacity="0.5" stroke-width="3" fill="none"/>')
    joints = lambda pts: "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="DK" opacity="0.7"/>' for x, y in pts)
    return [Limb("LEG_1", [legs[0]], 0, "TORSO_1", (-158, 74), details=joints([(-150, 150), (-80, 196)])),
            Limb("LEG_2", [legs[1]], 0, "TORSO_2", (22, 104), details=joints([(60, 178), (140, 206)])),
            Limb("LEG_3", [legs[2]], 0, "TORSO_2", (160, 94), details=joints([(226, 160), (310, 190)])),
            Limb("APPENDAGE_1", [antenna], 0, "HEAD_1", (-318, -44)),
            Limb("TORSO_2", [abdomen], 1, "TORSO_1", (-60, 0), details=cases, spots=6),
            Limb("TORSO_1", [thorax], 2, details='<path d="M-240 0 H-60 M-220 -50 Q-150 -80 -80 -50" stroke="DK" stroke-width="4" fill="none"/>', spots=4),
            Limb("HEAD_1", [jaw, M(jaw), head], 3, "TORSO_1", (-250, 0), main=2, details=
                 lidded_eye(-318, -32, 19, 13, -25) + lidded_eye(-318, 32, 19, 13, 25)
                 + '<path d="M-360 -10 Q-372 0 -360 10" stroke="DK" stroke-width="4" fill="none" stroke-linecap="round"/>')]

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
    visor = lambda cy: f'<rect x="-405" y="{cy - 30}" width="16" height="60" rx="6" fill="DK" stroke="LT" stroke-width="2"/><path d="M-397 {cy - 24} V{cy + 24}" stroke="{DARK}" stroke-width="3"/>'
    return [Limb("LEG_1", [leg], 0, "TORSO_1", (56, -80), details=boot, extra=[(396, -130)]),
            Limb("LEG_2", [M(leg)], 0, "TORSO_1", (56, 80), details=boot.replace('y="-130"', 'y="42"'), extra=[(396, 130)]),
            Limb("TORSO_1", [torso], 1, sharp=True, details=plates, spots=6),
            Limb("HEAD_1", [neck(-80), headp(-80)], 2, "TORSO_1", (-250, -60), main=1, sharp=True, details=visor(-80)),
            Limb("HEAD_2", [neck(80), headp(80)], 2, "TORSO_1", (-250, 60), main=1, sharp=True, details=visor(80))]

@species("OBRANII", "GREEN", "BARK", "LONG")
def obranii():
    # a walking tree: a leafy crown, a knotted trunk, forked branch arms, roots for legs
    crown = ellipse(-350, 0, 82, 98, wob=0.16, seed=1, lob=7, n=36)
    trunk = tu([(-280, 0), (-150, 8), (-20, -4)], [56, 66, 72])
    arm = tu([(-220, -44), (-180, -108), (-110, -142), (-20, -158)], [22, 17, 12, 6])
    twig = tu([(-150, -128), (-128, -160), (-96, -172)], [8, 6, 3])
    leg = tu([(-20, -40), (120, -70), (250, -60), (420, -104)], [40, 30, 20, 8])
    rootlet = tu([(200, -62), (260, -20), (340, -12)], [10, 7, 3])
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="16" ry="8" fill="LT" opacity="0.55" transform="rotate({a} {x} {y})" stroke="#0a0f12" stroke-width="1.5"/>'
                     for x, y, a in ((-385, -50, 30), (-335, -70, -20), (-305, -20, 60), (-375, 30, -40), (-325, 60, 10), (-405, 0, 80)))
    knots = '<ellipse cx="-150" cy="10" rx="14" ry="20" fill="DK" opacity="0.7"/><ellipse cx="-60" cy="-30" rx="9" ry="12" fill="DK" opacity="0.7"/>'
    return [Limb("LEG_1", [leg, rootlet], 0, "TORSO_1", (-16, -40)),
            Limb("LEG_2", [M(leg), M(rootlet)], 0, "TORSO_1", (-16, 40)),
            Limb("ARM_1", [arm, twig], 1, "TORSO_1", (-218, -40)),
            Limb("ARM_2", [M(arm), M(twig)], 1, "TORSO_1", (-218, 40)),
            Limb("TORSO_1", [trunk], 2, details=knots, spots=5),
            Limb("HEAD_1", [crown], 3, "TORSO_1", (-275, 0), details=leaves + eyes_closed(-335, 0, 20, 8), spots=4)]

@species("PROXXID", "YELLOW", "SYNTHETIC", "SHORT")
def proxxid():
    head = ellipse(-120, 0, 175, 150)
    pedestal = tu([(60, 0), (230, 0)], [62, 62])
    rings = '<path d="M110 -62 V62 M180 -62 V62" stroke="DK" stroke-width="4"/><circle cx="262" cy="0" r="14" fill="DK" stroke="LT" stroke-width="3"/>'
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
    arm = tu([(-80, -100), (-40, -156), (60, -170), (140, -162)], [26, 22, 18, 16])
    grip = claw(134, -163, -5, 54, 0.6)
    panel = ('<rect x="-120" y="-70" width="200" height="140" rx="12" fill="none" stroke="DK" stroke-width="4"/>'
             + "".join(f'<rect x="{x}" y="-40" width="14" height="80" rx="4" fill="DK" opacity="0.6"/>' for x in (-90, -60, -30, 0, 30)))
    lens = lambda s: f'<circle cx="-380" cy="{s * 104}" r="16" fill="DK" stroke="LT" stroke-width="3"/><path d="M-390 {s * 104} H-370" stroke="{DARK}" stroke-width="3"/>'
    return [Limb("APPENDAGE_1", [stalk], 0, "TORSO_1", (-185, -52), details=lens(-1)),
            Limb("APPENDAGE_2", [M(stalk)], 0, "TORSO_1", (-185, 52), details=lens(1)),
            Limb("ARM_1", [arm, grip], 0, "TORSO_1", (-80, -104)),
            Limb("ARM_2", [M(arm), M(grip)], 0, "TORSO_1", (-80, 104)),
            Limb("TORSO_1", [torso], 1, sharp=True, details=panel, spots=6)]

@species("TOLLVEK", "YELLOW", "FIBER", "MEDIUM")
def tollvek():
    egg = []
    for k in range(30):
        a = 2 * math.pi * k / 30
        rx = 170 if math.cos(a) > 0 else 150
        egg.append((-190 + rx * math.cos(a) * (1 - 0.15 * max(0, -math.cos(a))), 128 * math.sin(a)))
    leg = tu([(-60, -60), (120, -90), (300, -66), (410, -76)], [26, 20, 16, 14])
    toes = [tu([(404, -76), (430, -100), (448, -104)], [8, 6, 4]), tu([(404, -76), (446, -76)], [8, 4]),
            tu([(404, -76), (430, -52), (448, -48)], [8, 6, 4])]
    eyes_ = "".join(lidded_eye(x, y, 14, 9) for x, y in ((-280, -40), (-260, 30), (-200, -70), (-190, 70), (-288, 0)))
    return [Limb("LEG_1", [leg] + toes, 0, "TORSO_1", (-60, -60)),
            Limb("LEG_2", [M(leg)] + [M(t) for t in toes], 0, "TORSO_1", (-60, 60)),
            Limb("TORSO_1", [egg], 1, details=eyes_, spots=6)]

@species("TRELEGOR", "GRAY", "METAL", "LONG")
def trelegor():
    dome = ellipse(-370, 0, 46, 56)
    torso = tu([(-330, 0), (-120, 0), (40, 0)], [40, 58, 50])
    l1 = tu([(20, -28), (160, -110), (326, -150)], [24, 18, 14])
    l3 = tu([(40, 0), (240, 0), (416, 6)], [26, 19, 15])
    bands = '<path d="M-250 -48 V48 M-150 -57 V57 M-50 -54 V54" stroke="DK" stroke-width="4"/><circle cx="-100" cy="0" r="12" fill="DK" stroke="LT" stroke-width="2"/>'
    foot = lambda x, y: f'<circle cx="{x}" cy="{y}" r="18" fill="DK" stroke="#0a0f12" stroke-width="3"/>'
    return [Limb("LEG_1", [l1], 0, "TORSO_1", (24, -26), details=foot(326, -150), extra=[(346, -170)]),
            Limb("LEG_2", [M(l1)], 0, "TORSO_1", (24, 26), details=foot(326, 150), extra=[(346, 170)]),
            Limb("LEG_3", [l3], 0, "TORSO_1", (44, 0), details=foot(416, 6), extra=[(436, 26)]),
            Limb("TORSO_1", [torso], 1, details=bands, spots=5),
            Limb("HEAD_1", [dome], 2, "TORSO_1", (-340, 0), details=f'<rect x="-402" y="-30" width="18" height="60" rx="8" fill="DK" stroke="LT" stroke-width="2"/><path d="M-393 -24 V24" stroke="{DARK}" stroke-width="3"/>')]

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
            Limb("HEAD_1", [crest, head], 3, "TORSO_1", (-190, 0), main=1, details=eyes_closed(-250, 0, 16, 8) + mouth(-282, 0, 8))]

@species("VELINOR", "GREEN", "BARK", "MEDIUM")
def velinor():
    # a lopsided hopper: a hunched stump of a torso, one long arm reaching past the head,
    # one huge leg folded under it like a spring
    torso = ellipse(-120, -10, 120, 96, rot=-18, wob=0.10, seed=2, lob=6)
    head = ellipse(-272, 42, 60, 48, rot=14, wob=0.06, seed=4)
    arm = tu([(-180, -70), (-250, -136), (-350, -156), (-432, -130)], [30, 24, 19, 16])
    hand = [tu([(-428, -132), (-462, -150)], [10, 6]), tu([(-430, -126), (-468, -122)], [10, 6]),
            tu([(-426, -120), (-456, -98)], [10, 6])]
    thigh = tu([(-30, 40), (80, 80), (180, 110)], [66, 54, 38])
    shin = tu([(180, 112), (90, 150), (-10, 168), (-110, 170)], [34, 26, 18, 14])
    knots = '<ellipse cx="-110" cy="-10" rx="16" ry="22" fill="DK" opacity="0.7"/><ellipse cx="-40" cy="-70" rx="8" ry="11" fill="DK" opacity="0.6"/>'
    grain = '<path d="M-30 30 Q70 60 170 100 M-20 60 Q70 96 160 126" stroke="DK" stroke-width="3" fill="none" opacity="0.5"/><ellipse cx="40" cy="70" rx="10" ry="14" fill="DK" opacity="0.6"/>'
    return [Limb("LEG_1", [shin, thigh], 0, "TORSO_1", (-30, 40), main=1, details=grain),
            Limb("ARM_1", hand + [arm], 1, "TORSO_1", (-178, -68), main=3),
            Limb("TORSO_1", [torso], 2, details=knots, spots=5),
            Limb("HEAD_1", [head], 3, "TORSO_1", (-226, 30), details=eyes_closed(-292, 34, 15, 8) + mouth(-326, 52, 10))]

@species("VURNAXI", "YELLOW", "FUR", "MEDIUM")
def vurnaxi():
    # a conjoined pair: two legless, tapering torsos grown into each other along one side,
    # the heads splayed apart, each with one long arm reaching forward on its outer side
    def trunk(s, shrink=0):
        pts = []
        for k in range(36):
            a = 2 * math.pi * k / 36
            rx = (210 if math.cos(a) > 0 else 150) - shrink
            ry = (80 - shrink) * (1 - 0.4 * max(0, math.cos(a)) ** 1.5)
            x, y = rx * math.cos(a), ry * math.sin(a)
            c, sn = math.cos(math.radians(-6 * s)), math.sin(math.radians(-6 * s))
            pts.append((40 + x * c - y * sn, s * 58 + x * sn + y * c))
        return pts
    t1, t2 = shag(trunk(-1), 4, 12), shag(trunk(1), 4, 12)
    head = lambda s: shag(ellipse(-140, s * 94, 48, 44, rot=-24 * s), 2.5, 9)
    ear = lambda s: ellipse(-118, s * 136, 16, 11, rot=-30 * s)
    arm = tu([(-20, -126), (-90, -162), (-190, -172), (-262, -160)], [22, 19, 16, 14])
    hand = ellipse(-280, -156, 22, 18, rot=10)
    # the seam runs along the second torso's edge where it has grown over the first
    seam = [p for p in trunk(1, 12) if p[1] < 58 and inside(p, t1)]
    stitch = ('<path d="M' + " L".join(f"{x:.1f} {y:.1f}" for x, y in seam) + '" stroke="DK" stroke-width="4" fill="none"/>'
              + "".join(f'<path d="M{x - 3:.1f} {y - 8:.1f} L{x + 3:.1f} {y + 8:.1f}" stroke="DK" stroke-width="3" stroke-linecap="round"/>' for x, y in seam))
    face = lambda s: eyes_closed(-156, s * 98, 13, 7) + mouth(-182, s * 104, 8)
    return [Limb("ARM_1", [hand, arm], 0, "TORSO_1", (-20, -124), main=1),
            Limb("ARM_2", [M(hand), M(arm)], 0, "TORSO_2", (-20, 124), main=1),
            Limb("TORSO_1", [t1], 1, spots=5),
            Limb("TORSO_2", [t2], 2, "TORSO_1", (40, -6), details=stitch, spots=5),
            Limb("HEAD_1", [ear(-1), head(-1)], 3, "TORSO_1", (-100, -78), main=1, details=face(-1)),
            Limb("HEAD_2", [ear(1), head(1)], 3, "TORSO_2", (-100, 78), main=1, details=face(1))]

@species("WORRAK", "RED", "ROCK", "LONG")
def worrak():
    torso = ellipse(-300, 0, 130, 102, wob=0.06, seed=5)
    tail = tu([(-200, 0), (0, -40), (180, 30), (320, -20), (420, 6)], [88, 72, 56, 40, 20])
    mouth_ = ('<circle cx="-392" cy="0" r="42" fill="#12060a" stroke="DK" stroke-width="6"/>'
              + "".join(f'<path d="M{-392 + 42*math.cos(a):.1f} {42*math.sin(a):.1f} L{-392 + 24*math.cos(a + 0.12):.1f} {24*math.sin(a + 0.12):.1f} L{-392 + 42*math.cos(a + 0.25):.1f} {42*math.sin(a + 0.25):.1f} Z" fill="#efe6d8"/>' for a in [k * math.pi / 6 for k in range(12)]))
    rings = "".join(f'<path d="M{x} {y - r} Q{x + 16} {y} {x} {y + r}" stroke="DK" stroke-width="5" fill="none"/>' for x, y, r in ((-80, -20, 76), (40, -30, 68), (140, 10, 58), (240, 10, 50), (330, -16, 40), (392, -2, 28)))
    return [Limb("TAIL_1", [tail], 0, "TORSO_1", (-210, 0), details=rings, spots=6),
            Limb("TORSO_1", [torso], 1, details=mouth_, spots=4, extra=[(-440, -48), (-440, 48)])]

@species("XELVAX", "BLUE", "SYNTHETIC", "MEDIUM")
def xelvax():
    head = ellipse(-330, 0, 56, 50)
    torso = [(-270, -60), (-200, -96), (-100, -86), (-20, -62), (0, 0), (-20, 62), (-100, 86), (-200, 96), (-270, 60), (-285, 0)]
    arm = tu([(-230, -78), (-150, -150), (-30, -164), (70, -152)], [22, 19, 16, 14])
    leg = tu([(-40, -44), (150, -56), (330, -50), (380, -52)], [34, 27, 23, 26])
    crest = [(-250, -40), (-300, -84), (-396, -150), (-436, -178), (-418, -114), (-380, -60), (-330, -10), (-250, 10)]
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
    # a crab: a wide shell spiked along its front, three walking legs a side under it, two
    # eyes on stalks at its front, a small claw and a far bigger one
    shell = []
    for k in range(44):
        a = 2 * math.pi * k / 44
        spike = 16 if k % 3 == 0 and math.cos(a) < -0.1 and abs(math.sin(a)) > 0.3 else 0
        shell.append((60 + (146 + spike) * math.cos(a), (146 + spike * 0.6) * math.sin(a)))
    legs = [tu([(x0, s * 110), (x0 + 34, s * 172), (x0 + 96, s * 204), (x0 + 130, s * 208)], [18, 15, 10, 5])
            for x0 in (0, 70, 140) for s in (-1, 1)]
    stalks = [tu([(-60, s * 28), (-128, s * 40)], [10, 8]) for s in (-1, 1)]
    eyes = [ellipse(-144, s * 44, 19, 15, rot=s * 16) for s in (-1, 1)]
    small = tu([(-40, -110), (-150, -150), (-230, -136)], [22, 18, 16])
    small_claw = claw(-222, -138, 195, 68, 0.55)
    big = tu([(-40, 110), (-150, 160), (-236, 140)], [30, 30, 28])
    big_claw = claw(-226, 140, 170, 118, 0.6)
    ridges = '<path d="M-50 0 H190 M-24 -100 Q60 -56 160 -100 M-24 100 Q60 56 160 100" stroke="DK" stroke-width="4" fill="none"/>'
    knees = "".join(f'<circle cx="{x0 + 34}" cy="{s * 172}" r="5" fill="DK" opacity="0.7"/>' for x0 in (0, 70, 140) for s in (-1, 1))
    lids = "".join(f'<path d="M-158 {s * 38} Q-146 {s * 50} -130 {s * 52}" stroke="{DARK}" stroke-width="3" fill="none" stroke-linecap="round"/>' for s in (-1, 1))
    return [Limb("ARM_1", [small, small_claw], 0, "TORSO_1", (-40, -104)),
            Limb("ARM_2", [big, big_claw], 0, "TORSO_1", (-40, 104), spots=4),
            Limb("TORSO_1", legs + stalks + eyes + [shell], 1, main=10, details=ridges + knees + lids, spots=6)]

SCALE = {"SHORT": 0.8, "MEDIUM": 0.9, "LONG": 1.0}

if __name__ == "__main__":
    only = sys.argv[1:] or list(SPECIES)
    for race in only:
        color, skin, height, fn = SPECIES[race]
        build(race, color, skin, fn(), SCALE[height])
    print("species done:", len(only))
