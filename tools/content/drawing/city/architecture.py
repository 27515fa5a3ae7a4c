"""The kinds of house that fill a block. Each stands on the origin, `size` across and at most `height` tall."""

from drawing import iso, props
from drawing.colour import INK, LAMP, darker, lighter, mix

_STOREY = 9
_METAL = "#a7a9c6"
# The strokes that the made-up letters on signs are put together from, in a square of side 1.
_STROKES = (((0, 1), (1, 1)), ((0, 0.5), (1, 0.5)), ((0, 0), (1, 0)), ((0.5, 1), (0.5, 0)), ((1, 1), (0.2, 0)),
            ((0, 1), (0, 0.3)), ((1, 1), (1, 0)), ((0.5, 0.6), (1, 0)))


def _panes(block, wall_colour, lit_share):
    unlit = mix(darker(wall_colour, 0.6), props.GLASS, 0.5)
    return lambda: block.dice.choice(block.palette.windows) if block.dice.random() < lit_share else unlit


def _letter(block, wall, along, up, size, colour):
    for stroke in block.dice.sample(_STROKES, 3):
        block.picture.wire([wall.place(along + a * size, up + b * size) for a, b in stroke], colour, 0.9)


def _sign(block, wall, along, up, columns, rows):
    colour = block.dice.choice(block.palette.signs)
    width, height = columns * 6 + 2, rows * 6 + 2
    block.picture.glow(*block.picture.at(*wall.place(along + width / 2, up + height / 2)), max(width, height) * 0.95,
                       colour, 0.5)
    wall.panel(along, up, width, height, mix(colour, INK, 0.5), stroke=colour, stroke_width=0.9)
    for row in range(rows):
        for column in range(columns):
            _letter(block, wall, along + 2.2 + column * 6, up + 2.2 + row * 6, 3.6, lighter(colour, 0.75))


def _shopfront(block, wall):
    colour = mix(block.dice.choice(block.palette.signs), block.palette.haze, 0.3)
    wall.doorway(3, wall.length - 6, 7)
    for along in range(3, int(wall.length) - 2, 6):
        wall.panel(along, 0, 0.8, 7, "#4d3547")
    for index, along in enumerate(range(2, int(wall.length) - 4, 3)):
        wall.shape([(along, 9.5), (along + 3, 9.5), (along + 3, 6.5, 4), (along, 6.5, 4)],
                   wall.tone(colour if index % 2 else "#f0e4e4"))


def _flat_roof(block, z, size, colour):
    picture, dice = block.picture, block.dice
    picture.patch(0, 0, z, size - 3.5, size - 3.5, darker(colour, 0.42))
    picture.patch(0.8, 0.8, z, size - 5.1, size - 5.1, mix(darker(colour, 0.15), block.palette.pavement, 0.5))
    reach = size * 0.2
    picture.house(-reach, -reach, z, size * 0.3, size * 0.26, 5.5, colour)
    kind = dice.random()
    if kind < 0.4:
        picture.cylinder(reach, -reach * 0.8, z, 3.2, 7, _METAL)
    elif kind < 0.65:
        picture.wire([(-reach, -reach, z + 5), (-reach, -reach, z + 19)], _METAL, 0.8)
        picture.light(-reach, -reach, z + 19, "#ff5566", 1)
    if dice.random() < 0.3:
        picture.patch(0, reach, z, size * 0.66, size * 0.3, block.palette.grass)
        for u in (-reach, 0, reach):
            picture.ball(u, reach, z + 2, 2.7, dice.choice(block.palette.leaves))
        return
    for u in (-reach * 0.5, reach * 0.8):
        picture.house(u, reach, z, 5, 5, 2.6, _METAL)
        picture.disc(u, reach, z + 2.6, 1.6, darker(_METAL, 0.6))


def _shell(block, size, height, colour):
    storeys = max(1, int((height - 4) / _STOREY))
    return storeys, block.picture.house(0, 0, 0, size, size, storeys * _STOREY + 4, colour)


