"""Painters of city blocks. Each takes a `Block` and draws around its origin, within 44 of it."""

from dataclasses import dataclass

from drawing import iso, props
from drawing.city import architecture
from drawing.colour import LAMP, darker, lighter, mix

_LOTS = ((-19, -19), (19, -19), (-19, 19), (19, 19))
LOT_SIZE = 32


@dataclass
class Block:
    picture: iso.Iso
    palette: object
    dice: object
    headroom: object  # (u, v) -> how tall a house on that lot may be without hiding a plot or a road in use


@dataclass(frozen=True)
class Standing:
    """A painter whose block units may pass behind: it becomes a sprite of its own, sorted among them."""
    painter: object

    def __call__(self, block):
        self.painter(block)


def trees(block, places, colours, size=9):
    for u, v in sorted(places, key=sum):
        props.tree(block.picture, u, v, block.dice.choice(colours), size * block.dice.uniform(0.88, 1.12))


def lawn(block, size=80, u=0, v=0):
    picture, dice, grass = block.picture, block.dice, block.palette.grass
    picture.patch(u, v, 0, size, size, grass, stroke=darker(grass, 0.35), stroke_width=1)
    for _ in range(size):
        spot = (u + dice.uniform(-0.45, 0.45) * size, v + dice.uniform(-0.45, 0.45) * size, 0)
        if dice.random() < 0.4:
            picture.disc(*spot, 0.7, dice.choice(block.palette.blossom), opacity=0.8)
        else:
            picture.disc(*spot, size * 0.04, dice.choice((lighter(grass, 0.2), darker(grass))), opacity=0.25)


def lots(block, heights):
    """The four lots of a block, each with a height drawn from `heights` that hides no plot or road in use."""
    for u, v in _LOTS:
        yield u, v, min(block.headroom(u, v), block.dice.choice(heights))


def _garden(block, size, _height):
    lawn(block, size)
    trees(block, [(-6, -5), (8, 2), (-3, 9)], block.palette.leaves + block.palette.blossom, 8)


def _built_up(block, kinds, heights):
    for u, v in _LOTS:
        height = min(block.dice.uniform(*heights), block.headroom(u, v))
        low = (architecture.cottage, architecture.cottage, architecture.shop, _garden)
        with block.picture.moved(u, v):
            block.dice.choice(kinds if height > 30 else low)(block, LOT_SIZE - block.dice.choice((0, 2, 4)), height)
    _kerbside(block)


def _kerbside(block):
    trees(block, [place for place in ((0, 40), (40, 0)) if block.dice.random() < 0.7],
          block.palette.leaves + block.palette.blossom, 6)
    props.street_lamp(block.picture, 41, 41)


def downtown(block):
    _built_up(block, (architecture.glass_tower, architecture.office, architecture.office, architecture.flats),
              (48, 112))


def high_street(block):
    _built_up(block, (architecture.shop, architecture.shop, architecture.flats, architecture.office), (32, 66))


def homes(block):
    _built_up(block, (architecture.cottage, architecture.cottage, architecture.flats, _garden), (32, 48))


def pond(block, u, v, radius):
    picture, water = block.picture, block.palette.water
    lobes = ((u - radius * 0.45, v + radius * 0.4, radius * 0.8), (u + radius * 0.4, v - radius * 0.3, radius))
    for grow, colour in ((2, lighter(block.palette.pavement, 0.3)), (0, mix(water[-1], "#3fb4c9", 0.45))):
        for a, b, size in lobes:
            picture.disc(a, b, 0, size + grow, colour)
    picture.pool(u, v, radius, water[0], 0.5)
    for _ in range(7):
        picture.disc(u + block.dice.uniform(-0.6, 0.6) * radius, v + block.dice.uniform(-0.6, 0.6) * radius, 0, 0.9,
                     block.dice.choice(("#ff9d5c", "#ffffff", block.palette.blossom[0])))


