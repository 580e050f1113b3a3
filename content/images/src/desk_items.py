"""Drop zones, tags, the computer prop and screen, the hologram cloud, the report and the insides view."""
from common import *

OUT = 'stroke="#05090b" stroke-width="3" stroke-linejoin="round"'
PAPER = lin("paper", [(0, "#ffffff"), (1, "#c8d2d5")])

# drop zone: a container seen from above, drawn pale so the cover tint colours it (240x180)
def drops():
    d = PAPER + lin("inner", [(0, "#5d6b70"), (1, "#30393c")]) + glow("g", 3, 0.8)
    b = [f'<path d="M20 40 Q20 20 40 20 H200 Q220 20 220 40 V150 Q220 170 200 170 H40 Q20 170 20 150 Z" fill="url(#paper)" {OUT}/>',
         '<rect x="38" y="38" width="164" height="114" rx="12" fill="url(#inner)" stroke="#05090b" stroke-width="2"/>',
         '<path d="M38 60 H202 M38 130 H202" stroke="#000" stroke-opacity="0.25" stroke-width="2"/>',
         '<path d="M30 30 H120" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
         '<rect x="100" y="160" width="40" height="8" rx="4" fill="#fff"/>']
    write("drops/cover.svg", svg(240, 180, "".join(b), d))
    # hologram dome over the container; the drop's material drives its alpha
    d = (lin("h", [(0, "#fff", 0), (0.5, "#fff", 0.35), (1, "#fff", 0.75)]) + scanlines("s", "#fff", 5, 0.4) + glow("g", 3, 1))
    b = ('<path d="M30 240 L60 20 H180 L210 240 Z" fill="url(#h)"/><path d="M30 240 L60 20 H180 L210 240 Z" fill="url(#s)"/>'
         '<path d="M60 20 H180 M30 240 H210" stroke="#fff" stroke-width="3" filter="url(#g)" opacity="0.9"/>'
         '<ellipse cx="120" cy="240" rx="90" ry="14" fill="none" stroke="#fff" stroke-width="3" filter="url(#g)"/>')
    write("drops/holo.svg", svg(240, 260, b, d))
    # the return button under the undo icon
    d = rad("b", [(0, "#28444f"), (1, "#0d1a20")], 0.45, 0.4, 0.6) + glow("g", 2, 0.8)
    b = (f'<circle cx="36" cy="36" r="32" fill="url(#b)" stroke="#05090b" stroke-width="3"/>'
         f'<circle cx="36" cy="36" r="27" fill="none" stroke="{TEAL}" stroke-width="2.5" filter="url(#g)"/>')
    write("drops/return_btn.svg", svg(72, 72, b, d))

