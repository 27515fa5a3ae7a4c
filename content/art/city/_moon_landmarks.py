"""What makes the Moon's town itself: the Earth hanging in a black sky over grey crater rims, the lander that
brought the first settlers, and the domes and regolith yards they built."""

import random

from drawing import props
from drawing.city import blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, SHADOW, darker, lighter, mix

_ROCK, _ROCK_LIT = "#7d8294", "#d8dce8"
_DOME, _DOME_LIT = "#c8d4e8", "#f4f8ff"
_FOIL = "#e8b84a"


def earthrise(picture, palette):
    """Stars that never twinkle, the Earth half lit over the rim, and the far crater walls in the grey light."""
    stars = random.Random(7)
    for _ in range(140):
        x, y = stars.uniform(-660, 660), stars.uniform(-900, HORIZON - 30)
        picture.circle(x, y, stars.choice((0.8, 1.1, 1.6)), "#ffffff", opacity=stars.uniform(0.35, 0.95))
    _earth(picture, -250, HORIZON - 130, 62)
    for left, right, height in ((-660, -380, 34), (-420, -120, 58), (-160, 120, 26), (90, 380, 44), (360, 660, 30)):
        top = HORIZON - height
        rim = mix(_ROCK, palette.haze, 0.45)
        picture.polygon([(left, HORIZON + 2), (left + (right - left) * 0.3, top), (left + (right - left) * 0.62, top + 6),
                         (right, HORIZON + 2)], rim)
        picture.line([(left + (right - left) * 0.3, top), (left + (right - left) * 0.62, top + 6)], lighter(rim, 0.35),
                     1.6)
    _far_domes(picture, palette)


def _far_domes(picture, palette):
    """The colony's outlying domes and masts along the rim, lit from inside."""
    for x, radius in ((-520, 16), (-470, 10), (-90, 20), (-50, 12), (180, 14), (420, 18), (460, 9), (600, 12)):
        picture.path(f"M{x - radius} {HORIZON + 1}A{radius} {radius * 0.8} 0 0 1 {x + radius} {HORIZON + 1}Z",
                     mix(_DOME, palette.haze, 0.55))
        picture.circle(x - radius * 0.3, HORIZON - radius * 0.3, 1.4, LAMP, opacity=0.8)
    for x, height in ((-140, 46), (320, 38)):
        picture.line([(x, HORIZON), (x, HORIZON - height)], mix(_ROCK, palette.haze, 0.3), 1.4)
        picture.circle(x, HORIZON - height, 2, "#ff5a6a", opacity=0.9)


def _earth(picture, x, y, radius):
    """The home world seen from here: blue sea and green land on its lit side, a thin blue air around it."""
    picture.glow(x, y, radius * 1.5, "#6ab8ff", 0.45)
    picture.circle(x, y, radius, picture.radial((0, "#5ab0f0"), (0.7, "#2a6ab8"), (1, "#163a78"), cx=0.35, cy=0.35))
    for dx, dy, rx, ry in ((-30, -20, 34, 22), (18, 24, 26, 16), (-8, 40, 14, 10), (36, -34, 16, 12)):
        picture.ellipse(x + dx, y + dy, rx, ry, "#5aa05a", opacity=0.85)
    for dx, dy, rx in ((-40, 6, 30), (20, -10, 40), (4, 52, 26)):
        picture.ellipse(x + dx, y + dy, rx, 5, "#ffffff", opacity=0.55)
    # The night side turns away from the sun, which stands behind the viewer to the left.
    picture.path(f"M{x + radius * 0.15} {y - radius}A{radius} {radius} 0 0 1 {x + radius * 0.15} {y + radius}"
                 f"A{radius * 0.62} {radius} 0 0 0 {x + radius * 0.15} {y - radius}Z", "#040818", opacity=0.75)
    picture.circle(x, y, radius, "none", stroke="#9ad4ff", stroke_width=2, opacity=0.6)


def mare(picture, palette):
    """The open plain past the town: craters of every size, boulders, and the lander on its splayed legs."""
    for x, y, size in ((-470, -170, 110), (-200, -214, 50), (170, -190, 84), (470, -214, 60), (-330, -132, 44),
                       (380, -128, 40), (40, -222, 26), (-40, -150, 22), (580, -160, 30)):
        crater(picture, x, y, size, palette)
    dice = random.Random(3)
    for _ in range(26):
        x, y = dice.uniform(-640, 640), dice.uniform(-232, -110)
        size = dice.uniform(3, 9)
        picture.ellipse(x + size * 0.8, y + 1, size * 1.2, size * 0.3, SHADOW, opacity=0.35)
        picture.ellipse(x, y - size * 0.4, size, size * 0.7, mix(_ROCK, palette.water[1], 0.5))
        picture.ellipse(x - size * 0.3, y - size * 0.65, size * 0.45, size * 0.25, _ROCK_LIT, opacity=0.6)
    lander(picture, -160, -150, 0.9)