def park(block):
    picture, palette = block.picture, block.palette
    lawn(block)
    picture.disc(3, 3, 0, 28, "none", stroke=lighter(palette.plaza, 0.2), stroke_width=4)
    pond(block, 4, 4, 15)
    _footbridge(picture, 2, 7)
    trees(block, [(-30, -28), (-6, -33), (-33, -4), (20, -32), (-32, 22)], palette.blossom, 10)
    trees(block, [(34, -12), (-12, 34)], palette.leaves, 7)
    props.street_lamp(picture, 33, 33, 14)


def _footbridge(picture, u, v):
    deck = [(u + along, 6 - along * along / 40) for along in range(-15, 16, 3)]
    picture.face([(a, v - 3, z) for a, z in deck] + [(a, v + 3, z) for a, z in reversed(deck)], "#c9977d")
    for side in (-3, 3):
        picture.wire([(a, v + side, z + 3) for a, z in deck], "#e5483f", 1.1)
        for a, z in deck[::2]:
            picture.wire([(a, v + side, z), (a, v + side, z + 3)], "#b92f3c", 0.9)


def market(block):
    """Rows of stalls under strings of lanterns."""
    picture, palette = block.picture, block.palette
    picture.patch(0, 0, 0, 80, 80, mix(palette.plaza, "#b9805f", 0.3))
    picture.pool(4, 4, 50, "#ffb066", 0.55)
    trees(block, [(-32, -32)], palette.blossom, 9)
    for u, v, side in ((-8, -30, iso.LEFT), (-30, -8, iso.RIGHT), (12, -30, iso.LEFT), (-30, 12, iso.RIGHT),
                       (31, -30, iso.LEFT), (-30, 31, iso.RIGHT)):
        _stall(block, u, v, side)
    for u, v in ((4, 4), (27, 0), (0, 27), (25, 25)):
        picture.disc(u + 3, v, 0, 6, darker(palette.plaza, 0.6), opacity=0.4)
        picture.cylinder(u, v, 0, 3, 3, "#c9977d")
        picture.wire([(u, v, 3), (u, v, 10)], "#4d3547", 0.8)
        picture.loft(iso.ring(u, v, 9, 7.5, 8), iso.ring(u, v, 13, 0.3, 8), block.dice.choice(("#d8566a", "#e8cfc4")))
    for end in ((38, -14), (-14, 38)):
        _lantern_string(picture, end, (38, 38))


def _stall(block, u, v, side):
    colour = mix(block.dice.choice(block.palette.signs), block.palette.haze, 0.35)
    for wall in block.picture.house(u, v, 0, 14, 14, 10, "#9a6f66"):
        wall.panel(1.5, 3.5, 11, 5, LAMP if wall.side == side else darker(LAMP, 0.4))
    block.picture.gable(u, v, 10, 17, 16, 5, colour, iso.RIGHT if side == iso.LEFT else iso.LEFT, end="#f0e4e4")


def _lantern_string(picture, start, end):
    for post in (start, end):
        picture.wire([(*post, 0), (*post, 15)], "#2a2750", 1)
    string = [(*iso.between(start, end, i / 7), 15 - i * (7 - i) / 3) for i in range(8)]
    picture.wire(string, "#2a2750", 0.5)
    for u, v, z in string[1:-1]:
        props.lantern(picture, u, v, z - 1.3)


def docks(block):
    picture, dice = block.picture, block.dice
    picture.patch(0, 0, 0, 80, 80, darker(block.palette.pavement, 0.2))
    for wall in picture.house(-20, -4, 0, 32, 62, 14, block.palette.walls[0]):
        wall.windows(0, 1, lambda: LAMP, (15, 0), (8, 9))
    picture.vault(-20, -4, 14, 33, 63, 9, block.palette.roofs[0], end=block.palette.walls[0])
    for v in range(-32, 34, 13):
        levels = dice.randint(1, 3)
        picture.shadow(20, v, 26, 10, levels * 9)
        for level in range(levels):
            props.container(picture, 20, v, level * 9, mix(dice.choice(block.palette.signs), block.palette.haze, 0.45))
    props.street_lamp(picture, 41, 41)
