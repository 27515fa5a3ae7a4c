"""The water between the horizon and the shore, and what is moored in it; or, inland, the open ground there."""

from drawing import iso, props
from drawing.city.plan import HORIZON, LEFT, SHORE, WIDTH, shore_y
from drawing.colour import LAMP, SHADOW, darker, lighter, mix

_DEPTH = 300


def paint(picture, city, dice):
    palette = city.palette
    picture.rect(LEFT - 10, HORIZON, WIDTH + 20, _DEPTH, picture.linear(*zip((0, 0.16, 0.5, 1), palette.water)))
    if not city.water:
        _open_ground(picture, city, dice)
        return
    _skyline_reflection(picture, palette, dice)
    _ripples(picture, palette, dice)
    _sun_path(picture, city, dice)
    city.bay(picture, palette)
    _shallows(picture, palette, dice)
    for x in (-530, -405, -280, 540):
        _pier(picture, palette, dice, x)
    if not city.lighthouse:
        return
    for x, y, colour in ((-150, 2, "#ff6b57"), (150, 2, "#69e6b4"), (395, -150, "#ff6b57")):
        _buoy(picture, x, y, colour)
    _lighthouse(picture, palette, 322, -128)


def _open_ground(picture, city, dice):
    """Sun-baked ground: long low shadows of its folds, scattered stones and scrub, and the sun's glare far off."""
    palette = city.palette
    picture.glow(city.sun_x, HORIZON + 30, 160, palette.sun, 0.35, squash=0.35)
    for _ in range(420):
        near = dice.random() ** 1.35
        colour = dice.choice((lighter(palette.water[1], 0.25), darker(palette.water[-1], 0.35)))
        streak(picture, LEFT + dice.random() * WIDTH, HORIZON + 4 + near * _DEPTH,
               dice.uniform(20, 70) * (0.5 + near * 1.3), colour, dice.uniform(0.15, 0.35), 0.8 + near * 2)
    city.bay(picture, palette)
    for _ in range(260):
        near = dice.random() ** 1.2
        x, y = LEFT + dice.random() * WIDTH, HORIZON + 12 + near * (_DEPTH - 20)
        if y > shore_y(x) - 4:
            continue
        size = 0.8 + near * 3.2
        if dice.random() < 0.55:
            picture.ellipse(x + size, y + size * 0.3, size * 1.6, size * 0.45, SHADOW, opacity=0.3)
            picture.ellipse(x, y, size, size * 0.7, dice.choice(palette.leaves))
        else:
            picture.ellipse(x, y, size * 0.9, size * 0.5, darker(palette.water[-1], 0.25))
            picture.ellipse(x - size * 0.2, y - size * 0.2, size * 0.5, size * 0.25, lighter(palette.water[1], 0.3))


def streak(picture, x, y, length, colour, opacity, thickness=0.9):
    picture.ellipse(x, y, length / 2, thickness, colour, opacity=opacity)


