"""What makes the desert city itself: red mesas and lone buttes banded in sandstone, saguaros, and adobe houses."""

from drawing import props
from drawing.city import blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, SHADOW, darker, lighter, mix

_ROCK, _ROCK_LIT = "#b8482c", "#f08a4a"
_BANDS = ("#d8683a", "#a83c28", "#e89a5a", "#902f22")
_CACTUS = "#4f7a3a"


def far_mesas(picture, palette):
    """A far range of flat-topped mesas in the haze, and nearer ones that the low sun paints red."""
    shade = mix(palette.haze, palette.sky[-2], 0.4)
    for left, right, height in ((-640, -430, 40), (-420, -300, 62), (260, 420, 48), (430, 660, 34)):
        top = HORIZON - height
        picture.polygon([(left - 26, HORIZON + 1), (left - 6, top + 8), (left, top), (right, top),
                         (right + 6, top + 8), (right + 26, HORIZON + 1)], shade)
        picture.rect(left, top, right - left, 1.6, lighter(shade, 0.2))
    _rock(picture, palette, -250, -70, HORIZON - 92, HORIZON + 4, 0.3, haze=0.45)
    _rock(picture, palette, 110, 300, HORIZON - 74, HORIZON + 4, 0.55, haze=0.5)


def buttes(picture, palette):
    """A broad mesa on the left and two slender buttes on the right, standing out of the desert floor."""
    _rock(picture, palette, -640, -360, -470, -140, 0.2)
    _rock(picture, palette, 300, 366, -500, -160, 0.6)
    _rock(picture, palette, 452, 536, -440, -140, 0.75)
    _rock(picture, palette, -250, -170, -330, -196, 0.35, haze=0.2)
    for x, y, size in ((-300, -150, 18), (-214, -128, 12), (250, -140, 16), (420, -126, 20), (110, -170, 10),
                       (-120, -160, 9), (560, -132, 14), (-560, -134, 17), (-150, -104, 14), (180, -112, 13)):
        saguaro(picture, x, y, size, palette)


def _rock(picture, palette, left, right, top, base, light, haze=0.0):
    """Sheer banded walls on a skirt of fallen scree; the sun picks out the face that turns to it."""
    rock, lit, dark = (mix(colour, palette.haze, haze) for colour in (_ROCK, mix(_ROCK_LIT, palette.sun, 0.15),
                                                                      darker(_ROCK, 0.35)))
    width, height = right - left, (base - top) * 0.66
    skirt = width * 0.3 + 20
    picture.ellipse((left + right) / 2 + 30, base + 2, width / 2 + skirt, 12, SHADOW, opacity=0.25 * (1 - haze))
    picture.polygon([(left - skirt, base), (left - 4, top + height * 0.9), (right + 4, top + height * 0.9),
                     (right + skirt, base)], mix(rock, palette.water[1], 0.4))
    wall = [(left, top + height), (left + 3, top), (right - 3, top), (right, top + height)]
    picture.polygon(wall, picture.linear((0, lit), (light, lit), (light, rock), (1, dark), across=True))
    for index, share in enumerate((0.12, 0.3, 0.46, 0.7, 0.86)):
        picture.rect(left + 1, top + height * share, width - 2, height * 0.045 + 1,
                     mix(_BANDS[index % len(_BANDS)], palette.haze, haze), opacity=0.55)
    picture.rect(left + 3, top, width - 6, 3, lighter(lit, 0.3))
    for crack in range(int(left + 10), int(right - 6), 17):
        picture.line([(crack, top + 4), (crack + 2, top + height * 0.5), (crack - 1, top + height)], darker(rock, 0.45),
                     0.8, opacity=0.5)


def saguaro(picture, x, y, size, palette):
    """A tall cactus with two arms that turn up, and its long evening shadow."""
    picture.ellipse(x + size * 1.2, y + 1, size * 1.3, size * 0.18, SHADOW, opacity=0.3)
    trunk, arm = size * 0.2, size * 0.14
    colour, lit = mix(_CACTUS, palette.haze, 0.2), lighter(_CACTUS, 0.25)
    picture.line([(x, y), (x, y - size * 2)], colour, trunk, stroke_linecap="round")
    for side, low, high in ((-1, 0.7, 1.45), (1, 1.0, 1.7)):
        picture.line([(x, y - size * low), (x + side * size * 0.45, y - size * low),
                      (x + side * size * 0.45, y - size * high)], colour, arm, stroke_linecap="round",
                     stroke_linejoin="round")
    picture.line([(x - trunk * 0.2, y - size * 0.2), (x - trunk * 0.2, y - size * 1.9)], lit, trunk * 0.3,
                 stroke_linecap="round")


def adobe(block):
    """Earthen houses with rounded corners, built up in steps, the roof beams poking out and a yard of cacti."""
    picture, palette, dice = block.picture, block.palette, block.dice
    picture.patch(0, 0, 0, 82, 82, mix(palette.plaza, "#d8a878", 0.4))
    for u, v, height in blocks.lots(block, (11, 13, 18)):
        if height < 8:
            _yard(block, u, v)
            continue
        colour = dice.choice(palette.walls)
        walls = picture.house(u, v, 0, 26, 26, height, colour, top=lighter(colour, 0.12))
        for wall in walls:
            wall.windows(3, 1, lambda: dice.choice(palette.windows), (8, 0), (3.4, 4.2), margin=4)
            for along in range(3, 26, 5):
                wall.panel(along, height - 2.5, 1.4, 1.4, "#5a3a2a")
        if height > 12 and block.headroom(u - 4, v - 4) > height + 7:
            upper = picture.house(u - 4, v - 4, height, 14, 14, 7, colour, top=lighter(colour, 0.12))
            for wall in upper:
                wall.doorway(5, 4, 5)
        props.street_lamp(picture, u + 13, v + 13, 9)
    picture.disc(0, 0, 0, 5, LAMP, opacity=0.25)


def _yard(block, u, v):
    picture, dice = block.picture, block.dice
    picture.patch(u, v, 0, 28, 28, mix(block.palette.plaza, "#e0b888", 0.5))
    for _ in range(4):
        a, b = u + dice.uniform(-10, 10), v + dice.uniform(-10, 10)
        picture.cylinder(a, b, 0, 1.6, dice.uniform(7, 12), _CACTUS)
        picture.ball(a + 2, b, 3, 2.2, lighter(_CACTUS, 0.15))


def cactus_garden(block):
    """A walled garden of gravel, boulders and cacti round a fountain."""
    picture, palette, dice = block.picture, block.palette, block.dice
    picture.patch(0, 0, 0, 80, 80, mix(palette.plaza, "#e8c090", 0.45), stroke=darker(palette.plaza, 0.3))
    blocks.pond(block, 0, 0, 9)
    for _ in range(14):
        u, v = dice.uniform(-34, 34), dice.uniform(-34, 34)
        if abs(u) < 14 and abs(v) < 14:
            continue
        if dice.random() < 0.4:
            picture.ball(u, v, 0, dice.uniform(2.5, 4.5), mix(_ROCK, palette.plaza, 0.4))
        else:
            picture.cylinder(u, v, 0, 1.8, dice.uniform(8, 16), _CACTUS)
            picture.cylinder(u + 2.5, v, 4, 1.2, 5, _CACTUS)
    props.street_lamp(picture, 36, 36, 12)
