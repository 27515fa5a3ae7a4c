"""What makes New York New York: the copper statue with its torch raised over the harbour, and towers on every side."""

from drawing.city import bay
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_COPPER, _COPPER_LIT = "#5fa890", "#a8e0c8"
_FLAME = "#ffc24d"


def towers(picture, palette):
    """A wall of tall towers across the water, windows lit, and a stepped spire with a needle above them all."""
    shade = mix(palette.haze, palette.sky[-2], 0.3)
    x = -640
    index = 0
    while x < 640:
        width = 22 + (index * 13) % 20
        height = 60 + (index * 37) % 70 if abs(x + 120) > 60 else 40
        picture.rect(x, HORIZON - height, width, height + 1, shade)
        for up in range(6, height - 4, 7):
            for across in range(3, width - 3, 5):
                if (up * 7 + across * 3 + index) % 5 < 2:
                    picture.rect(x + across, HORIZON - up, 2, 2.4, LAMP, opacity=0.7)
        x += width + 2
        index += 1
    _spire(picture, palette, 180)


def _spire(picture, palette, x):
    stone = mix("#c8c0d8", palette.haze, 0.35)
    for width, top in ((46, 190), (34, 220), (24, 246), (16, 262)):
        picture.rect(x - width / 2, HORIZON - top, width, top, picture.linear((0, lighter(stone, 0.15)), (0.5, stone),
                                                                             (0.5, darker(stone, 0.2)),
                                                                             (1, darker(stone, 0.2)), across=True))
    for up in range(8, 250, 9):
        picture.rect(x - 8, HORIZON - up, 16, 2, LAMP, opacity=0.55)
    picture.line([(x, HORIZON - 262), (x, HORIZON - 310)], lighter(stone, 0.3), 2)
    picture.glow(x, HORIZON - 300, 40, "#ff6a6a", 0.35)
    picture.circle(x, HORIZON - 310, 2, "#ff6a6a")


def statue_island(picture, palette):
    """The statue on a star-shaped fort on its island, the torch high and burning, its glow thrown across the water."""
    x, ground = -330, HORIZON + 74
    picture.ellipse(x, ground + 4, 120, 16, mix(palette.grass, palette.water[2], 0.4))
    picture.ellipse(x, ground, 104, 13, palette.grass)
    star = [(x + dx, ground + dy) for dx, dy in ((-80, 0), (-50, -8), (-40, -14), (0, -16), (40, -14), (50, -8),
                                                 (80, 0), (50, 8), (40, 12), (0, 14), (-40, 12), (-50, 8))]
    picture.polygon(star, mix("#c8b8a0", palette.haze, 0.3))
    for step, (half, height) in enumerate(((30, 26), (22, 44), (16, 20))):
        top = ground - sum(h for _, h in ((30, 26), (22, 44), (16, 20))[:step + 1])
        stone = mix("#d8ccb0", palette.haze, 0.25 + step * 0.05)
        picture.path(f"M{x - half} {top + height}L{x - half + 3} {top}H{x + half - 3}L{x + half} {top + height}Z",
                     picture.linear((0, lighter(stone, 0.2)), (0.55, stone), (0.55, darker(stone, 0.2)),
                                    (1, darker(stone, 0.2)), across=True))
        for window in range(-half + 8, half - 6, 8):
            picture.rect(x + window, top + height * 0.3, 3, height * 0.4, LAMP, opacity=0.6)
    _figure(picture, x, ground - 90)
    bay.reflection(picture, x, ground + 20, _FLAME, 40)
    bay.reflection(picture, x + 60, ground + 18, LAMP, 20)


def _figure(picture, x, feet):
    """A robed figure 110 high, the right arm up with the torch and a tablet held in the left."""
    robe = picture.linear((0, _COPPER_LIT), (0.45, _COPPER), (1, darker(_COPPER, 0.35)), across=True)
    picture.path(f"M{x - 18} {feet}C{x - 20} {feet - 40} {x - 16} {feet - 70} {x - 10} {feet - 86}H{x + 12}"
                 f"C{x + 16} {feet - 60} {x + 20} {feet - 30} {x + 20} {feet}Z", robe)
    picture.path(f"M{x - 12} {feet - 30}Q{x} {feet - 50} {x + 14} {feet - 70}", "none", stroke=darker(_COPPER, 0.3),
                 stroke_width=1.2)
    # The raised arm and the torch.
    picture.path(f"M{x + 6} {feet - 84}L{x + 16} {feet - 124}L{x + 23} {feet - 122}L{x + 14} {feet - 82}Z", robe)
    picture.rect(x + 14, feet - 134, 9, 11, _COPPER_LIT)
    picture.glow(x + 19, feet - 146, 46, _FLAME, 0.6)
    picture.path(f"M{x + 12} {feet - 134}Q{x + 14} {feet - 150} {x + 19} {feet - 158}Q{x + 25} {feet - 148} "
                 f"{x + 26} {feet - 134}Z", picture.linear((0, "#fff4c0"), (1, _FLAME)))
    # The tablet against the left side, and the head in its crown of rays.
    picture.path(f"M{x - 22} {feet - 70}L{x - 10} {feet - 76}L{x - 6} {feet - 48}L{x - 18} {feet - 44}Z",
                 darker(_COPPER, 0.15))
    picture.circle(x + 1, feet - 94, 8, _COPPER)
    for ray in range(-3, 4):
        tip = (x + 1 + ray * 5, feet - 110 + abs(ray) * 3)
        picture.polygon([(x - 1 + ray * 2.2, feet - 100), (x + 3 + ray * 2.2, feet - 100), tip], _COPPER_LIT)
