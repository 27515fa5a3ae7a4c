"""What a plot shows while it has no working building: a vacant lot, a fence, a building site or a ruin."""

import itertools
import random

from _catalogue import BUILDINGS
from drawing import forces, iso, props
from drawing.canvas import sheet
from drawing.colour import INK, LAMP, darker, lighter
from drawing.forces import AMBER, ARMOUR, CONCRETE, CYAN, DARK_STEEL, ORANGE, PLOT, RED, STEEL

_HALF = PLOT / 2
_EARTH = "#8a6c66"
_GRASS = "#43806c"
_LEAVES = "#4a9a76"
_SOOT = "#4a4462"
_CHALK = "#e6e0f5"


def _lot(p, colour):
    p.patch(0, 0, 0, PLOT - 2, PLOT - 2, colour, stroke=darker(colour), stroke_width=1)


def _speckle(p, colour, seed):
    dice = random.Random(seed)
    for _ in range(70):
        p.disc(dice.uniform(-34, 34), dice.uniform(-34, 34), 0, dice.uniform(0.6, 3.4),
               dice.choice((lighter(colour), darker(colour))), opacity=0.3)


def _car_park(p):
    _lot(p, "#4b4974")
    colours = iter(("#c9566b", None, "#d9d2e3", "#5a8fc9", None, None, "#d9a954", None, "#5aa896", "#8a78c2"))
    for v in (-24, 24):
        for u in range(-35, 36, 14):
            p.patch(u, v, 0, 0.9, 22, _CHALK, opacity=0.6)
        for u in range(-28, 29, 14):
            if colour := next(colours):
                props.car(p, u, v, colour, parked=True)
    props.street_lamp(p, 36, 0)


def _ball_court(p):
    _lot(p, _GRASS)
    p.patch(0, 2, 0, 66, 44, "#b0685f", stroke=darker("#b0685f"), stroke_width=1)
    for width, depth in ((56, 34), (56, 25), (30, 25), (30, 0.1)):
        p.patch(0, 2, 0, width, depth, "none", stroke=_CHALK, stroke_width=0.8)
    for u in (-28, -6, 18):
        props.tree(p, u, -31, _LEAVES, 7.5)
    p.face([(0, -17, 0), (0, 21, 0), (0, 21, 5), (0, -17, 5)], INK, opacity=0.4)
    p.wire([(0, -17, 0), (0, -17, 5), (0, 21, 5), (0, 21, 0)], _CHALK, 0.9)
    for u in (-14, 10):
        p.house(u, 32, 0, 13, 3.5, 2.5, "#c9977d")
    props.street_lamp(p, 35, 33)


def _allotments(p):
    _lot(p, _GRASS)
    props.tree(p, -30, -30, "#f5a3c7", 10)
    for wall in p.house(20, -28, 0, 28, 15, 8, "#a9d4d6"):
        wall.windows(1, 1, lambda: LAMP, (4.5, 0), (3.4, 6), margin=0)
    p.gable(20, -28, 8, 16, 29, 6, "#a9d4d6", iso.RIGHT)
    for v, bloom in zip(range(-10, 36, 14), (_LEAVES, "#ee8fbb", "#8fbf62", "#e8bd62")):
        p.patch(0, v, 0, 70, 9, darker(_EARTH, 0.2))
        for u in range(-30, 31, 6):
            p.ball(u, v, 2, 2.7, bloom)


def _builders_yard(p):
    _lot(p, _EARTH)
    _speckle(p, _EARTH, 1)
    for wall in p.house(-16, -27, 0, 32, 15, 13, "#7f93b8"):
        wall.windows(5, 1, lambda: LAMP, (9, 0), (5, 4.5))
    p.cylinder(22, -22, 0, 11, 15, "#c9ab86", top_radius=1)
    for u, z in ((-29, 3), (-23, 3), (-26, 8)):
        p.tube((u, 2, z), (u, 28, z), 3, CONCRETE, cap=DARK_STEEL)
    for z in (0, 2.5, 5):
        p.box(22, 24, z, 24, 11 - z, 2, "#c9924e")
    for u in (-8, 2):
        p.cylinder(u, 33, 0, 2, 7, ORANGE, top_radius=0.4)
    props.street_lamp(p, 35, 0)


def _green(p):
    _lot(p, _GRASS)
    _speckle(p, _GRASS, 2)
    for width, depth in ((80, 9), (9, 80)):
        p.patch(0, 0, 0, width, depth, "#a596ad")
    p.disc(0, 0, 0, 19, "#a596ad")
    for u, v, colour in ((-27, -27, "#f5a3c7"), (26, -26, _LEAVES), (-26, 26, _LEAVES)):
        props.tree(p, u, v, colour, 9)
    p.cylinder(0, 0, 0, 11, 3, CONCRETE)
    p.disc(0, 0, 3, 9, "#4a9cc4")
    p.cylinder(0, 0, 3, 1.5, 7, CONCRETE, top="#9fe0f5", top_radius=4.5)
    p.light(0, 0, 13, "#bfefff", 2, 5)
    for u, v in ((22, 30), (26, 26), (30, 22)):
        p.ball(u, v, 2, 3.2, "#ee8fbb")


