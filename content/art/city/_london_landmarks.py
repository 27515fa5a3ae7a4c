"""What makes London London: the clock tower on the river, the domes across it, and the bridge with two towers."""

import math

from drawing import iso, props
from drawing.city import bay, blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_STONE, _STONE_DARK = "#d9c7a0", "#a8926e"
_SLATE, _GILT = "#4f5d78", "#ffd27a"
_FACE = "#fff2c8"


def far_bank(picture, palette):
    """Domes and spires across the water, with a great dome that sits in the sun."""
    shade = mix(palette.haze, palette.sky[-2], 0.35)
    for x, radius in ((-470, 16), (-150, 10), (420, 13)):
        picture.rect(x - radius, HORIZON - 22, radius * 2, 23, shade)
        picture.path(f"M{x - radius} {HORIZON - 22}A{radius} {radius * 1.1} 0 0 1 {x + radius} {HORIZON - 22}Z", shade)
        picture.line([(x, HORIZON - 22 - radius * 1.1), (x, HORIZON - 34 - radius * 1.1)], shade, 1.4)
    for x, height in ((-330, 58), (-280, 44), (-40, 50), (250, 62), (330, 40), (520, 52)):
        picture.polygon([(x - 4, HORIZON), (x - 4, HORIZON - height * 0.6), (x, HORIZON - height),
                         (x + 4, HORIZON - height * 0.6), (x + 4, HORIZON)], shade)
    _great_dome(picture, palette, 120)


def _great_dome(picture, palette, x):
    stone, lit = mix(palette.haze, _STONE, 0.35), mix(palette.sun, _STONE, 0.5)
    picture.rect(x - 46, HORIZON - 26, 92, 27, stone)
    picture.rect(x - 30, HORIZON - 46, 60, 21, stone)
    for column in range(-26, 28, 6):
        picture.rect(x + column - 1, HORIZON - 44, 2, 17, lighter(stone, 0.25))
    picture.path(f"M{x - 30} {HORIZON - 46}C{x - 30} {HORIZON - 96} {x + 30} {HORIZON - 96} {x + 30} {HORIZON - 46}Z",
                 picture.linear((0, lit), (1, stone), across=True))
    picture.rect(x - 5, HORIZON - 104, 10, 14, lit)
    picture.circle(x, HORIZON - 108, 4, _GILT)
    picture.line([(x, HORIZON - 112), (x, HORIZON - 122)], _GILT, 1.2)
    for side in (-1, 1):
        picture.rect(x + side * 40 - 5, HORIZON - 50, 10, 26, stone)
        picture.path(f"M{x + side * 40 - 5} {HORIZON - 50}Q{x + side * 40} {HORIZON - 64} {x + side * 40 + 5} "
                     f"{HORIZON - 50}Z", lit)


def tower_bridge(picture, palette):
    """Two stone towers with pointed roofs, a high walkway between them and the road that lifts below it."""
    deck, steel = HORIZON + 30, mix(palette.haze, "#dde8ff", 0.5)
    picture.rect(-640, deck, 270, 5, darker(palette.haze, 0.2))
    picture.rect(60, deck, 600, 5, darker(palette.haze, 0.2))
    for x in range(-630, 650, 22):
        if -370 < x < 60:
            continue
        bay.reflection(picture, x, deck + 8, LAMP, 12)
        picture.light(*iso.ground(x, deck - 1), 0, LAMP, 0.9, 3)
    # The two halves of the road, raised for a boat.
    picture.polygon([(-300, deck), (-232, deck - 44), (-226, deck - 40), (-294, deck + 5)], darker(palette.haze, 0.1))
    picture.polygon([(-10, deck), (-78, deck - 44), (-84, deck - 40), (-16, deck + 5)], darker(palette.haze, 0.1))
    picture.rect(-300, deck - 82, 290, 6, steel)
    picture.rect(-300, deck - 74, 290, 1.5, LAMP, opacity=0.7)
    for x in (-330, 20):
        _bridge_tower(picture, palette, x, deck)
    for x in (-450, 170):
        picture.path(f"M{x - 80} {deck - 2}Q{x} {deck - 58} {x + 80 + (100 if x > 0 else 0)} {deck - 2}", "none",
                     stroke=steel, stroke_width=2)
    bay.reflection(picture, -165, deck + 10, _GILT, 30)


