"""What makes Paris Paris: the iron tower by the river, stone bridges of many arches, and cream houses under grey-blue
roofs."""

import math

from drawing import iso, props
from drawing.city import bay, blocks
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_IRON, _IRON_LIT = "#7a5a48", "#c89060"
_GOLD = "#ffd27a"
_STONE, _ZINC = "#e8dcc0", "#6a7a94"


def far_bank(picture, palette):
    """Mansard roofs along the far quay, a gilt dome, and a white church of domes on its hill."""
    shade = mix(palette.haze, palette.sky[-2], 0.35)
    picture.path(f"M300 {HORIZON + 1}C360 {HORIZON - 40} 470 {HORIZON - 46} 560 {HORIZON + 1}Z", shade)
    white = mix("#f4f0e6", palette.haze, 0.45)
    x, top = 430, HORIZON - 40
    picture.rect(x - 34, top - 16, 68, 18, white)
    for offset, radius in ((-26, 8), (26, 8), (0, 16)):
        base = top - (24 if offset == 0 else 14)
        picture.rect(x + offset - radius * 0.7, base, radius * 1.4, 12, white)
        picture.path(f"M{x + offset - radius} {base}Q{x + offset} {base - radius * 2.2} {x + offset + radius} {base}Z",
                     white)
    picture.rect(x - 2, top - 66, 4, 10, white)
    dome = mix(_GOLD, palette.haze, 0.25)
    picture.rect(-250, HORIZON - 30, 50, 31, shade)
    picture.path(f"M-246 {HORIZON - 30}C-246 {HORIZON - 66} -204 {HORIZON - 66} -204 {HORIZON - 30}Z", dome)
    picture.line([(-225, HORIZON - 64), (-225, HORIZON - 80)], dome, 1.6)
    for left in range(-620, 620, 46):
        if -260 < left < -190:
            continue
        height = 14 + (left * 7) % 9
        picture.rect(left, HORIZON - height, 42, height + 1, shade)
        picture.polygon([(left - 2, HORIZON - height), (left + 4, HORIZON - height - 7), (left + 38, HORIZON - height - 7),
                         (left + 44, HORIZON - height)], darker(shade, 0.12))


def bridges(picture, palette):
    """Two stone bridges of low arches, lamps along their parapets, and a glass-roofed boat between them."""
    for deck, left, right, arches, rise in ((HORIZON + 24, -640, 640, 11, 12), (HORIZON + 70, -640, -120, 5, 20)):
        stone = mix(_STONE, palette.haze, 0.45 if deck < HORIZON + 40 else 0.25)
        span = (right - left) / arches
        picture.rect(left, deck - 6, right - left, rise + 6, stone)
        for index in range(arches):
            x0, x1 = left + index * span + span * 0.12, left + (index + 1) * span - span * 0.12
            picture.path(f"M{x0} {deck + rise}V{deck + rise * 0.55}Q{(x0 + x1) / 2} {deck - rise * 0.2} {x1} "
                         f"{deck + rise * 0.55}V{deck + rise}Z", darker(palette.water[2], 0.25))
            bay.reflection(picture, (x0 + x1) / 2, deck + rise + 2, LAMP, 12)
        picture.rect(left, deck - 10, right - left, 4, lighter(stone, 0.2))
        for x in range(int(left) + 12, int(right), 40):
            picture.line([(x, deck - 10), (x, deck - 19)], darker(stone, 0.5), 1)
            picture.light(*iso.ground(x, deck - 20), 0, LAMP, 0.8, 3)
    _boat(picture, 150, HORIZON + 110)


def _boat(picture, x, y):
    picture.ellipse(x, y + 4, 70, 4, "#1a2040", opacity=0.3)
    picture.polygon([(x - 62, y - 4), (x + 66, y - 4), (x + 56, y + 4), (x - 58, y + 4)], "#2a3050")
    picture.rect(x - 50, y - 14, 96, 10, "#cfe0f0", opacity=0.85, rx=3)
    for offset in range(-44, 44, 8):
        picture.rect(x + offset, y - 12, 5, 6, LAMP, opacity=0.8)
    bay.reflection(picture, x, y + 8, LAMP, 18)