def office(block, size, height):
    colour = block.dice.choice(block.palette.walls)
    storeys, walls = _shell(block, size, height, colour)
    panes = _panes(block, colour, block.dice.uniform(0.3, 0.6))
    pitch, pane = block.dice.choice((((6, _STOREY), (3.4, 5)), ((9, _STOREY), (7.4, 4.4))))
    for wall in walls:
        wall.stripe(0, 9, darker(colour, 0.25))
        wall.doorway(size / 2 - 5, 10, 7)
        wall.windows(_STOREY + 2.5, storeys - 1, panes, pitch, pane)
    _flat_roof(block, storeys * _STOREY + 4, size, colour)


def flats(block, size, height):
    colour = block.dice.choice(block.palette.walls)
    storeys, (left, right) = _shell(block, size, height, colour)
    panes = _panes(block, colour, 0.5)
    right.windows(3, storeys, panes, (9, _STOREY), (3.6, 4.4))
    left.windows(1.5, storeys, panes, (7, _STOREY), (5, 6))
    for storey in range(1, storeys):
        block.picture.box(0, size / 2 + 1.2, storey * _STOREY, size - 2, 2.4, 2.8, lighter(colour, 0.25))
    _flat_roof(block, storeys * _STOREY + 4, size, colour)


def glass_tower(block, size, height):
    picture, colour = block.picture, block.dice.choice(block.palette.glass)
    storeys, walls = _shell(block, size, height - 10, colour)
    top = storeys * _STOREY + 4
    sheen = picture.linear((0, block.palette.sky[-1], 0.55), (0.75, block.palette.sky[-3], 0))
    walls[0].panel(0, 0, size, top, sheen)
    for wall in walls:
        def pane():
            return block.dice.choice(block.palette.windows) if block.dice.random() < 0.2 else darker(colour, 0.4)

        with picture.group(opacity=0.72):
            wall.windows(2, storeys * 3 // 2, pane, (4.6, 6), (3.7, 4.6), margin=1)
    for wall in picture.house(0, 0, top, size * 0.68, size * 0.68, 10, colour):
        wall.panel(1, 5, wall.length - 2, 2, lighter(block.palette.signs[1], 0.3))
    _flat_roof(block, top + 10, size * 0.68, colour)


def shop(block, size, height):
    colour = block.dice.choice(block.palette.walls)
    storeys, walls = _shell(block, size, min(height, 50), colour)
    top = storeys * _STOREY + 4
    for wall in walls:
        wall.windows(_STOREY + 3.5, storeys - 1, _panes(block, colour, 0.55), (7, _STOREY), (4.6, 4.6))
        _shopfront(block, wall)
    _flat_roof(block, top, size, colour)
    if storeys > 2:
        _sign(block, block.dice.choice(walls), block.dice.choice((1, size - 9)), 12, 1, storeys)
    if storeys <= 2 or block.dice.random() < 0.5:
        _sign(block, block.dice.choice(walls), size / 2 - 13, top + 1, 4, 1)


def cottage(block, size, height):
    picture, dice = block.picture, block.dice
    colour, roof = lighter(dice.choice(block.palette.walls), 0.15), dice.choice(block.palette.roofs)
    size -= 6
    z = 0
    for storey in range(2 if height > 24 and dice.random() < 0.6 else 1):
        if storey:
            picture.box(0, 0, z - 1, size + 5, size + 5, 3.5, roof, taper=6)
            size, z = size - 7, z + 2
        for wall in picture.house(0, 0, z, size, size, 11, colour):
            wall.windows(2, 1, _panes(block, colour, 0.75), (7, 0), (4.6, 4.6))
        z += 11
    if dice.random() < 0.55:
        picture.hip_roof(0, 0, z - 1, size + 6, size + 4, 11, roof)
    else:
        picture.gable(0, 0, z - 1, size + 5, size + 2, 9, roof, dice.choice(iso.SIDES), end=colour)
    picture.light(block.dice.uniform(-8, 8), 17, 4, LAMP, 1)