_VACANT_LOTS = (_builders_yard, _car_park, _green, _allotments, _ball_court, _builders_yard, _car_park, _green)

# Where nothing grows: the Moon's empty plots are swept dust, pads and yards in the grey of its town.
_DUST = "#8e929e"
_PANEL = "#2a4a8a"


def _dust_lot(p, seed):
    _lot(p, _DUST)
    _speckle(p, _DUST, seed)
    dice = random.Random(seed)
    for _ in range(3):
        u, v, radius = dice.uniform(-24, 24), dice.uniform(-24, 24), dice.uniform(4, 8)
        p.disc(u, v, 0, radius + 1.5, lighter(_DUST, 0.25))
        p.disc(u, v, 0, radius, darker(_DUST, 0.25))


def _landing_pad(p):
    _dust_lot(p, 11)
    p.disc(0, 0, 0, 30, "#6a6e7a", stroke=darker("#6a6e7a"), stroke_width=1)
    p.disc(0, 0, 0, 24, "none", stroke=AMBER, stroke_width=1.4, stroke_dasharray="6 5")
    for width, depth in ((26, 4), (4, 26)):
        p.patch(0, 0, 0, width, depth, _CHALK, opacity=0.8)
    for u, v in ((-30, -30), (30, -30), (-30, 30), (30, 30)):
        p.light(u, v, 1, "#ff5a6a", 1.2, 3.5)


def _solar_field(p):
    _dust_lot(p, 12)
    for u in (-22, 0, 22):
        for v in (-20, 4, 28):
            p.cylinder(u, v, 0, 1, 4, DARK_STEEL)
            p.box(u, v, 4, 16, 10, 1, _PANEL, top="#5a8ad8")
    props.street_lamp(p, 35, -35)


def _supply_yard(p):
    _dust_lot(p, 13)
    for u, v, colour in ((-20, -22, "#e8ecf4"), (6, -22, "#e8b84a"), (-20, 22, "#c0c8d8")):
        props.container(p, u, v, 0, colour, length=22)
    for u, v in ((18, 14), (26, 22), (18, 26)):
        props.crate(p, u, v, 0, 7, "#b8c0d0")
    props.flag(p, 30, -30, 0, 18, "#4ff0ff")


def _dome_footing(p):
    _dust_lot(p, 14)
    p.cylinder(0, 0, 0, 26, 2, CONCRETE, top="#c8ccd6")
    p.disc(0, 0, 2, 20, "none", stroke=CYAN, stroke_width=1.2, stroke_dasharray="5 4")
    for u, v in ((-18, -18), (18, -18), (-18, 18), (18, 18)):
        p.cylinder(u, v, 2, 1.5, 10, STEEL, top_radius=1)
    props.street_lamp(p, -35, 35)


_AIRLESS_LOTS = (_supply_yard, _landing_pad, _solar_field, _dome_footing)


def _cleared_ground(p):
    _lot(p, _EARTH)
    _speckle(p, _EARTH, 3)
    p.patch(0, 0, 0, PLOT - 12, PLOT - 12, "none", stroke=AMBER, stroke_width=1.4, stroke_dasharray="6 5")


def _blueprint(p, building):
    _cleared_ground(p)
    with p.monochrome("#0f4fa8", "#d5f8ff", opacity=0.8), p.moved(0, 0, scale=0.84):
        building.draw(p, 1)


def _hoarding(p, side):
    """One of the two near sides of the fence around a plot."""
    wall = p.walls(0, 0, 0, PLOT, PLOT)[iso.SIDES.index(side)]
    for along in range(2, PLOT - 2, 20):
        wall.panel(along, 3, 18, 6, INK, stroke=INK, stroke_width=1.2)
        wall.hazard(along, 3, 18, 6, wall.tone(lighter(AMBER, 0.1)))
    for along in range(1, PLOT, 20):
        p.strut([wall.place(along, 0), wall.place(along, 11)], ARMOUR, 1.6)


def _fence(p):
    for side in iso.SIDES:
        _hoarding(p, side)


def _fence_glow(p, lit):
    if lit:
        for wall in p.walls(0, 0, 0, PLOT, PLOT):
            for height in range(6, 34, 3):
                wall.panel(0, 0, PLOT, height, AMBER, opacity=0.045)
    for u, v in ((-_HALF + 1, _HALF), (0, _HALF), (_HALF, _HALF), (_HALF, 0), (_HALF, -_HALF + 1)):
        if lit:
            p.light(u, v, 13, AMBER, 2.4)
        else:
            p.ball(u, v, 13, 2.2, "#8a4a52")


