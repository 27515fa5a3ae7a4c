"""What makes Tokyo Tokyo: the mountain, the bridge, the lattice tower, a shrine and the fairground."""

import math

from drawing import iso, props
from drawing.city import bay, blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_VERMILION = "#e5483f"
_TOWER_RED, _TOWER_WHITE = "#ff5a3c", "#fff0e6"


def mountain(picture, palette):
    rock = mix(palette.haze, palette.sky[3], 0.3)
    with picture.group(transform=f"translate(292 {HORIZON})"):
        picture.path("M-260 0Q-95 -40 -24 -138L-10 -135L2 -139L22 -136Q95 -40 260 0Z",
                     picture.linear((0, rock), (1, mix(rock, palette.sky[-1], 0.55))))
        picture.path("M-24 -138L-10 -135L2 -139L22 -136Q41 -111 64 -91L46 -99L43 -84L26 -101L16 -80L3 -100L-13 -82"
                     "L-21 -102L-42 -85L-42 -99L-66 -90Q-42 -113 -24 -138Z", "#ffd3d9")
        picture.path("M2 -139L22 -136Q95 -40 260 0H70L30 -52L16 -80L12 -108Z", palette.haze, opacity=0.35)


def bridge(picture, palette):
    """A suspension bridge that leaves the picture to the right."""
    deck, steel = HORIZON + 26, mix(palette.haze, "#ffffff", 0.55)
    for x in range(170, 640, 24):
        picture.rect(x - 1, deck, 2, 9, palette.haze)
        bay.reflection(picture, x, deck + 12, LAMP, 15)
    for start in (60, 250, 440):
        cable = [(start + i * 9.5, deck - 3 - 36 * (i / 10 - 1) ** 2) for i in range(21)]
        cable = [(x, y) for x, y in cable if x >= 155]
        picture.line(cable, steel, 1)
        for x, y in cable:
            picture.line([(x, y), (x, deck)], steel, 0.4, opacity=0.6)
            picture.light(*iso.ground(x, y), 0, palette.signs[1], 0.7, 4)
    picture.path(f"M70 {HORIZON + 1}Q90 {deck - 2} 155 {deck}H640", "none", stroke=palette.haze, stroke_width=4)
    picture.path(f"M70 {HORIZON}Q90 {deck - 4} 155 {deck - 2}H640", "none", stroke=LAMP, stroke_width=1)
    for x in (250, 440):
        picture.line([(x - 3, deck + 9), (x - 2, deck - 42), (x + 2, deck - 42), (x + 3, deck + 9)], steel, 1.8)
        picture.line([(x - 2, deck - 24), (x + 2, deck - 24)], steel, 1.5)
        picture.light(*iso.ground(x, deck - 45), 0, "#ff5566", 1)


def tower(block):
    picture = block.picture
    blocks.lawn(block)
    blocks.trees(block, [(-30, -26), (-6, -32), (-30, 0), (-28, 28)], block.palette.blossom + block.palette.leaves)
    with picture.moved(19, -19):
        picture.patch(0, 0, 0, 44, 44, block.palette.plaza)
        picture.pool(0, 0, 46, "#ff9a4d", 0.7)
        picture.glow(*picture.at(0, 0, 110), 46, "#ff8a4d", 0.35, squash=2.8)
        _tower_frame(picture)
    blocks.trees(block, [(0, 24), (28, 26)], block.palette.blossom)


def _tower_frame(picture):
    def level(z):
        side = 2 + 38 * math.exp(-z / 72)
        return iso.square(0, 0, z, side, side)

    for foot, knee in zip(level(0), level(26)):
        picture.lattice(iso.square(*foot, 5, 5), iso.square(knee[0] * 0.8, knee[1] * 0.8, 26, 6, 6), 3, _TOWER_RED, 1.6)
    picture.box(0, 0, 25, 29, 29, 3, _TOWER_RED)
    heights = (28, 48, 68, 88, 104, 122, 140, 158, 176, 192, 208)
    for index, (low, high) in enumerate(zip(heights, heights[1:])):
        colour = _TOWER_WHITE if index in (5, 7) else _TOWER_RED
        with picture.group(opacity=0.4):
            picture.loft(level(low), level(high), mix(colour, "#ffb648", 0.4))
        picture.lattice(level(low), level(high), 2, colour, 1.9)
        if high in (88, 176):
            side, height = (21, 12) if high == 88 else (10, 8)
            picture.box(0, 0, high, side, side, height, _TOWER_WHITE)
            for wall in picture.walls(0, 0, high, side, side):
                wall.panel(0, height * 0.3, side, height * 0.45, props.GLASS)
                wall.windows(height * 0.36, 1, lambda: LAMP, (3, 0), (2.1, height * 0.33), margin=0)
    for index, z in enumerate(range(208, 256, 12)):
        picture.wire([(0, 0, z), (0, 0, z + 12)], _TOWER_RED if index % 2 else _TOWER_WHITE, 3 - index * 0.55)
    picture.light(0, 0, 257, "#ff5566", 1.8, 6)


