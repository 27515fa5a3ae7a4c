"""The two buildings at the shore that fire for themselves."""

import math

from _fittings import aerial, crates, floodlight, sandbags
from drawing import iso
from drawing.colour import INK, LAMP, lighter
from drawing.forces import AMBER, ARMOUR, CONCRETE, CYAN, DARK_STEEL, ORANGE, STEEL, VIOLET, slab

_BEAM = "#e58cff"


def _gun_deck(grade):
    return 7 + grade * 6


def _gun_house(grade):
    """Its width and height."""
    return 20 + grade * 6, 12 + grade * 2


def battery(p, grade):
    slab(p, "#7d7299", ORANGE)
    deck, radius = _gun_deck(grade), 24 + grade * 4
    if grade > 1:
        floodlight(p, 35, -35, 26)
    p.shadow(0, 0, radius * 1.6, radius * 1.6, deck + 10)
    p.loft(iso.ring(0, 0, 0, radius + 3, 8), iso.ring(0, 0, deck - 3, radius, 8), CONCRETE)
    for wall in p.walls(0, 0, 0, radius * 1.94, radius * 1.94):
        wall.panel(wall.length / 2 - 8, deck * 0.36, 16, 3.4, INK)
        wall.panel(wall.length / 2 - 7, deck * 0.36 + 0.8, 14, 1.8, LAMP)
    p.prism(iso.ring(0, 0, 0, radius + 1, 8), deck - 3, 3, ORANGE, top=STEEL)
    p.disc(0, 0, deck, radius - 5, DARK_STEEL, stroke=AMBER, stroke_width=2, stroke_dasharray="4 4",
           stroke_linecap="butt")
    width, height = _gun_house(grade)
    p.cylinder(0, 0, deck, width * 0.5, 4, STEEL)
    p.box(0, 2, deck + 4, width, width + 4, height, ARMOUR if grade == 3 else ORANGE, taper=3)
    rear, flank = p.walls(0, 2, deck + 4, width - 2, width + 2)
    rear.hazard(2, 1, width - 6, 3.5)
    flank.panel(3, 2, width - 4, 3, CYAN if grade == 3 else DARK_STEEL)
    p.cylinder(-width * 0.16, width * 0.3, deck + 4 + height, 3.2, 2, STEEL)
    if grade > 1:
        aerial(p, -width * 0.34, width * 0.42, deck + 4 + height, 14)
    if grade == 1:
        sandbags(p, (-14, 35), (14, 35), 6)
        crates(p, 34, 33)
    for u in (-34, -29):
        p.cylinder(u, 36, 0, 2, 7, AMBER)
        p.cylinder(u, 36, 7, 2, 5, STEEL, top_radius=0.2)


def _barrel_line(grade, offset=0):
    breech = _gun_deck(grade) + _gun_house(grade)[1] + 5
    length = 32 + grade * 6
    return (offset, 0, breech), (offset, -length, breech + length * 0.5)


def barrels(p, grade, _phase):
    for index in range(grade):
        breech, muzzle = _barrel_line(grade, (index - (grade - 1) / 2) * 9)
        for start, end, radius, colour in ((0.86, 1, 3.3, DARK_STEEL), (0.3, 0.86, 2.3, STEEL),
                                           (0.3, 0.38, 3.4, CYAN if grade == 3 else AMBER), (0, 0.3, 4, DARK_STEEL)):
            p.tube(iso.between(breech, muzzle, start), iso.between(breech, muzzle, end), radius, colour)


def battery_muzzle(grade):
    return _barrel_line(grade)[1]


def beam_muzzle(grade):
    return 0, 0, 48 + grade * 18


def beam_tower(p, grade):
    slab(p, "#4b4487", VIOLET)
    top = beam_muzzle(grade)[2] - 15
    pylons = [(-29, -29), (29, -29), (-29, 29), (29, 29)]
    for u, v in pylons:
        p.wire([(u, v, 0), (0, 0, 0)], _BEAM, 2)
    p.pool(0, 0, 46, _BEAM, 0.5)
    for u, v in pylons[grade == 1:3]:
        _pylon(p, u, v, grade * 7)
    p.shadow(0, 0, 26, 26, top)
    p.loft(iso.ring(0, 0, 0, 22 + grade * 2, 8), iso.ring(0, 0, 9, 18 + grade * 2, 8), VIOLET, cap=DARK_STEEL)
    p.disc(0, 0, 9, 14 + grade * 2, "none", stroke=_BEAM, stroke_width=1.4)
    side = 18 + grade * 2
    p.box(0, 0, 9, side, side, top - 9, ARMOUR, taper=side / 2 - 4)
    for foot, head in (((0, side / 2, 12), (0, 4.3, top - 3)), ((side / 2, 0, 12), (4.3, 0, top - 3))):
        p.wire([foot, head], VIOLET, 4, stroke_linecap="butt")
        p.wire([foot, head], lighter(_BEAM), 1.3)
    for index in range(grade + 1):
        z, radius = top - 8 - index * 11, 9 + index * 1.8
        p.band(0, 0, z, radius, INK, 5)
        p.band(0, 0, z, radius, AMBER if grade == 3 else VIOLET, 3.6)
        p.band(0, 0, z + 1, radius, "#ffffff", 0.7, opacity=0.6)
    p.cylinder(0, 0, top, 4, 5, VIOLET, top=DARK_STEEL, top_radius=7 + grade)
    for way in (-1, 1):
        claw = ((5, 4), (8 + grade * 1.4, 11), (8 + grade * 1.4, 18 + grade), (5 + grade, 25 + grade * 3))
        p.strut([(way * reach, -way * reach, top + rise) for reach, rise in claw], ARMOUR, 2.6)
    if grade > 1:
        _pylon(p, 29, 29, grade * 4)


def _pylon(p, u, v, height):
    p.box(u, v, 0, 12, 12, height, VIOLET, taper=2.5)
    p.glow(*p.at(u, v, height + 7), 14, _BEAM)
    waist = iso.ring(u, v, height + 6, 3.8, 4)
    for tip in (height, height + 15):
        p.loft(waist, iso.ring(u, v, tip, 0.1, 4), lighter(_BEAM))


def orb(p, grade, phase):
    """The beam tower's charge, `phase` of the way through a pulse."""
    x, y = p.at(*beam_muzzle(grade))
    radius = 6.5 + grade * 1.6
    p.glow(x, y, radius * (3.2 + 0.5 * math.sin(math.tau * phase)), _BEAM, 0.9)
    p.circle(x, y, radius, p.radial((0, "#ffffff"), (0.5, "#fbdcff"), (1, "#c95cff")))
    for index in range(grade):
        p.ellipse(x, y, radius * 1.55, radius * 0.45, "none", stroke=lighter(CYAN, 0.5), stroke_width=1,
                  transform=f"rotate({(phase + index) * 180 / grade - 20:.0f} {x:g} {y:g})")