def _bridge_tower(picture, palette, x, deck):
    stone, shade = mix(_STONE, palette.haze, 0.25), mix(_STONE_DARK, palette.haze, 0.35)
    picture.rect(x - 20, deck - 96, 40, 108, picture.linear((0, stone), (0.5, stone), (0.5, shade), (1, shade),
                                                             across=True))
    picture.path(f"M{x - 12} {deck + 12}V{deck - 30}Q{x} {deck - 44} {x + 12} {deck - 30}V{deck + 12}Z",
                 darker(palette.water[1], 0.3))
    for up in (deck - 84, deck - 62):
        for across in (-11, 5):
            picture.rect(x + across, up, 6, 11, LAMP, opacity=0.85)
    picture.polygon([(x - 22, deck - 96), (x, deck - 140), (x + 22, deck - 96)], _SLATE)
    for side in (-1, 1):
        turret = x + side * 20
        picture.rect(turret - 4, deck - 108, 8, 14, stone)
        picture.polygon([(turret - 5, deck - 108), (turret, deck - 126), (turret + 5, deck - 108)], _SLATE)
    picture.line([(x, deck - 140), (x, deck - 152)], _GILT, 1.2)
    picture.circle(x, deck - 153, 1.8, _GILT)


def clock_tower(block):
    """The tall clock tower at the end of the riverside hall, its four faces lit like lamps."""
    picture, palette = block.picture, block.palette
    picture.patch(0, 0, 0, 84, 84, lighter(palette.plaza, 0.1))
    blocks.trees(block, [(-32, 32), (-6, 34)], palette.leaves)
    _hall(picture, palette)
    with picture.moved(18, -18):
        picture.pool(0, 0, 34, LAMP, 0.45)
        picture.glow(*picture.at(0, 0, 150), 70, "#ffcf66", 0.3, squash=2.6)
        _clock_tower(picture)
    for u in (-30, 30):
        props.street_lamp(picture, u, 38)


def _hall(picture, palette):
    """A long hall of pale stone with pointed windows and a pinnacle at every bay."""
    stone = mix(_STONE, palette.walls[2], 0.4)
    for wall in picture.house(-10, 8, 0, 34, 66, 24, stone, top=_SLATE):
        for along in range(4, int(wall.length) - 3, 6):
            wall.shape([(along, 6), (along + 3, 6), (along + 3, 15), (along + 1.5, 18), (along, 15)], LAMP,
                       opacity=0.85)
    picture.gable(-10, 8, 24, 34, 66, 9, _SLATE)
    for v in range(-22, 42, 12):
        for u in (-27, 7):
            picture.wire([(u, v, 24), (u, v, 34)], lighter(stone, 0.2), 1.6)
            picture.light(u, v, 34.5, _GILT, 0.7, 3)