# toe tag on the bench (pale card, tinted by disposal) 150x90, and the disposal tag on the body 110x64
def tags():
    d = PAPER + glow("g", 2, 0.8)
    card = (f'<path d="M36 8 H140 Q146 8 146 14 V76 Q146 82 140 82 H36 L6 45 Z" fill="url(#paper)" {OUT}/>'
            '<circle cx="30" cy="45" r="7" fill="#0b1519" stroke="#05090b" stroke-width="2"/>'
            '<path d="M30 45 Q4 40 8 6" fill="none" stroke="#fff" stroke-width="3" opacity="0.8"/>'
            '<rect x="50" y="18" width="86" height="54" rx="6" fill="#000" fill-opacity="0.12"/>'
            '<path d="M40 14 H138" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    write("tags/toe_tag.svg", svg(150, 90, card, d))
    tag = (f'<path d="M26 6 H102 Q106 6 106 10 V54 Q106 58 102 58 H26 L4 32 Z" fill="url(#paper)" {OUT}/>'
           '<circle cx="22" cy="32" r="5" fill="#0b1519"/>'
           '<rect x="38" y="14" width="60" height="36" rx="4" fill="#000" fill-opacity="0.12"/>')
    write("tags/disposal_tag.svg", svg(110, 64, tag, d))
    # hologram cone rising from the tag; the tag's material sets color1/color2
    d = lin("h", [(0, "#fff", 0.0), (1, "#fff", 0.7)]) + scanlines("s", "#fff", 4, 0.5) + glow("g", 2.5, 1)
    holo = ('<path d="M20 130 L0 10 H120 L100 130 Z" fill="url(#h)"/><path d="M20 130 L0 10 H120 L100 130 Z" fill="url(#s)"/>'
            '<ellipse cx="60" cy="10" rx="60" ry="8" fill="none" stroke="#fff" stroke-width="2.5" filter="url(#g)"/>')
    write("tags/tag_holo.svg", svg(120, 140, holo, d))
    d = rad("s", [(0, "#000", 0.6), (1, "#000", 0)])
    write("tags/tag_shadow.svg", svg(110, 40, '<ellipse cx="55" cy="20" rx="55" ry="20" fill="url(#s)"/>', d))

# computer prop on the desk (320x230); its caption goes on the left of the glass
def computer():
    d = (lin("case", [(0, "#3b5763"), (1, "#12212a")]) + rad("glass", [(0, "#13414a"), (1, "#071417")], 0.5, 0.4, 0.7)
         + scanlines("s", TEAL_HI, 4, 0.10) + glow("g", 3, 0.9))
    b = [f'<path d="M110 180 H210 L230 222 H90 Z" fill="url(#case)" {OUT}/>',
         f'<rect x="10" y="10" width="300" height="180" rx="18" fill="url(#case)" {OUT}/>',
         '<rect x="26" y="24" width="268" height="146" rx="8" fill="url(#glass)" stroke="#05090b" stroke-width="2"/>',
         '<rect x="26" y="24" width="268" height="146" rx="8" fill="url(#s)"/>',
         # the caption is written on the left of the glass; a short rule underlines it
         f'<path d="M52 122 H170" stroke="{TEAL}" stroke-width="3" stroke-linecap="round" filter="url(#g)" opacity="0.7"/>',
         f'<rect x="190" y="46" width="84" height="84" rx="6" fill="none" stroke="{TEAL}" stroke-width="3" filter="url(#g)"/>',
         f'<circle cx="232" cy="80" r="16" fill="none" stroke="{TEAL_HI}" stroke-width="3"/><path d="M210 122 Q232 96 254 122" fill="none" stroke="{TEAL_HI}" stroke-width="3"/>',
         f'<circle cx="160" cy="181" r="4" fill="{TEAL}" filter="url(#g)"/>',
         '<path d="M24 18 H140" stroke="#fff" stroke-opacity="0.25" stroke-width="4" stroke-linecap="round"/>']
    write("computer/prop.svg", svg(320, 230, "".join(b), d))
    # the screen that slides up: a full-view bezel with dark glass (1920x1080)
    d = (lin("bez", [(0, "#2b4551"), (1, "#0c171d")]) + rad("glass", [(0, "#0c2329"), (1, "#050b0e")], 0.5, 0.45, 0.8)
         + scanlines("s", TEAL_HI, 4, 0.035) + glow("g", 4, 0.9))
    b = [f'<rect x="0" y="0" width="1920" height="1080" rx="36" fill="url(#bez)"/>',
         f'<rect x="4" y="4" width="1912" height="1072" rx="33" fill="none" stroke="{STEEL_HI}" stroke-width="3"/>',
         '<rect x="34" y="34" width="1852" height="1012" rx="16" fill="url(#glass)" stroke="#05090b" stroke-width="4"/>',
         '<rect x="34" y="34" width="1852" height="1012" rx="16" fill="url(#s)"/>',
         f'<rect x="36" y="36" width="1848" height="1008" rx="15" fill="none" stroke="{TEAL}" stroke-opacity="0.45" stroke-width="2" filter="url(#g)"/>',
         f'<path d="M60 130 H1860" stroke="{TEAL}" stroke-opacity="0.3" stroke-width="2"/>',
         f'<circle cx="960" cy="18" r="5" fill="{TEAL}" filter="url(#g)"/>']
    write("computer/screen_frame.svg", svg(1920, 1080, "".join(b), d))
    # hologram cloud above the prop (560x300): text goes in the box
    d = (lin("c", [(0, TEAL, 0.30), (1, TEAL_DEEP, 0.45)]) + scanlines("s", TEAL_HI, 4, 0.18) + glow("g", 4, 1))
    shape = "M40 16 H520 Q544 16 544 40 V220 Q544 244 520 244 H310 L280 292 L250 244 H40 Q16 244 16 220 V40 Q16 16 40 16 Z"
    b = (f'<path d="{shape}" fill="url(#c)"/><path d="{shape}" fill="url(#s)"/>'
         f'<path d="{shape}" fill="none" stroke="{TEAL_HI}" stroke-width="3" filter="url(#g)"/>'
         f'<path d="M36 36 H80 M524 224 H480" stroke="{TEAL_HI}" stroke-width="4" stroke-linecap="round"/>')
    write("computer/holo_cloud.svg", svg(560, 300, b, d))

# report: the clipboard on the desk (200x150), the sliding panel (820x700), a blank (480x76), the indicator
def report():
    d = lin("case", [(0, "#3b5763"), (1, "#12212a")]) + PAPER + glow("g", 2.5, 0.9)
    b = (f'<rect x="14" y="10" width="172" height="132" rx="12" fill="url(#case)" {OUT}/>'
         '<rect x="28" y="26" width="144" height="104" rx="6" fill="#0b1a20" stroke="#05090b" stroke-width="2"/>'
         f'<g stroke="{TEAL}" stroke-width="4" stroke-linecap="round" filter="url(#g)"><path d="M42 48 H120"/><path d="M42 72 H150"/><path d="M42 96 H104"/></g>'
         f'<rect x="70" y="4" width="60" height="16" rx="6" fill="url(#case)" {OUT}/>'
         f'<circle cx="150" cy="112" r="8" fill="{PINK}" filter="url(#g)"/>')
    write("report/report_tool.svg", svg(200, 150, b, d))
    d = (lin("p", [(0, "#10262e", 0.96), (1, "#081419", 0.96)]) + scanlines("s", TEAL_HI, 4, 0.05) + glow("g", 3, 0.9))
    b = ('<rect x="6" y="6" width="808" height="688" rx="24" fill="url(#p)" stroke="#05090b" stroke-width="4"/>'
         '<rect x="6" y="6" width="808" height="688" rx="24" fill="url(#s)"/>'
         f'<rect x="12" y="12" width="796" height="676" rx="20" fill="none" stroke="{TEAL}" stroke-width="2.5" filter="url(#g)"/>'
         f'<path d="M40 100 H780" stroke="{TEAL}" stroke-opacity="0.5" stroke-width="2"/>'
         f'<path d="M40 390 H780" stroke="{TEAL}" stroke-opacity="0.25" stroke-width="2" stroke-dasharray="10 8"/>'
         f'<rect x="360" y="18" width="100" height="10" rx="5" fill="{TEAL}" opacity="0.6"/>')
    write("report/panel.svg", svg(820, 700, b, d))
    b = ('<rect x="3" y="3" width="474" height="70" rx="10" fill="#fff" fill-opacity="0.08" stroke="#fff" stroke-width="3"/>'
         '<rect x="10" y="10" width="460" height="56" rx="6" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="2"/>')
    write("report/blank.svg", svg(480, 76, b))
    d = glow("g", 2, 0.9)
    b = ('<rect x="6" y="6" width="36" height="36" rx="8" fill="none" stroke="#fff" stroke-width="3.5" filter="url(#g)"/>'
         '<path d="M14 24 H34 M14 16 H30 M14 32 H26" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    write("report/indicator.svg", svg(48, 48, b, d))

# the insides view panel (1100x600) and its organ slot ring (150x150): a steel frame
# around a brushed steel tray that the opened limb lies on, lit from above by the
# ceiling lamp; the name strip above the tray and the limb buttons' strip below it.
def insides():
    d = (lin("rim", [(0, "#3e5c68"), (1, "#12212a")]) + lin("well", [(0, "#0b161c"), (1, "#070e12")]) +
         lin("tray", [(0, "#4f6a76"), (0.45, "#34505c"), (1, "#22363f")], 0, 0, 0.3, 1) +
         lin("lip", [(0, "#6d8d99"), (1, "#2a4450")]) +
         rad("lamp", [(0, "#ffe2b0", 0.30), (0.55, "#ffd08a", 0.10), (1, "#ffd08a", 0)], 0.5, 0.18, 0.62) +
         '<pattern id="brush" width="8" height="3" patternUnits="userSpaceOnUse">'
         '<rect width="8" height="1" fill="#ffffff" opacity="0.05"/></pattern>' + glow("g", 3, 0.9))
    b = (f'<rect x="6" y="6" width="1088" height="588" rx="36" fill="url(#rim)" {OUT}/>'
         f'<path d="M44 9 H1056" stroke="{STEEL_HI}" stroke-width="3" stroke-linecap="round"/>'
         '<rect x="24" y="24" width="1052" height="552" rx="24" fill="url(#well)" stroke="#05090b" stroke-width="3"/>'
         f'<rect x="26" y="26" width="1048" height="548" rx="23" fill="none" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2" filter="url(#g)"/>'
         # the tray: a raised lip, the brushed bed, its drain channel and holes
         '<rect x="52" y="80" width="996" height="436" rx="30" fill="url(#lip)" stroke="#05090b" stroke-width="3"/>'
         '<rect x="64" y="92" width="972" height="412" rx="22" fill="url(#tray)"/>'
         '<rect x="64" y="92" width="972" height="412" rx="22" fill="url(#brush)"/>'
         '<rect x="64" y="92" width="972" height="412" rx="22" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="6"/>'
         '<path d="M96 486 H1004" stroke="#0a1418" stroke-width="6" stroke-linecap="round" opacity="0.55"/>'
         '<path d="M96 489 H1004" stroke="#8fb0bb" stroke-width="1.5" opacity="0.25"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#081014" stroke="#6d8d99" stroke-opacity="0.5" stroke-width="2"/>'
                   for x, y in ((92, 120), (1008, 120), (92, 476), (1008, 476))) +
         # the lamp's pool on the tray, warm and strongest at the top
         '<rect x="52" y="80" width="996" height="436" rx="30" fill="url(#lamp)"/>'
         # the strips for the name and the buttons
         f'<path d="M60 52 H1040" stroke="{TEAL}" stroke-opacity="0.18" stroke-width="2"/>'
         f'<path d="M60 546 H1040" stroke="{TEAL}" stroke-opacity="0.18" stroke-width="2"/>')
    write("insides/panel.svg", svg(1100, 600, b, d))
    # the dim over the room behind an open view: darker toward the edges, taller than the
    # screen so it covers it wherever the view stands while it slides; one picture, which
    # a software renderer copies far faster than it blends a translucent fill
    d = rad("v", [(0, "#03070a", 0.38), (0.7, "#03070a", 0.5), (1, "#03070a", 0.72)], 0.5, 0.5, 0.75)
    write("insides/dim.svg", svg(1920, 1300, '<rect width="1920" height="1300" fill="url(#v)"/>', d))
    b = (f'<circle cx="75" cy="75" r="68" fill="#000" fill-opacity="0.35" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2" stroke-dasharray="8 6"/>')
    write("insides/slot.svg", svg(150, 150, b))
    b = (f'<circle cx="32" cy="32" r="28" fill="#0d1a20" stroke="{TEAL}" stroke-width="3"/>'
         f'<path d="M22 22 L42 42 M42 22 L22 42" stroke="{TEAL}" stroke-width="5" stroke-linecap="round"/>')
    write("insides/close.svg", svg(64, 64, b))

drops(); tags(); computer(); report(); insides()
print("desk items done")
