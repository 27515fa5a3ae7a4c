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
    """A tall square tower of pale stone with a lit clock face on each side and a gilded spire."""
    picture, palette = block.picture, block.palette
    picture.patch(0, 0, 0, 84, 84, lighter(palette.plaza, 0.1))
    blocks.trees(block, [(-32, -30), (-32, 0), (-30, 30)], palette.leaves)
    picture.house(10, 10, 0, 58, 58, 16, mix(_STONE, palette.walls[0], 0.3), top=_SLATE)
    for wall in picture.walls(10, 10, 0, 58, 58):
        wall.windows(5, 1, lambda: LAMP, (6, 0), (2.4, 7), margin=3)
    with picture.moved(10, 10):
        picture.pool(0, 0, 40, LAMP, 0.3)
        _clock_tower(picture)
    for u in (-14, 34):
        props.street_lamp(picture, u, 40)


def _clock_tower(picture):
    side = 20
    picture.box(0, 0, 16, side, side, 118, _STONE, top=_STONE_DARK)
    for wall in picture.walls(0, 0, 16, side, side):
        for up in range(8, 100, 12):
            wall.panel(4, up, 3, 8, _STONE_DARK)
            wall.panel(side - 7, up, 3, 8, _STONE_DARK)
            wall.panel(9, up + 2, 2.5, 5, LAMP, opacity=0.75)
    picture.box(0, 0, 134, side + 4, side + 4, 26, lighter(_STONE, 0.1), top=_STONE_DARK)
    for wall in picture.walls(0, 0, 134, side + 4, side + 4):
        centre = wall.place((side + 4) / 2, 13, 0.5)
        picture.glow(*centre, 22, "#ffcf66", 0.55)
        wall.shape([wall.place((side + 4) / 2 + 9.5 * dx, 13 + 9.5 * dy, 0.5) for dx, dy in _ROUND], _FACE,
                   stroke=_GILT, stroke_width=1.4)
        wall.shape([wall.place((side + 4) / 2, 13, 0.6), wall.place((side + 4) / 2, 20, 0.6)], "none",
                   stroke="#3a2a1a", stroke_width=1.3)
        wall.shape([wall.place((side + 4) / 2, 13, 0.6), wall.place((side + 4) / 2 + 5, 11, 0.6)], "none",
                   stroke="#3a2a1a", stroke_width=1.6)
    picture.box(0, 0, 160, side, side, 14, _STONE)
    for wall in picture.walls(0, 0, 160, side, side):
        for along in (4, 9, 14):
            wall.panel(along, 3, 2.4, 9, "#ffe19a", opacity=0.8)
    picture.hip_roof(0, 0, 174, side + 2, side + 2, 34, _SLATE)
    for corner in iso.square(0, 0, 174, side + 2, side + 2):
        picture.wire([corner, (corner[0], corner[1], corner[2] + 12)], _GILT, 1.4)
    picture.wire([(0, 0, 206), (0, 0, 226)], _GILT, 1.6)
    picture.light(0, 0, 227, _GILT, 1.6, 5)


_ROUND = [(math.cos(step / 12 * math.tau), math.sin(step / 12 * math.tau)) for step in range(12)]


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