def _scaffold(p, side):
    wall = p.walls(0, 0, 0, PLOT - 8, PLOT - 8)[iso.SIDES.index(side)]
    bay, tone = wall.length / 4, wall.tone(ARMOUR)
    wall.panel(0, 0, wall.length, 45, wall.tone("#2fa8a0"), opacity=0.82)
    for level, index in itertools.product(range(3), range(4)):
        low, high = (index, index + 1) if (level + index) % 2 else (index + 1, index)
        p.wire([wall.place(low * bay, level * 15), wall.place(high * bay, level * 15 + 15)], tone, 0.7)
    for up in (15, 30, 45):
        p.strut([wall.place(0, up), wall.place(wall.length, up)], wall.tone("#e0a860"), 2.2)
    for index in range(5):
        p.strut([wall.place(index * bay, 0), wall.place(index * bay, 51)], tone, 1.2)
    _hoarding(p, side)


def _crane(p):
    u, v, top = 30, -30, 92
    p.box(u, v, 0, 13, 13, 4, CONCRETE)
    p.lattice(iso.square(u, v, 4, 7, 7), iso.square(u, v, top, 7, 7), 10, AMBER, 1.8)
    tip, tail = (u - 44, v + 44, top + 2), (u + 11, v - 11, top + 2)
    p.wire([iso.between(tip, tail, 0.15), (u, v, top + 19), tail], ARMOUR, 0.7)
    p.strut([(u, v, top), (u, v, top + 19)], AMBER, 2)
    p.wire([(*iso.between(tip, tail, i / 20)[:2], top + 2 + i % 2 * 5) for i in range(21)], AMBER, 1)
    for rise in (0, 5):
        p.strut([(*end[:2], top + 2 + rise) for end in (tip, tail)], AMBER, 1.4)
    p.box(*tail[:2], top - 5, 7, 7, 8, CONCRETE)
    p.box(u - 2, v + 4, top - 9, 9, 9, 9, ORANGE)
    p.walls(u - 2, v + 4, top - 9, 9, 9)[0].panel(1.5, 3, 6, 4.5, lighter(CYAN))
    p.wire([(-4, 4, top + 2), (-4, 4, top - 22)], ARMOUR, 0.7)
    p.box(-4, 4, top - 27, 26, 4, 4, RED)
    p.light(u, v, top + 20, RED)


def _rising_room(p):
    """The plot and the air over it: what is drawn only here seems to come out of the ground."""
    reach = PLOT + 4
    p.polygon([(-reach, -170), (reach, -170), (reach, 4), (0, _HALF + 7), (-reach, 4)], "#ffffff")


def _broken_wall(p, dice, u, v, side, height):
    p.strut([(u, v, height), (u + 2, v, height + 7)], STEEL, 0.7)
    p.extrude([(-5.5, 0), (-5.5, height), (5.5, height - dice.uniform(-3, 8)), (5.5, 0)], u, v, 0, 4, _SOOT, side)
    if height > 20:
        wall = p.walls(u, v, 0, 11, 4)[0] if side == iso.LEFT else p.walls(u, v, 0, 4, 11)[1]
        wall.panel(3, 8, 5, 7, ORANGE)


def _ruin(p):
    dice = random.Random(4)
    forces.slab(p, "#38334f", DARK_STEEL)
    p.pool(0, 0, 44, ORANGE, 0.75)
    for index, height in enumerate((40, 33, 22, 27, 12)):
        _broken_wall(p, dice, index * 11 - 24, -27, iso.LEFT, height)
    for index, height in enumerate((36, 24, 29, 15, 9)):
        _broken_wall(p, dice, -27, index * 11 - 20, iso.RIGHT, height)
    for u, v in sorted(((dice.uniform(-16, 32), dice.uniform(-16, 32)) for _ in range(20)), key=sum):
        chunk = iso.ring(u, v, 0, dice.uniform(3, 8), 4, dice.random())
        p.loft(chunk, [iso.between(corner, (u, v, 22), 0.3) for corner in chunk], dice.choice((_SOOT, "#6b6485")))
        p.light(u + 5, v + 3, 1, ORANGE, 0.8, 6)


def _sprite(name, paint, *arguments, outlined=True):
    picture = forces.picture() if outlined else iso.Iso()
    paint(picture, *arguments)
    return picture.sprite(name)


def draw():
    sprites = [
        _sprite("Building_Site", _cleared_ground), _sprite("Building_Ruin", _ruin), _sprite("Fence", _fence),
        _sprite("Fence_GlowOn", _fence_glow, True), _sprite("Fence_GlowOff", _fence_glow, False),
        _sprite("Construction_Crane", _crane), _sprite("Construction_Mask", _rising_room, outlined=False)]
    for side in iso.SIDES:
        sprites.append(_sprite(f"Fence_{side.title()}", _hoarding, side))
        sprites.append(_sprite(f"Construction_{side.title()}", _scaffold, side))
    for (building_id, building), lot in zip(BUILDINGS.items(), itertools.cycle(_VACANT_LOTS)):
        sprites.append(_sprite(f"Building_{building_id}_Site", lot, outlined=False))
    for building_id, lot in zip(BUILDINGS, itertools.cycle(_AIRLESS_LOTS)):
        sprites.append(_sprite(f"Building_{building_id}_SiteAirless", lot, outlined=False))
    for building_id, building in BUILDINGS.items():
        sprites.append(_sprite(f"Building_{building_id}_Plan", _blueprint, building))
    yield "Sites.svg", sheet(sprites)
