"""The house ad: a noodle stand at night, its cook, and a hungry monster."""

import math

INK = "#1a1030"
LINE = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
MONSTER_X = -135

DEFS = """<defs>
<radialGradient id="fur" cx=".38" cy=".3" r=".8"><stop stop-color="#8df5d0"/><stop offset=".55" stop-color="#2fbfae"/>
  <stop offset="1" stop-color="#1c6f8f"/></radialGradient>
<linearGradient id="glaze" x2="1"><stop stop-color="#ff6f61"/><stop offset="1" stop-color="#c2254f"/></linearGradient>
<linearGradient id="kitchen" x2="0" y2="1"><stop stop-color="#b8582c"/><stop offset="1" stop-color="#ffd98a"/>
  </linearGradient>
<linearGradient id="haze" x2="0" y2="1"><stop stop-color="#3b2a70"/><stop offset="1" stop-color="#2a1d55"/>
  </linearGradient>
<radialGradient id="light"><stop stop-color="#ffc66b" stop-opacity=".6"/>
  <stop offset="1" stop-color="#ffc66b" stop-opacity="0"/>
  </radialGradient>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#120d33"/><stop offset=".45" stop-color="#4a2373"/>
  <stop offset=".68" stop-color="#b04a78"/><stop offset=".76" stop-color="#3a1c58"/>
  <stop offset="1" stop-color="#140d2e"/>
  </linearGradient></defs>"""


def part(name, x, y, drawing, hidden=False):
    """A rig part that turns about (x, y), drawn around that point."""
    flag = ' data-hidden="true"' if hidden else ""
    return f'<g id="{name}" data-joint="{x} {y}"{flag}>{drawing}</g>'


def at(x, y, drawing, scale="1"):
    return f'<g transform="translate({x} {y}) scale({scale})">{drawing}</g>'


