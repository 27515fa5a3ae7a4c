"""The city billboards: the game's own short clips, a few frames each, and the boards that frame them.

A clip "Name" is the sprites Name0, Name1...; its board comes in the colour of its theme. A face is drawn at the size
at which the board shows it, in picture pixels.
"""

import math

from _bosses import brinemaw
from _creature import INK, flat, line, oval, polar, polygon
from _small_species import driftbell
from _torvanax import torvanax
from monsters import placed, rays, rounded

FRAMES = 4
WIDE = (120, 68)
TALL = (60, 96)
DENSITY = 2
# Each theme's colour, which its board's frame wears too.
THEMES = {"00": "#39d5ff", "01": "#ffc23d", "02": "#ff3d7f", "03": "#45e0a0", "04": "#b18cff"}


def face(name, size, content):
    width, height = size
    clip = f'<clipPath id="{name}-face"><rect width="{width}" height="{height}"/></clipPath>'
    return (f'<svg id="{name}" viewBox="0 0 {width} {height}" data-density="{DENSITY}">{clip}'
            f'<g clip-path="url(#{name}-face)">{content}</g></svg>')


def sky(size, top, bottom):
    width, height = size
    return (f'<linearGradient id="sky-{top[1:]}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<rect width="{width}" height="{height}" fill="url(#sky-{top[1:]})"/>')


def sparkle(x, y, size, colour="#fff"):
    arm = size * .28
    return flat(polygon((x, y - size), (x + arm, y - arm), (x + size, y), (x + arm, y + arm), (x, y + size),
                        (x - arm, y + arm), (x - size, y), (x - arm, y - arm)), colour)


def kaiju(frame):
    """A crab of the bay rises from the water, waving, under turning rays."""
    creature = brinemaw()
    width, height = WIDE
    left, top, right, bottom = creature.box
    rise = (10, 4, 0, 4)[frame]
    scale = 50 / (bottom - top)
    turn = frame * 7
    beams = f'<g transform="rotate({turn} 60 40)">{rays((60, 40), 110, "#fff", .12)}</g>'
    sea = (flat(f"M0 52H{width}V{height}H0Z", "#27397f")
           + line(f"M0 56H{width}M10 61H{width - 20}", "#4c4394", 1.5))
    figure = placed(creature, ((left + right) / 2, bottom), (60, 60 + rise), scale)
    ring = line(oval(60, 56, 30 + frame * 4, 4 + frame * .6), "#fff", 1.2, .7 - frame * .15)
    return (sky(WIDE, "#261b58", "#f2737a") + beams + creature.halo(60, 38, 46, 32) + figure + sea + ring
            + line(f"M0 52.5H{width}", "#f0908a", 1.5))


def pack(frame):
    """A card pack shakes, and bursts into stars."""
    width, height = WIDE
    tilt = (-8, 8, -4, 0)[frame]
    foil = ('<linearGradient id="pack-foil" x2="1" y2="1"><stop stop-color="#fff8cf"/><stop offset=".35" '
            'stop-color="#ffc23d"/><stop offset=".7" stop-color="#c4600c"/><stop offset="1" stop-color="#ffc23d"/>'
            '</linearGradient>')
    body = (f'<rect x="-17" y="-24" width="34" height="48" rx="5" fill="url(#pack-foil)" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<path d="M-17-15H17M-17 15H17" stroke="{INK}" stroke-width="1.5"/>'
            + flat(oval(0, 0, 9), "#ff3d7f") + line(oval(0, 0, 9), INK, 1.5)
            + sparkle(0, 0, 6, "#fff8cf"))
    burst = ""
    if frame == 3:
        burst = "".join(sparkle(*polar((60, 34), angle, 26 + (angle % 3) * 4), 4.5, "#fff8cf")
                        for angle in range(0, 360, 45))
    shine = rays((60, 34), 90, "#fff8cf", .1 + frame * .04)
    return (sky(WIDE, "#1f2c4d", "#4a2373") + foil + shine + burst
            + f'<g transform="translate(60 34) rotate({tilt})">{body}</g>'
            + sparkle(18, 14, 3 + frame % 2 * 2) + sparkle(100, 52, 5 - frame % 2 * 2))