def shrine(block):
    picture, palette = block.picture, block.palette
    blocks.lawn(block)
    picture.patch(2, -6, 0, 44, 56, lighter(palette.plaza, 0.15))
    picture.patch(4, 20, 0, 11, 42, lighter(palette.plaza, 0.35))
    blocks.trees(block, [(-31, -28), (-31, -2)], palette.blossom, 9)
    _pagoda(picture, 4, -12, palette.roofs[1])
    props.pine(picture, 33, -28, palette.leaves[2], 10)
    blocks.trees(block, [(-28, 26)], palette.blossom, 9)
    for u in (-8, 16):
        picture.box(u, 14, 0, 2.4, 2.4, 4, palette.walls[0])
        props.lantern(picture, u, 14, 6, LAMP)
    _gate(picture, 4, 33)
    blocks.trees(block, [(33, 8)], palette.leaves, 6.5)


def _pagoda(picture, u, v, roof):
    picture.house(u, v, 0, 28, 28, 2.5, "#a7a2bd")
    for storey, side in enumerate((19, 15.5, 12)):
        z = 2.5 + storey * 14
        picture.box(u, v, z, side, side, 11, _VERMILION)
        for wall in picture.walls(u, v, z, side, side):
            wall.windows(1.5, 1, lambda: LAMP, (4.6, 0), (3, 4.5), margin=0.5)
        if storey < 2:
            picture.box(u, v, z + 10, side + 11, side + 11, 4, roof, taper=7)
    picture.hip_roof(u, v, 40.5, 23, 23, 10, roof)
    picture.wire([(u, v, 50), (u, v, 62)], "#ffcf66", 1.2)
    for z in (53, 56, 59):
        picture.disc(u, v, z, 1.4, "#ffcf66")


def _gate(picture, u, v):
    for post in (-7, 7):
        picture.box(u + post, v, 0, 2.2, 2.2, 17, _VERMILION)
    picture.box(u, v, 12, 20, 1.6, 1.8, _VERMILION)
    picture.box(u, v, 16.5, 23, 2.4, 2, _VERMILION)
    picture.box(u, v, 18.5, 26, 3, 1.2, "#38335c")


def fairground(block):
    picture, palette = block.picture, block.palette
    blocks.lawn(block)
    picture.disc(-18, 18, 0, 21, palette.plaza)
    blocks.trees(block, [(-24, -28), (4, -30), (30, -26)], palette.leaves + palette.blossom)
    _big_wheel(picture, palette, *picture.at(-22, 22))
    picture.cylinder(22, 14, 0, 11, 8, "#e8cfc4")
    picture.band(22, 14, 4, 11, LAMP, 3, stroke_dasharray="3 2")
    picture.loft(iso.ring(22, 14, 8, 14, 10), iso.ring(22, 14, 19, 0.3, 10), "#d8566a")


def _big_wheel(picture, palette, x, foot):
    radius, steel, y = 46, "#ded6f2", foot - 58

    def rim(share, count):
        return [(x + a * 0.8, y + b + a * 0.25) for a, b, _ in iso.ring(0, 0, 0, radius * share, count)]

    picture.glow(x, y, 70, palette.signs[0], 0.35)
    picture.line([(x - 8, foot - 8), (x, y), (x + 20, foot)], darker(steel, 0.55), 2.2)
    for share, colour, width in ((1, steel, 1.6), (0.86, palette.signs[0], 1), (0.45, palette.signs[1], 1)):
        picture.polygon(rim(share, 48), "none", stroke=colour, stroke_width=width)
    for index, (a, b) in enumerate(rim(1, 14)):
        colour = palette.signs[index % len(palette.signs)]
        picture.line([(x, y), (a, b)], steel, 0.6, opacity=0.8)
        picture.glow(a, b + 3, 9, colour, 0.5)
        picture.rect(a - 3, b, 6, 7, colour, rx=2.2)
        picture.rect(a - 2, b + 1.5, 4, 2.4, "#fff0c4")
    picture.line([(x - 18, foot), (x, y), (x + 10, foot + 8)], steel, 2.4)
    picture.light(*iso.ground(x, y), 0, LAMP, 3, 3.5)