def iron_tower(block):
    """The iron tower on its lawn: four legs that curve in from the corners, a great arch under the first floor, and a
    slender top, every girder picked out in gold."""
    picture, palette = block.picture, block.palette
    blocks.lawn(block)
    blocks.trees(block, [(-32, 30), (-10, 34), (30, -32)], palette.leaves)
    picture.pool(0, 0, 60, "#ffb060", 0.6)
    picture.glow(*picture.at(0, 0, 150), 70, "#ffc070", 0.3, squash=2.8)

    def side(z):
        return 4 + 66 * math.exp(-z / 46)

    def level(z):
        return iso.square(0, 0, z, side(z), side(z))

    heights = (0, 14, 30, 48, 66, 90, 116, 146, 180, 216, 252, 290)
    for index, (low, high) in enumerate(zip(heights, heights[1:])):
        colour = mix(_IRON, _IRON_LIT, index / len(heights))
        if low < 48:
            # The legs stand apart at the foot, so only their own corners are braced.
            for foot, knee in zip(level(low), level(high)):
                width = side(low) * 0.22
                picture.lattice(iso.square(*foot[:2], low, width, width), iso.square(*knee[:2], high, width * 0.8,
                                                                                     width * 0.8), 2, colour, 1.7)
        else:
            with picture.group(opacity=0.35):
                picture.loft(level(low), level(high), mix(colour, "#ffb060", 0.35))
            picture.lattice(level(low), level(high), 2, colour, 1.8)
    for wall in picture.walls(0, 0, 14, side(14), side(14)):
        wall.shape([(along, -10 + 40 * math.sin(math.pi * along / wall.length), 0) for along in
                    (wall.length * step / 12 for step in range(13))], "none", stroke=_IRON_LIT, stroke_width=1.8)
    for z, grow in ((48, 6), (116, 4)):
        picture.box(0, 0, z, side(z) + grow, side(z) + grow, 5, _IRON, top=_IRON_LIT)
        for wall in picture.walls(0, 0, z, side(z) + grow, side(z) + grow):
            wall.windows(1.5, 1, lambda: LAMP, (3, 0), (2, 2), margin=0)
    picture.wire([(0, 0, 290), (0, 0, 318)], _IRON_LIT, 2.2)
    picture.light(0, 0, 320, _GOLD, 2, 8)
    for z in range(20, 290, 17):
        for corner in level(z):
            picture.light(*corner, _GOLD, 0.5, 2)


def mansions(block):
    """Tall cream houses with iron balconies and grey-blue mansard roofs, shops lit at their feet."""
    picture, palette, dice = block.picture, block.palette, block.dice
    for u, v, height in blocks.lots(block, (26, 30, 34)):
        if height < 10:
            blocks.trees(block, [(u, v)], palette.leaves)
            continue
        stone = mix(_STONE, dice.choice(palette.walls), 0.4)
        picture.house(u, v, 0, 30, 30, height, stone)
        for wall in picture.walls(u, v, 0, 30, 30):
            wall.panel(0, 0, wall.length, 6, wall.tone(mix(dice.choice(palette.signs), palette.haze, 0.4)))
            wall.windows(8, max(1, int((height - 8) // 7)), lambda: dice.choice(palette.windows), (5, 7), (2.6, 4.2))
            for up in range(12, int(height) - 2, 7):
                wall.panel(1, up, wall.length - 2, 0.7, "#2a2a3a")
        picture.hip_roof(u, v, height, 31, 31, 10, _ZINC)
        for along in (-8, 8):
            picture.box(u + along, v - 6, height + 5, 2.5, 2.5, 6, darker(stone, 0.25))