def stroke(path, colour, width):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def town():
    shapes = ['<circle cx="150" cy="-440" r="170" fill="url(#light)"/>'
              '<circle cx="150" cy="-440" r="78" fill="#ffeec2"/>',
              '<g fill="#f3d79c"><circle cx="124" cy="-462" r="14"/><circle cx="176" cy="-420" r="20"/>'
              '<circle cx="128" cy="-408" r="8"/></g>']
    shapes += [f'<circle cx="{(n * 137) % 680 - 340}" cy="{-400 - (n * 61) % 200}" r="{1.5 + n % 3}" '
               'fill="#fff" opacity=".6"/>'
               for n in range(16) if not 40 < (n * 137) % 680 - 340 < 260]
    for index, height in enumerate((190, 300, 240, 360, 270, 200, 330, 390, 250)):
        left = -324 + index * 72
        shapes.append(f'<rect x="{left}" y="{-height}" width="70" height="{height}" rx="5" fill="url(#haze)"/>')
        shapes += [f'<rect x="{left + 11 + column * 18}" y="{-height + 18 + row * 28}" width="11" height="15" rx="2" '
                   f'fill="#ffd27a" opacity="{.75 if (row * 5 + column * 3 + index) % 4 == 0 else .1}"/>'
                   for row in range(height // 28 - 1) for column in range(3)]
    shapes.append(f'<ellipse cy="22" rx="352" ry="66" fill="#241848" {LINE}/>'
                  f'<ellipse cy="8" rx="350" ry="60" fill="#55408c" {LINE}/>'
                  '<ellipse cx="150" cy="14" rx="190" ry="46" fill="url(#light)"/>')
    return "".join(shapes)


def cook():
    return (f'<path d="M-36 60V28Q-36 6 0 6T36 28V60Z" fill="#f4f1ff" {LINE}/>'
            f'<circle cy="-14" r="30" fill="#ffcfa3" {LINE}/>'
            f'<path d="M-28-28Q-46-58-18-60Q0-78 18-60Q46-58 28-28Z" fill="#fff" {LINE}/>'
            f'<g fill="{INK}"><circle cx="-14" cy="-12" r="4"/><circle cx="6" cy="-12" r="4"/></g>'
            + stroke("M-11 1Q-4 7 3 1", INK, 3.5))


def lantern():
    return ('<circle cy="44" r="62" fill="url(#light)"/>' + stroke("M0 0V18", INK, 5)
            + f'<ellipse cy="46" rx="23" ry="29" fill="#ff8a4a" {LINE}/>'
            '<ellipse cy="46" rx="10" ry="22" fill="#ffe29a"/>'
            f'<rect x="-11" y="13" width="22" height="8" rx="3" fill="{INK}"/>'
            f'<rect x="-11" y="71" width="22" height="8" rx="3" fill="{INK}"/>')


def awning():
    stripes = "".join(f'<path d="M{70 + n * 36.7} -330h36.7L{48 + (n + 1) * 44} -268a22 18 0 0 1-44 0Z" '
                      f'fill="{"#fff1dc" if n % 2 else "#f0456a"}" {LINE}/>' for n in range(6))
    return stripes + f'<rect x="60" y="-342" width="240" height="16" rx="8" fill="#ffc23d" {LINE}/>'


def stand():
    front = (f'<rect x="72" y="-112" width="216" height="116" rx="8" fill="#a8562f" {LINE}/>'
             + stroke("M76-74H284M76-36H284", "#7c3a24", 4)
             + f'<circle cx="180" cy="-52" r="38" fill="#fff1dc" {LINE}/>'
             + at(180, -30, bowl() + toppings(), ".36")
             + f'<rect x="56" y="-124" width="248" height="20" rx="8" fill="#eaa860" {LINE}/>' + awning())
    return part("Stand", 180, 0, f'<rect x="82" y="-290" width="196" height="180" fill="url(#kitchen)" {LINE}/>'
                + part("Cook", 228, -120, at(228, -172, cook())) + part("Counter", 180, 0, front)
                + part("LanternL", 66, -254, at(66, -254, lantern()))
                + part("LanternR", 294, -254, at(294, -254, lantern())))


def bowl():
    return (f'<rect x="-30" y="-14" width="60" height="16" rx="5" fill="#8e1c44" {LINE}/>'
            f'<path d="M-80-72Q-74-8 0-8T80-72Z" fill="url(#glaze)" {LINE}/>'
            + stroke("M-58-42l12-9 12 11 12-9 11 10 11-10 11 10 11-10 12 9 12-11 12 9", "#ffe6c4", 5)
            + f'<ellipse cy="-72" rx="80" ry="16" fill="#e9a23b" {LINE}/>')


def toppings():
    return (stroke("M24-84L92-132M32-80L102-118", INK, 12) + stroke("M24-84L92-132M32-80L102-118", "#f6d9a8", 5)
            + f'<path d="M-58-72Q-44-112 0-110T58-72Q0-58-58-72Z" fill="#ffe08a" {LINE}/>'
            + stroke("M-38-74Q-28-98 0-98M-20-70Q-12-86 10-86", "#e0a13c", 4)
            + f'<ellipse cx="34" cy="-80" rx="20" ry="15" fill="#fff" {LINE}/>'
            '<circle cx="34" cy="-80" r="7" fill="#ff9d2e"/>'
            '<g fill="#3fbf6a"><circle cx="-34" cy="-84" r="5"/><circle cx="-8" cy="-74" r="5"/>'
            '<circle cx="-10" cy="-102" r="4"/></g>')


def eyes(look_x, look_y, pupil):
    return "".join(f'<ellipse cx="{x}" cy="-214" rx="28" ry="31" fill="#fff" {LINE}/>'
                   f'<circle cx="{x + look_x}" cy="{-214 + look_y}" r="{pupil}" fill="{INK}"/>'
                   f'<circle cx="{x + look_x - pupil / 3}" cy="{-214 + look_y - pupil / 3}" r="{pupil / 3}" '
                   'fill="#fff"/>'
                   for x in (-38, 48))


def faces():
    brows = stroke("M-70-254L-10-226M80-254L20-226", INK, 15)
    cheeks = ('<g fill="#ff7fa8"><ellipse cx="-72" cy="-176" rx="20" ry="13"/>'
              '<ellipse cx="82" cy="-176" rx="20" ry="13"/></g>')
    teeth = f'fill="#fff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
    return {
        "FaceCross": eyes(10, 4, 10) + brows + f'<path d="M-30-152l8-24 12 18ZM40-152l-8-24-12 18Z" {teeth}/>'
        + stroke("M-40-146Q5-168 50-146", INK, 8),
        "FaceRoar": eyes(10, 2, 6) + brows
        + f'<path d="M-52-168Q5-186 62-168Q66-84 5-84T-52-168Z" fill="#5c1236" {LINE}/>'
        '<ellipse cx="5" cy="-102" rx="30" ry="14" fill="#ff6f91"/>'
        f'<path d="M-44-170l12 28 12-32ZM54-170l-12 28-12-32ZM-8-176l13 22 13-22Z" {teeth}/>',
        "FaceCurious": eyes(0, 8, 17) + f'<ellipse cx="5" cy="-160" rx="17" ry="16" fill="#5c1236" {LINE}/>',
        "FaceHappy": cheeks + stroke("M-62-204Q-38-238-14-204M24-204Q48-238 72-204", INK, 10)
        + f'<path d="M-30-178H40Q36-136 5-136T-30-178Z" fill="#5c1236" {LINE}/>'
        '<ellipse cx="5" cy="-148" rx="16" ry="8" fill="#ff6f91"/>',
    }


def monster():
    def spine(degrees):
        x, y = 118 * math.sin(math.radians(degrees)), -160 - 122 * math.cos(math.radians(degrees))
        return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({degrees})">'
                '<path d="M-20 10Q-10-24 0-44Q10-24 20 10Z" '
                f'fill="#b55cf0" {LINE}/><circle cy="-44" r="10" fill="#ffe27a" {LINE}/></g>')

    def arm(name, side):
        hand = f'<path d="M-10-20Q40-22 54 30Q52 54 30 48Q12 22-12 20Z" fill="#2fbfae" {LINE}/>'
        return part(name, MONSTER_X + side * 112, -140, at(MONSTER_X + side * 112, -140, hand, f"{side} 1"))

    feet = "".join(f'<path d="M{x - 42} 4Q{x - 42}-44 {x}-44T{x + 42} 4Z" fill="#1f8c9a" {LINE}/>' for x in (-66, 66))
    trunk = ("".join(spine(degrees) for degrees in range(-75, 76, 25))
             + f'<path d="M0-292C84-292 128-224 132-140C136-56 86-20 0-20S-136-56-132-140C-128-224-84-292 0-292Z" '
             f'fill="url(#fur)" {LINE}/>'
             '<ellipse cx="4" cy="-78" rx="78" ry="48" fill="#dffbe6" opacity=".75"/>')
    looks = "".join(part(name, MONSTER_X, -190, at(MONSTER_X, 0, face), hidden=name != "FaceCross")
                    for name, face in faces().items())
    body = part("Body", MONSTER_X, -20, arm("ArmL", -1) + arm("ArmR", 1)
                + part("Trunk", MONSTER_X, -20, at(MONSTER_X, 0, trunk)) + looks)
    return part("Monster", MONSTER_X, 0, at(MONSTER_X, 0, feet) + body)


def meal():
    x, y = MONSTER_X + 5, 34
    steam = "".join(stroke(f"M{dx}-122q-14-16 0-30t0-30", "#ffffffb0", 8) for dx in (-34, 0, 34))
    strands = "".join(stroke(path, INK, 15) + stroke(path, "#ffe08a", 8)
                      for path in ("M-7 0q-14 26-4 50t-14 50", "M7 0q14 26 4 50t14 50", "M0 0q8 26 0 52t0 52"))
    return (part("Bowl", x, y, at(x, y, bowl()) + part("Toppings", x, y, at(x, y, toppings()))
                 + part("Steam", x, y, at(x, y, steam)))
            + part("Noodles", x, -160, at(x, -160, strands), hidden=True))


def hearts():
    heart = f'<path d="M0 26C-46-6-26-42 0-18C26-42 46-6 0 26Z" fill="#ff5d94" {LINE}/>'
    places = ((-280, -360, "1"), (-140, -430, "1.4"), (-10, -380, "1.1"))
    return "".join(part(f"Heart{n}", x, y, at(x, y, heart, size)) for n, (x, y, size) in enumerate(places, 1))


def draw():
    start = '<svg xmlns="http://www.w3.org/2000/svg"'
    yield "NoodleStand.svg", (f'{start} data-rig="NoodleStand" viewBox="-380 -620 760 730">{DEFS}'
                              f'{part("Town", 0, 0, town())}{stand()}{monster()}{meal()}{hearts()}</svg>')
    yield "house_ad.svg", f"""{start}>{DEFS}
<svg id="HouseAd_Sky" viewBox="0 0 8 320" data-density="1"><rect width="8" height="320" fill="url(#sky)"/></svg>
<svg id="HouseAd_Icon" viewBox="0 0 128 128"><rect width="128" height="128" rx="18" fill="#4a2373"/>
  <circle cx="64" cy="64" r="60" fill="url(#light)"/>{at(60, 106, bowl() + toppings(), ".6")}</svg></svg>"""
