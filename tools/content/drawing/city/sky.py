"""The sky, its clouds and the far skyline."""

from drawing.city.plan import HORIZON, LEFT, TOP, WIDTH
from drawing.colour import LAMP, darker, lighter, mix

# Where the palette's sky colours lie between the top of the picture and the horizon.
_STOPS = (0, 0.42, 0.62, 0.77, 0.9, 1)
_SUN_RISE = 46


def paint(picture, city, dice):
    palette = city.palette
    picture.rect(LEFT - 10, TOP - 10, WIDTH + 20, HORIZON - TOP + 11, picture.linear(*zip(_STOPS, palette.sky)))
    _stars(picture, dice)
    sun = (city.sun_x, HORIZON - _SUN_RISE)
    picture.glow(*sun, 420, palette.sky[-1], 0.55, squash=0.55)
    picture.glow(*sun, 130, palette.sun, 0.8)
    picture.circle(*sun, 44, picture.linear((0, lighter(palette.sun, 0.8)), (1, palette.sun)))
    if not city.airless:
        _clouds(picture, palette, dice)
    city.horizon(picture, palette)
    if city.airless:
        return
    _skyline(picture, dice, mix(palette.haze, palette.sky[-2], 0.45), (12, 44), lights=0)
    _skyline(picture, dice, palette.haze, (6, 30), lights=0.3)


def _stars(picture, dice):
    for _ in range(190):
        height = dice.random() ** 0.8
        picture.circle(LEFT + dice.random() * WIDTH, -430 - height * 470, dice.uniform(0.6, 1.4), "#ffeaf6",
                       opacity=min(0.9, 0.15 + height * dice.uniform(0.5, 1.8)))


def _clouds(picture, palette, dice):
    for index in range(22):
        height = (index % 8 + dice.random()) / 8
        x = LEFT + (index * 0.382 + dice.random() * 0.1) % 1 * WIDTH
        body = mix(palette.cloud, darker(palette.sky[2], 0.35), height ** 0.6)
        belly = mix(palette.sun, palette.cloud, min(1, 0.05 + height * 1.1))
        with picture.group(opacity=0.8 - height * 0.2):
            _cloud(picture, dice, x, HORIZON - 62 - height * 250, 110 + height * 130, body, belly)


def _cloud(picture, dice, x, y, length, body, belly):
    """A heap of puffs, whose undersides the low sun lights."""
    puffs = [(x + share * length * 0.36, (1.3 - abs(share)) * length * dice.uniform(0.045, 0.085))
             for share in (-0.95, -0.7, -0.4, -0.1, 0.25, 0.55, 0.85)]
    for drop, colour in ((3, belly), (0, body)):
        picture.ellipse(x - drop * 2, y + drop - 2, length * 0.56, 3.4, colour)
        for centre, radius in puffs:
            picture.ellipse(centre - drop * 1.4, y + drop - radius * 0.6, radius * 1.9, radius * 0.85, colour)
    picture.ellipse(x + dice.uniform(-40, 40), y + 10, length * 0.3, 1.3, belly)


def _skyline(picture, dice, colour, heights, lights):
    x = LEFT - 10
    while x < LEFT + WIDTH:
        width, height = dice.randint(8, 19), dice.randint(*heights) * dice.choice((0.6, 0.8, 1, 1.15))
        top = HORIZON - height
        picture.rect(x, top, width + 0.5, height + 1, colour)
        if dice.random() < 0.35:
            picture.rect(x + width / 4, top - 4, width / 2, 5, colour)
            picture.line([(x + width / 2, top), (x + width / 2, top - dice.randint(5, 13))], colour, 0.9)
        for up in range(3, int(height) - 2, 4):
            for across in range(2, width - 2, 3):
                if dice.random() < lights:
                    picture.rect(x + across, HORIZON - up, 1.4, 1.6, LAMP, opacity=dice.uniform(0.4, 0.95))
        x += width