def _clock_tower(picture):
    side = 24
    picture.house(0, 0, 0, side + 6, side + 6, 12, _STONE_DARK)
    picture.box(0, 0, 12, side, side, 150, _STONE, top=_STONE_DARK)
    for wall in picture.walls(0, 0, 12, side, side):
        for along in (3, side / 2 - 1, side - 5):
            wall.panel(along, 0, 2, 150, wall.tone(lighter(_STONE, 0.25)))
        for up in range(10, 140, 16):
            wall.shape([(6, up), (9, up), (9, up + 8), (7.5, up + 10.5), (6, up + 8)], LAMP, opacity=0.8)
            wall.shape([(side - 9, up), (side - 6, up), (side - 6, up + 8), (side - 7.5, up + 10.5), (side - 9, up + 8)],
                       LAMP, opacity=0.8)
    picture.box(0, 0, 162, side + 6, side + 6, 34, lighter(_STONE, 0.12), top=_STONE_DARK)
    for wall in picture.walls(0, 0, 162, side + 6, side + 6):
        middle = ((side + 6) / 2, 17)
        picture.glow(*picture.at(*wall.place(*middle, 1)), 30, "#ffd98a", 0.6)
        ring = [(middle[0] + 12 * math.cos(a), middle[1] + 12 * math.sin(a), 0.5) for a in _ROUND]
        wall.shape(ring, _GILT)
        wall.shape([(x + (middle[0] - x) * 0.16, y + (middle[1] - y) * 0.16, 0.6) for x, y, _ in ring], _FACE)
        wall.shape([(middle[0] - 0.7, middle[1], 0.7), (middle[0] + 0.7, middle[1], 0.7), (middle[0] + 0.5, middle[1] + 8, 0.7),
                    (middle[0] - 0.5, middle[1] + 8, 0.7)], "#3a2a1a")
        wall.shape([(middle[0], middle[1] - 0.7, 0.7), (middle[0] + 6, middle[1] - 3, 0.7),
                    (middle[0] + 6, middle[1] - 1.6, 0.7), (middle[0], middle[1] + 0.7, 0.7)], "#3a2a1a")
    picture.box(0, 0, 196, side, side, 18, _STONE)
    for wall in picture.walls(0, 0, 196, side, side):
        for along in (3, 9.5, 16):
            wall.shape([(along, 3), (along + 4, 3), (along + 4, 12), (along + 2, 15), (along, 12)], "#ffe19a",
                       opacity=0.9)
    for corner in iso.square(0, 0, 196, side + 6, side + 6):
        picture.wire([corner, (corner[0], corner[1], corner[2] + 26)], _STONE, 2.4)
        picture.light(corner[0], corner[1], corner[2] + 27, _GILT, 0.9, 3)
    picture.hip_roof(0, 0, 214, side + 2, side + 2, 58, _SLATE)
    picture.wire([(0, 0, 268), (0, 0, 292)], _GILT, 1.8)
    picture.light(0, 0, 293, _GILT, 1.8, 6)


_ROUND = [step / 20 * math.tau for step in range(20)]


def terraces(block):
    """Rows of narrow brick houses with chimneys, the fronts lit."""
    picture, palette, dice = block.picture, block.palette, block.dice
    for u, v in ((-19, -19), (19, -19), (-19, 19), (19, 19)):
        height = min(block.headroom(u, v), dice.choice((16, 20, 24)))
        if height < 8:
            blocks.trees(block, [(u, v)], palette.leaves)
            continue
        brick = dice.choice(palette.walls)
        picture.box(u, v, 0, 30, 30, height, brick)
        for wall in picture.walls(u, v, 0, 30, 30):
            wall.windows(3, max(1, int(height // 8)), lambda: dice.choice(palette.windows), (5, 8), (2.6, 4))
        picture.gable(u, v, height, 30, 30, 8, dice.choice(palette.roofs))
        for along in (-9, 0, 9):
            picture.box(u + along, v - 8, height + 4, 2.5, 2.5, 7, darker(brick, 0.2))


def river_wheel(block):
    """A great white wheel on the embankment, its cabins lit, leaning on a single pair of legs."""
    picture, palette = block.picture, block.palette
    blocks.lawn(block)
    picture.patch(-10, 10, 0, 50, 50, palette.plaza)
    blocks.trees(block, [(24, -30), (30, -4), (30, 26)], palette.leaves)
    x, foot = picture.at(-14, 14)
    radius, y = 64, foot - 76
    white, cable = "#f4f2ee", "#d8dce8"

    def rim(share, count):
        return [(x + math.cos(step / count * math.tau) * radius * share * 0.72,
                 y + math.sin(step / count * math.tau) * radius * share) for step in range(count)]

    picture.glow(x, y, 90, "#9ad8ff", 0.25)
    picture.line([(x - 30, foot + 4), (x, y), (x - 6, foot + 10)], darker(white, 0.4), 3)
    for a, b in rim(1, 32):
        picture.line([(x, y), (a, b)], cable, 0.5, opacity=0.7)
    picture.polygon(rim(1, 64), "none", stroke=white, stroke_width=2.2)
    picture.polygon(rim(0.94, 64), "none", stroke=cable, stroke_width=0.8)
    for index, (a, b) in enumerate(rim(1.04, 32)):
        picture.ellipse(a, b, 3.4, 2.4, "#cfe6ff", stroke=white, stroke_width=0.6)
        picture.ellipse(a, b, 1.8, 1.2, LAMP if index % 3 else palette.signs[2])
    picture.circle(x, y, 5, white)
    picture.light(*iso.ground(x, y), 0, "#9ad8ff", 2, 4)
    picture.line([(x + 26, foot + 6), (x, y), (x + 34, foot - 2)], white, 2.6)