def skyline(frame):
    """A city at night: windows come on and go off, and a jet crosses the moon."""
    width, height = WIDE
    towers = ((4, 30), (20, 44), (34, 24), (48, 52), (62, 36), (76, 46), (90, 28), (104, 40))
    shapes = [flat(oval(88, 18, 10), "#ffeec2"), flat(oval(85, 16, 3), "#f3d79c")]
    for index, (x, tall) in enumerate(towers):
        shapes.append(f'<rect x="{x}" y="{height - tall}" width="13" height="{tall}" fill="#2a1d55" '
                      f'stroke="{INK}" stroke-width="1"/>')
        for row in range(tall // 8):
            for column in range(2):
                lit = (index * 7 + row * 3 + column * 5 + frame * 2) % 5 < 2
                shapes.append(f'<rect x="{x + 2.5 + column * 5}" y="{height - tall + 3 + row * 8}" width="3" '
                              f'height="4" fill="#ffd27a" opacity="{.95 if lit else .15}"/>')
    x = 10 + frame * 30
    jet = (f'<g transform="translate({x} 14) rotate(-8)">'
           f'<path d="M-8 0L6-2L10 0L6 2Z M-2 0L-6-6H-3L3 0Z M-2 0L-6 5H-3L3 0Z" fill="#eef2ff" '
           f'stroke="{INK}" stroke-width=".8"/></g>' + line(f"M{x - 30} 19L{x - 9} 15.5", "#fff", 1.2, .4))
    return sky(WIDE, "#0d0e2e", "#582a7e") + "".join(shapes) + jet


def title(frame):
    """The great one's face, its eyes flaring."""
    creature = torvanax()
    width, height = TALL
    *point, radius = creature.face
    glow = (.25, .55, .9, .55)[frame]
    scene = (rays((30, 44), 90, "#ff3d7f", glow * .25) + creature.halo(30, 44, 40, 50)
             + placed(creature, point, (30, 50), 30 / radius)
             + flat(f"M0 80H{width}V{height}H0Z", "#1a1030") + line(f"M0 80H{width}", "#ff3d7f", 1.5, glow))
    return sky(TALL, "#120d33", "#4a2373") + scene


def card(frame):
    """A card turns in the light, its foil catching a sheen."""
    creature = driftbell()
    *point, radius = creature.face
    width, height = TALL
    squeeze = (1, .7, .4, .7)[frame]
    sheen = -30 + frame * 26
    metal = ('<linearGradient id="card-metal" x2=".7" y2="1"><stop stop-color="#c9ffe6"/><stop offset=".5" '
             'stop-color="#45e0a0"/><stop offset="1" stop-color="#157a5c"/></linearGradient>')
    body = (f'<rect x="-20" y="-30" width="40" height="58" rx="5" fill="url(#card-metal)" stroke="{INK}" '
            'stroke-width="2"/><clipPath id="card-window"><rect x="-15" y="-25" width="30" height="36" rx="3"/>'
            '</clipPath><g clip-path="url(#card-window)"><rect x="-15" y="-25" width="30" height="36" fill="#1f2c4d"/>'
            + creature.halo(0, -6, 18) + placed(creature, point, (0, -5), 13 / radius) + "</g>"
            + f'<rect x="-15" y="-25" width="30" height="36" rx="3" fill="none" stroke="{INK}" stroke-width="1.5"/>'
            + "".join(sparkle(-10 + step * 10, 19, 3, "#ffc23d") for step in range(3))
            + f'<path d="M{sheen} -30l10 0l-14 58h-10Z" fill="#fff" opacity=".45"/>')
    return (sky(TALL, "#111a30", "#157a5c") + metal + rays((30, 46), 80, "#c9ffe6", .1)
            + f'<g transform="translate(30 46) scale({squeeze} 1)">{body}</g>'
            + sparkle(10, 10, 3 + frame % 2 * 2) + sparkle(50, 84, 5 - frame % 2 * 2))


def board(name, size, colour):
    """The frame round a face, on two legs, with its pivot where the legs meet the ground."""
    width, height = size
    legs, trim = 26, 4
    left, top = -width / 2 - trim, -legs - height - trim
    outer = (width + 2 * trim, height + 2 * trim)
    shapes = [f'<ellipse cx="0" cy="0" rx="{width * .42}" ry="5" fill="#0d0a22" opacity=".35"/>']
    for x in (-width * .3, width * .3):
        shapes.append(f'<rect x="{x - 3}" y="{-legs - 2}" width="6" height="{legs + 2}" fill="#4a5280" '
                      f'stroke="{INK}" stroke-width="1.5"/>')
        shapes.append(f'<rect x="{x - 1}" y="{-legs}" width="2" height="{legs}" fill="#8f9bc4"/>')
    shapes.append(f'<rect x="{left}" y="{top}" width="{outer[0]}" height="{outer[1]}" rx="3" fill="{colour}" '
                  f'stroke="{INK}" stroke-width="2"/>')
    shapes.append(f'<rect x="{left + 1.5}" y="{top + 1.5}" width="{outer[0] - 3}" height="2" rx="1" fill="#fff" '
                  'opacity=".45"/>')
    shapes.append(f'<rect x="{-width / 2}" y="{-legs - height}" width="{width}" height="{height}" fill="#0d0a22"/>')
    for step in range(5):
        x = left + 6 + step * (outer[0] - 12) / 4
        shapes.append(f'<circle cx="{x:.1f}" cy="{top - 3}" r="4" fill="#ffd98a" opacity=".25"/>'
                      f'<circle cx="{x:.1f}" cy="{top - 3}" r="1.6" fill="#fff0c4"/>')
    box = f"{left - 2} {top - 8} {outer[0] + 4} {outer[1] + legs + 14}"
    return f'<svg id="{name}" viewBox="{box}" data-density="{DENSITY}">{"".join(shapes)}</svg>'


CLIPS = (("HouseClip_Kaiju", kaiju, WIDE, "00"), ("HouseClip_Pack", pack, WIDE, "01"),
         ("HouseClip_City", skyline, WIDE, "02"), ("HouseClip_Torvanax", title, TALL, "03"),
         ("HouseClip_Card", card, TALL, "04"))


def draw():
    frames = []
    for name, painter, size, _ in CLIPS:
        frames += [face(f"{name}{frame}", size, painter(frame)) for frame in range(FRAMES)]
    # The monsters' paints, which every frame of theirs shares.
    defs = brinemaw().defs() + torvanax().defs() + driftbell().defs()
    boards = [board(f"Billboard_{'Wide' if size == WIDE else 'Tall'}_{theme}", size, THEMES[theme])
              for _, _, size, theme in CLIPS]
    yield "house_clips.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{defs}{"".join(frames + boards)}</svg>'