def reflection(picture, x, y, colour, depth=18):
    """The broken mirror image of a light."""
    for step in range(depth // 3):
        streak(picture, x + step % 2 * 2 - 1, y + step * 3, 5 + step % 3 * 2.5, colour, 0.5 - step * 1.3 / depth, 0.7)


def _skyline_reflection(picture, palette, dice):
    picture.rect(LEFT - 10, HORIZON, WIDTH + 20, 26, picture.linear((0, palette.haze, 0.7), (1, palette.haze, 0)))
    for _ in range(70):
        reflection(picture, LEFT + dice.random() * WIDTH, HORIZON + 2, LAMP, dice.choice((6, 9, 12)))


def _ripples(picture, palette, dice):
    for _ in range(950):
        near = dice.random() ** 1.35
        colour = dice.choice((mix(palette.sky[-1], lighter(palette.water[-1], 0.5), min(1, near * 1.5)),
                              darker(palette.water[-1], 0.5)))
        streak(picture, LEFT + dice.random() * WIDTH, HORIZON + 5 + near * _DEPTH,
               dice.uniform(12, 40) * (0.6 + near * 1.2), colour, dice.uniform(0.1, 0.3), 0.55 + near * 0.9)


def _sun_path(picture, city, dice):
    picture.glow(city.sun_x, HORIZON + 50, 110, city.palette.sky[-1], 0.5, squash=0.9)
    for step in range(85):
        near = (step / 85) ** 1.5
        streak(picture, city.sun_x + dice.gauss(0, 13 + near * 22), HORIZON + 3 + near * 175, dice.uniform(14, 58),
               city.palette.sun, 0.9 - near * 0.72, 0.8 + near * 0.5)


def _shallows(picture, palette, dice):
    for width in range(16, 100, 12):
        picture.line(SHORE, "#3fb4c9", width, opacity=0.04)
    for lift, dashes, opacity in ((15, "30 9 8 14 50 20", 0.3), (23, "14 30 40 26", 0.15)):
        picture.line([(x, y - lift) for x, y in SHORE], "#e3ecff", 1.2, stroke_dasharray=dashes, opacity=opacity)
    for x in range(LEFT, LEFT + WIDTH, 7):
        u, v = iso.ground(x + dice.uniform(-2, 2), shore_y(x) - dice.uniform(3, 8))
        rock = iso.ring(u, v, 0, dice.uniform(3.5, 5.5), 5, dice.random())
        peak = [iso.between(corner, (u, v, 9), 0.45) for corner in rock]
        picture.loft(rock, peak, darker(palette.pavement, dice.uniform(0.25, 0.5)))


def _buoy(picture, x, y, colour):
    reflection(picture, x, y + 4, colour)
    with picture.moved(*iso.ground(x, y)):
        picture.disc(0, 0, 0, 6, "none", stroke="#e3ecff", stroke_width=0.8, opacity=0.35)
        picture.cylinder(0, 0, 0, 3.2, 2.5, darker(colour))
        picture.cylinder(0, 0, 2.5, 2, 8, darker(colour), top_radius=0.7)
        picture.light(0, 0, 12, colour, 1.3, 6)


def _lighthouse(picture, palette, x, y):
    reflection(picture, x, y + 10, LAMP, 24)
    with picture.moved(*iso.ground(x, y)):
        picture.disc(0, 0, 0, 17, "none", stroke="#e3ecff", stroke_width=1, opacity=0.35, stroke_dasharray="20 6")
        picture.loft(iso.ring(0, 0, 0, 15, 7), iso.ring(0, 0, 5, 10, 7), darker(palette.pavement, 0.35))
        picture.cylinder(0, 0, 5, 4.6, 27, "#e3d3e0", top_radius=3)
        for z, radius in ((13, 4.1), (24, 3.5)):
            picture.band(0, 0, z, radius, "#c9485f", 4.5)
        picture.cylinder(0, 0, 32, 4.4, 1.5, palette.road)
        picture.cylinder(0, 0, 33.5, 2.6, 5, LAMP)
        picture.cylinder(0, 0, 38.5, 3.6, 4.5, "#c9485f", top_radius=0.2)
        picture.light(0, 0, 35, LAMP, 2, 9)
    picture.polygon([(x, y - 35), (x - 130, y - 48), (x - 130, y - 18)],
                    picture.linear((0, LAMP, 0), (1, LAMP, 0.4), across=True))


def _pier(picture, palette, dice, x):
    with picture.moved(*iso.ground(x, shore_y(x))):
        picture.patch(3, -24, -3, 11, 52, SHADOW, opacity=0.3)
        for v in (-46, -32, -18):
            picture.box(4, v, -3, 2, 2, 6, "#4d3547")
        picture.box(0, -22, 2, 10, 54, 1.6, "#a07c6e")
        for v in range(-46, 2, 4):
            picture.wire([(-5, v, 3.6), (5, v, 3.6)], "#6b4f58", 0.4)
        picture.wire([(0, -46, 3), (0, -46, 14)], "#2a2750")
        picture.light(0, -46, 14, LAMP)
        props.boat(picture, 22, -38, mix(dice.choice(palette.signs), palette.haze, 0.4), 26, dice.random() < 0.5)