def crater(picture, x, y, size, palette):
    """A bowl pressed into the dust: a dark floor, the far wall lit, and a raised rim of thrown-out rock."""
    flat = 0.34
    floor = darker(palette.water[1], 0.25)
    picture.ellipse(x, y, size * 1.18, size * flat * 1.2, lighter(palette.water[1], 0.12))
    picture.ellipse(x, y, size, size * flat, floor)
    picture.path(f"M{x - size} {y}A{size} {size * flat} 0 0 1 {x + size} {y}"
                 f"A{size} {size * flat * 0.55} 0 0 0 {x - size} {y}Z", lighter(floor, 0.35), opacity=0.8)
    picture.ellipse(x - size * 0.2, y + size * flat * 0.25, size * 0.55, size * flat * 0.4, SHADOW, opacity=0.25)


def lander(picture, x, y, scale):
    """The first ship down: a gold-foiled body on four legs, a hatch, a dish and a flag planted beside it."""
    s = scale
    picture.ellipse(x + 26 * s, y + 2, 62 * s, 9 * s, SHADOW, opacity=0.35)
    for foot, knee in ((-46, -30), (46, 30), (-24, -14), (24, 14)):
        picture.line([(x + knee * s, y - 40 * s), (x + foot * s, y)], "#b8bcc8", 2.6 * s)
        picture.ellipse(x + foot * s, y, 7 * s, 2.5 * s, "#c8ccd8")
    picture.polygon([(x - 36 * s, y - 40 * s), (x + 36 * s, y - 40 * s), (x + 30 * s, y - 72 * s),
                     (x - 30 * s, y - 72 * s)], picture.linear((0, "#ffe08a"), (0.5, _FOIL), (1, "#9a6a1a"),
                                                              across=True))
    picture.polygon([(x - 24 * s, y - 72 * s), (x + 24 * s, y - 72 * s), (x + 18 * s, y - 104 * s),
                     (x - 18 * s, y - 104 * s)], picture.linear((0, "#f0f2f8"), (1, "#8a90a0"), across=True))
    picture.rect(x - 7 * s, y - 96 * s, 14 * s, 12 * s, "#1a2438")
    picture.rect(x - 4 * s, y - 93 * s, 8 * s, 6 * s, LAMP, opacity=0.8)
    picture.line([(x + 18 * s, y - 100 * s), (x + 34 * s, y - 124 * s)], "#c8ccd8", 1.6 * s)
    picture.ellipse(x + 36 * s, y - 128 * s, 12 * s, 5 * s, "#e8ecf4", transform=f"rotate(-30 {x + 36 * s} {y - 128 * s})")
    picture.line([(x + 70 * s, y), (x + 70 * s, y - 70 * s)], "#d8dce8", 1.4 * s)
    picture.rect(x + 70 * s, y - 70 * s, 30 * s, 18 * s, "#ff5a6a")
    picture.rect(x + 70 * s, y - 70 * s, 12 * s, 9 * s, "#3a6ad8")


def habitat(block):
    """Pressure domes on a swept plaza, joined by tubes, with lamps on poles and crates of supplies."""
    picture, palette, dice = block.picture, block.palette, block.dice
    picture.patch(0, 0, 0, 82, 82, mix(palette.plaza, "#9aa0b0", 0.3), stroke=darker(palette.plaza, 0.3))
    domes = []
    for u, v, height in blocks.lots(block, (9, 12, 15)):
        radius = 11 + height * 0.3
        domes.append((u, v))
        picture.shadow(u, v, radius * 1.7, radius * 1.7, height)
        picture.cylinder(u, v, 0, radius, 3, "#8a90a0")
        picture.dome(u, v, 3, radius, height, dice.choice((_DOME, _DOME_LIT, "#b8e0f0")))
        picture.light(u + radius * 0.6, v + radius * 0.6, 3, dice.choice(palette.windows), radius=1.2, halo=3)
    for (u0, v0), (u1, v1) in zip(domes, domes[1:]):
        picture.tube((u0, v0, 4), (u1, v1, 4), 2.2, "#d8dce8")
    props.crate(picture, 34, -4, 0, 6, _FOIL)
    props.street_lamp(picture, 36, 36, 12)


def regolith(block):
    """A yard of grey dust left as it was found: a crater, boulders, tyre tracks and a flag on a pole."""
    picture, palette, dice = block.picture, block.palette, block.dice
    picture.patch(0, 0, 0, 80, 80, mix(palette.water[1], palette.plaza, 0.3))
    picture.disc(dice.uniform(-10, 10), dice.uniform(-10, 10), 0, 16, darker(palette.water[1], 0.2))
    picture.disc(-4, -4, 0, 11, darker(palette.water[1], 0.35))
    for _ in range(9):
        u, v = dice.uniform(-34, 34), dice.uniform(-34, 34)
        if abs(u) < 20 and abs(v) < 20:
            continue
        picture.ball(u, v, 0, dice.uniform(2, 4.5), mix(_ROCK, palette.plaza, 0.3))
    props.flag(picture, 28, -28, 0, 22, "#ff5a6a")
    picture.disc(0, 0, 0, 5, LAMP, opacity=0.2)
