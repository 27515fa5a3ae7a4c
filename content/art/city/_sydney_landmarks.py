"""What makes Sydney Sydney: white sails on a point of the harbour, the great steel arch across it, and green headlands."""

import math

from drawing import iso, props
from drawing.city import bay, blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_SHELL, _SHELL_SHADE = "#fbf6ea", "#d9d2c4"
_STEEL = "#8e9cb4"


def headlands(picture, palette):
    """Low wooded points that close the harbour, with a lighthouse winking on the furthest."""
    for left, right, height, shade in ((-640, -260, 34, 0.25), (180, 640, 42, 0.35), (-120, 260, 18, 0.1)):
        colour = mix(palette.grass, palette.haze, 0.55 + shade)
        middle = (left + right) / 2
        picture.path(f"M{left} {HORIZON + 1}C{left + 60} {HORIZON - height} {middle} {HORIZON - height * 1.2} "
                     f"{right} {HORIZON + 1}Z", colour)
    picture.rect(470, HORIZON - 58, 6, 16, "#f4f0e6")
    picture.glow(473, HORIZON - 60, 16, LAMP, 0.7)


def arch_bridge(picture, palette):
    """A single steel arch with the deck hung beneath it, a stone pylon at each end."""
    deck = HORIZON + 34
    left, right, rise = -560, 40, 96
    picture.rect(-640, deck, 760, 5, darker(palette.haze, 0.25))
    for x in range(-630, 130, 20):
        bay.reflection(picture, x, deck + 8, LAMP, 12)
        picture.light(*iso.ground(x, deck - 1), 0, LAMP, 0.8, 3)

    def arc(lift):
        return [(left + (right - left) * t / 30, deck - lift - rise * math.sin(math.pi * t / 30)) for t in range(31)]

    outer, inner = arc(6), arc(-6)
    picture.polygon(outer + inner[::-1], _STEEL)
    for (x0, y0), (x1, y1) in zip(outer[::2], inner[1::2]):
        picture.line([(x0, y0), (x1, y1)], darker(_STEEL, 0.3), 1)
    for x, y in inner[3:-3:2]:
        if y < deck - 4:
            picture.line([(x, y), (x, deck)], darker(_STEEL, 0.2), 0.8)
    for x, y in outer[::3]:
        picture.light(*iso.ground(x, y), 0, "#ffe7a8", 0.7, 3)
    for x in (left - 10, right + 10):
        picture.rect(x - 12, deck - 44, 24, 50, mix("#d8c6a0", palette.haze, 0.3))
        picture.rect(x - 12, deck - 44, 24, 4, mix("#eadbb8", palette.haze, 0.2))
    bay.reflection(picture, -260, deck + 10, "#ffe7a8", 30)
    _house_of_sails(picture, palette, 318, -112)


def _house_of_sails(picture, palette, x, y):
    """White shells in two rows on a broad stepped point of land, lit from below, their glow on the water."""
    picture.glow(x, y + 6, 150, "#ffe0b0", 0.35, squash=0.45)
    for step, (half, height) in enumerate(((112, 10), (100, 8), (88, 7))):
        top = y + 6 - step * 7
        stone = mix("#e0c8a0", palette.haze, 0.35 - step * 0.1)
        picture.path(f"M{x - half} {top + height}L{x - half + 12} {top}H{x + half - 12}L{x + half} {top + height}Z", stone)
    picture.rect(x - 80, y - 16, 160, 3, LAMP, opacity=0.6)
    for offset, height, width, back in ((-58, 60, 34, True), (-18, 80, 40, True), (26, 64, 34, True),
                                        (-42, 46, 30, False), (2, 62, 34, False), (44, 50, 30, False), (74, 34, 24, False)):
        _sail(picture, x + offset, y - (18 if back else 10), height, width, back)
    for offset in range(-80, 90, 16):
        bay.reflection(picture, x + offset, y + 22, LAMP, 9)


def _sail(picture, x, foot, height, width, back):
    """One shell: a curved blade that leans out to the left, its ribs catching the light."""
    tip = (x - width * 0.45, foot - height)
    outline = (f"M{x - width / 2} {foot}Q{x - width * 0.9} {foot - height * 0.55} {tip[0]} {tip[1]}"
               f"Q{x + width * 0.35} {foot - height * 0.5} {x + width / 2} {foot}Z")
    shade = _SHELL_SHADE if back else _SHELL
    picture.path(outline, picture.linear((0, _SHELL), (1, shade), across=True), stroke=darker(_SHELL, 0.4),
                 stroke_width=0.9)
    for share in (0.25, 0.5, 0.75):
        foot_x = x - width / 2 + width * share
        picture.line([(foot_x, foot), ((foot_x + tip[0]) / 2 - width * 0.08, (foot + tip[1]) / 2)], _SHELL_SHADE, 0.7)
    picture.line([(x - width / 2, foot), (x + width / 2, foot)], LAMP, 1.6, opacity=0.85)


def bungalows(block):
    """Low houses under terracotta roofs, each with a garden and a palm."""
    picture, palette, dice = block.picture, block.palette, block.dice
    blocks.lawn(block)
    for u, v in ((-19, -19), (19, -19), (-19, 19), (19, 19)):
        height = min(block.headroom(u, v), dice.choice((10, 12, 14)))
        if height < 7:
            _palm(picture, u, v, palette)
            continue
        walls = picture.house(u - 3, v - 3, 0, 22, 22, height, dice.choice(palette.walls))
        for wall in walls:
            wall.windows(3, 1, lambda: dice.choice(palette.windows), (6, 0), (3, 4))
        picture.hip_roof(u - 3, v - 3, height, 24, 24, 7, dice.choice(palette.roofs))
        _palm(picture, u + 11, v + 11, palette)


def _palm(picture, u, v, palette):
    trunk = "#8a6a4a"
    picture.wire([(u, v, 0), (u + 1, v, 8), (u + 3, v, 16)], trunk, 1.6)
    x, y = picture.at(u + 3, v, 16)
    for angle in range(0, 360, 50):
        end = (x + math.cos(math.radians(angle)) * 9, y + math.sin(math.radians(angle)) * 4 + 2)
        picture.path(f"M{x:.1f} {y:.1f}Q{(x + end[0]) / 2:.1f} {y - 4:.1f} {end[0]:.1f} {end[1]:.1f}", "none",
                     stroke=palette.leaves[angle // 50 % len(palette.leaves)], stroke_width=2.2)
