"""Everything that lies flat on the land: roads and their markings, pavements, the waterfront and its quay."""

from drawing import iso, props
from drawing.city import plan
from drawing.city.plan import BLOCK, LAND, PITCH, SHORE, WATERFRONT_SIDE
from drawing.colour import LAMP, darker, lighter, mix

_PAINT = "#d9d3f2"


def paint(picture, city, dice):
    palette = city.palette
    picture.polygon(LAND, palette.road)
    with picture.clipped(LAND):
        for cell in plan.crossings():
            with picture.moved(*plan.ground(cell)):
                _markings(picture, palette, dice)
        with picture.moved(*plan.ground(plan.WATERFRONT)):
            _waterfront(picture, palette, dice)
        picture.line(SHORE, darker(palette.plaza, 0.4), 21)
        picture.line(SHORE, palette.plaza, 18)
    if city.water:
        _quay(picture, palette)
    for cell in plan.blocks():
        with picture.moved(*plan.ground(cell)):
            _pavement(picture, palette)


def _markings(picture, palette, dice):
    """A crossing's zebras, and the two roads that leave it towards the viewer."""
    kerb = (PITCH - BLOCK) / 2
    picture.pool(0, 0, 52, palette.sun, 0.13)
    for turn in (lambda a, b: (a, b), lambda a, b: (b, a)):
        def mark(along, across, length, width, colour=_PAINT, opacity=0.5):
            picture.patch(*turn(along, across), 0, *turn(length, width), colour, opacity=opacity)

        for lane in (-7.5, 7.5):
            mark(PITCH / 2, lane, BLOCK - 26, 5, darker(palette.road, 0.6), 0.25)
        for along in range(39, 90, 14):
            mark(along, 0, 7, 1.2, "#ffd27a")
        for along in (kerb + 6, PITCH - kerb - 6):
            for across in range(-12, 13, 4):
                mark(along, across, 8, 2.2, opacity=0.4)
        picture.disc(*turn(dice.uniform(36, 84), dice.choice((-8, 8))), 0, 2.2, lighter(palette.road, 0.12))


def _pavement(picture, palette):
    picture.box(0, 0, -2, BLOCK, BLOCK, 2, palette.pavement)
    _joints(picture, BLOCK, 11, darker(palette.pavement, 0.15))


def _joints(picture, side, count, colour):
    half = side / 2
    for index in range(1, count):
        offset = side * index / count - half
        picture.wire([(offset, -half, 0), (offset, half, 0)], colour, 0.5, opacity=0.4)
        picture.wire([(-half, offset, 0), (half, offset, 0)], colour, 0.5, opacity=0.4)


def _waterfront(picture, palette, dice):
    side, tiles = WATERFRONT_SIDE, 16
    tile = side / tiles
    picture.box(0, 0, -2, side, side, 2, mix(palette.plaza, palette.water[-1], 0.35))
    for row in range(1, tiles - 1):
        for column in range(1, tiles - 1):
            shade = mix(palette.plaza, palette.pavement, (row + column) % 2 * 0.3 + dice.random() * 0.25)
            picture.patch((column + 0.5) * tile - side / 2, (row + 0.5) * tile - side / 2, 0, tile, tile, shade)
    _joints(picture, side, tiles, darker(palette.plaza, 0.3))
    _compass_rose(picture, palette)
    picture.pool(-20, -20, 130, palette.sky[-1], 0.25)
    for _ in range(150):
        picture.disc(dice.triangular(-100, 100, 100), dice.triangular(-100, 100, 60), 0, 0.65,
                     dice.choice(palette.blossom), opacity=0.7)
    for u, v in ((-52, 96), (0, 96), (52, 96), (96, -52), (96, 0), (96, 52)):
        picture.pool(u, v, 22, strength=0.45)
        picture.wire([(u, v, 0), (u, v, 5)], "#2a2750", 1.6)
        picture.light(u, v, 6, LAMP, 1.5)
    for along in (-78, -26, 26, 78):
        for u, v in ((along, side / 2 - 6), (side / 2 - 6, along)):
            picture.box(u, v, 0, *((22, 6) if u == along else (6, 22)), 2.5, palette.pavement, top=palette.grass)
            for step in range(-8, 9, 4):
                bush = (u + step, v) if u == along else (u, v + step)
                picture.ball(*bush, 4, 2.6, dice.choice(palette.leaves + palette.blossom[:1]))


def _compass_rose(picture, palette):
    light, dark = mix(palette.plaza, palette.sun, 0.45), mix(palette.plaza, palette.water[-1], 0.5)
    picture.disc(8, 8, 0, 56, dark)
    picture.disc(8, 8, 0, 51.5, "none", stroke=light, stroke_width=2, stroke_dasharray="0.1 7")
    picture.disc(8, 8, 0, 46, mix(palette.plaza, palette.water[-1], 0.18), stroke=light, stroke_width=1.2)
    picture.disc(8, 8, 0, 27, "none", stroke=dark, stroke_width=1.2)
    waists = iso.ring(8, 8, 0, 11, 8)
    for index, tip in enumerate(iso.ring(8, 8, 0, 43, 8, turn=0)):
        tip = iso.between((8, 8, 0), tip, 1 if index % 2 else 0.66)
        picture.face([(8, 8, 0), waists[index - 1], tip], light)
        picture.face([(8, 8, 0), waists[index], tip], dark)


def _quay(picture, palette):
    for lift, colour, width in ((0, darker(palette.plaza, 0.4), 4), (2.5, lighter(palette.plaza, 0.35), 2.4)):
        picture.line([(x, y - lift) for x, y in SHORE], colour, width)
    for x in range(-595, 600, 14):
        picture.line([(x, plan.shore_y(x) - 3), (x, plan.shore_y(x) - 8)], "#2a2750", 1)
    picture.line([(x, y - 8) for x, y in SHORE], lighter(palette.plaza, 0.2), 0.9)
    for x in range(-595, 600, 70):
        props.street_lamp(picture, *iso.ground(x, plan.shore_y(x) + 5), height=21)
