"""Small things that stand about in cities and on the player's plots. Each draws on an `Iso` at (u, v)."""

import math

from drawing.colour import LAMP, SHADOW, darker, lighter
from drawing.iso import LEFT

GLASS = "#27305e"
_BARK = "#4d3547"
# The puffs of a crown, back to front: x, y and radius as shares of its size, and how much light each catches.
_CROWN = ((0.5, 0.2, 0.58, -0.4), (-0.5, 0.22, 0.56, -0.18), (0.05, 0.35, 0.6, -0.28), (0.3, -0.35, 0.58, -0.12),
          (-0.28, -0.3, 0.64, 0.0), (-0.42, -0.48, 0.32, 0.22), (0.12, -0.62, 0.2, 0.18), (-0.68, 0.08, 0.18, 0.12))


def tree(picture, u, v, colour, size=9):
    picture.disc(u + size * 0.4, v, 0, size * 0.7, SHADOW, opacity=0.28)
    picture.wire([(u, v, 0), (u, v, size)], _BARK, size * 0.24)
    x, y = picture.at(u, v, size * 1.45)
    for dx, dy, radius, light in _CROWN:
        tone = lighter(colour, light) if light > 0 else darker(colour, -light)
        picture.circle(x + dx * size, y + dy * size, radius * size, tone)


def pine(picture, u, v, colour, size=9):
    picture.disc(u + size * 0.4, v, 0, size * 0.55, SHADOW, opacity=0.28)
    picture.wire([(u, v, 0), (u, v, size)], _BARK, size * 0.2)
    for tier in range(3):
        picture.cylinder(u, v, size * (0.5 + tier * 0.55), size * (0.55 - tier * 0.13), size * 1.05, colour,
                         top_radius=0.1)


def street_lamp(picture, u, v, height=17):
    picture.pool(u, v, 17, strength=0.4)
    picture.wire([(u, v, 0), (u, v, height)], "#2a2750", 1.1)
    picture.light(u, v, height, LAMP, 1.7)


def lantern(picture, u, v, z, colour="#ff8a5c"):
    picture.light(u, v, z, colour, 1.3, 3.6)


def flag(picture, u, v, z, height, colour):
    picture.strut([(u, v, z), (u, v, z + height)], "#e6ecff", 1)
    x, y = picture.at(u, v, z + height)
    upper = [(x + i * 2, y + math.sin(i * 0.9) * 1.1) for i in range(8)]
    picture.polygon(upper + [(a, b + 8) for a, b in reversed(upper)], colour, stroke=darker(colour, 0.7),
                    stroke_width=0.8)
    picture.line([(x + 4, y + 6), (x + 6.5, y + 3), (x + 9, y + 5)], "#ffffff", 1.3)


def crate(picture, u, v, z=0, size=7, colour="#c9924e"):
    for wall in picture.house(u, v, z, size, size, size * 0.85, colour):
        picture.wire([wall.place(1, 1), wall.place(size - 1, size * 0.85 - 1)], darker(colour, 0.5), 0.6)


def drum(picture, u, v, colour):
    picture.cylinder(u, v, 0, 2.6, 7, colour)
    picture.band(u, v, 3.5, 2.6, darker(colour, 0.5), 0.7)


def container(picture, u, v, z, colour, length=26):
    picture.box(u, v, z, length, 10, 9, colour)
    left, _ = picture.walls(u, v, z, length, 10)
    for along in range(2, length - 1, 3):
        left.panel(along, 1, 0.8, 7, darker(colour, 0.3))


def _sized(side, length, width):
    """The (u, v) extent of something whose end shows on `side`."""
    return (width, length) if side == LEFT else (length, width)


def _end_and_flank(picture, side, u, v, z, length, width):
    left, right = picture.walls(u, v, z, *_sized(side, length, width))
    return (left, right) if side == LEFT else (right, left)


def _road_lights(picture, end, oncoming):
    for along in (1.6, end.length - 1.6):
        picture.light(*end.place(along, 2.2), "#fff0b8" if oncoming else "#ff4757", 0.8, 3.5)


def _wheels(picture, flank):
    for along in (3.6, flank.length - 3.6):
        picture.ellipse(*picture.at(*flank.place(along, 0.3)), 1.6, 1.9, "#17152e")


def car(picture, u, v, colour, side=LEFT, oncoming=False, parked=False):
    """A car whose tail, or whose nose when `oncoming`, shows on `side`."""
    picture.shadow(u, v, *_sized(side, 18, 9), 4)
    picture.box(u, v, 1.2, *_sized(side, 17, 8), 3.4, colour)
    picture.box(u, v, 4.6, *_sized(side, 10.5, 7.6), 3.2, GLASS, top=colour, taper=0.9)
    end, flank = _end_and_flank(picture, side, u, v, 1.2, 17, 8)
    _wheels(picture, flank)
    if not parked:
        _road_lights(picture, end, oncoming)


def bus(picture, u, v, colour, side=LEFT, oncoming=False):
    picture.shadow(u, v, *_sized(side, 31, 10), 8)
    picture.box(u, v, 1.2, *_sized(side, 30, 9), 10, "#e8e2e6")
    picture.box(u, v, 11.2, *_sized(side, 9, 5), 1.2, "#b9b6cf")
    end, flank = _end_and_flank(picture, side, u, v, 1.2, 30, 9)
    for wall in (end, flank):
        wall.stripe(0, 4, colour)
    flank.windows(5, 1, lambda: LAMP, pitch=(4.5, 0), size=(3.5, 3.4), margin=1)
    end.panel(1, 5, 7, 3.6, GLASS)
    _wheels(picture, flank)
    _road_lights(picture, end, oncoming)


def boat(picture, u, v, colour, length=30, sail=False):
    """A boat that heads down to the right."""
    def outline(z, size):
        half, beam = length / 2 * size, length * 0.17 * size
        return [(u + a * half, v + b * beam, z) for a, b in ((-1, -1), (0.4, -1), (1.1, 0), (0.4, 1), (-1, 1))]

    picture.face(outline(-2, 1.1), SHADOW, opacity=0.3)
    picture.face(outline(0, 1.02), "none", stroke="#dfe6ff", stroke_width=1.2, opacity=0.45)
    picture.loft(outline(0, 0.86), outline(length * 0.14, 1), colour, cap="#d8bfa5")
    deck = length * 0.14
    if sail:
        picture.face([(u, v, deck + 3), (u, v, deck + length), (u - length * 0.48, v, deck + 3)], "#f6d9d2")
        picture.face([(u + 1, v, deck + 2), (u + 1, v, deck + length * 0.85), (u + length / 2, v, deck)], "#d795a8")
        picture.wire([(u, v, deck), (u, v, deck + length + 1)], "#4d3547", 0.8)
        return
    cabin = (u - length * 0.1, v, deck, length * 0.46, length * 0.24)
    picture.box(*cabin, 6.5, "#e9e3ee", top=colour)
    for wall in picture.walls(*cabin):
        wall.windows(2.2, 1, lambda: LAMP, pitch=(3.6, 0), size=(2.4, 2.6), margin=0.5)
    picture.wire([(u, v, deck + 6.5), (u, v, deck + 13)], "#e9e3ee", 0.7)
    picture.light(u, v, deck + 13, "#ff6b6b", 0.9)
