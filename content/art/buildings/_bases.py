"""The buildings that send out units. Each function draws one at a grade, back to front."""

import math

from _fittings import aerial, crates, floodlight, fuel_tank, glazing, lookout, sandbags, vent, windows
from drawing import iso, props
from drawing.colour import INK, LAMP, darker, lighter
from drawing.forces import (AMBER, ARMOUR, BLUE, CONCRETE, CYAN, DARK_STEEL, GREEN, ORANGE, RED, STEEL, TARMAC, TEAL,
                            rocket, slab)

# The command post's storeys at each grade, as (side, height).
_TIERS = {1: ((46, 20), (26, 13)), 2: ((56, 20), (38, 16), (22, 12)), 3: ((62, 22), (46, 18), (30, 17), (18, 7))}


def command_post(p, grade):
    slab(p, "#7c86b8", CYAN)
    p.patch(-4, 30, 0, 18, 18, lighter(CONCRETE))
    if grade > 1:
        aerial(p, 34, -34, 0, 30 + grade * 10)
    z = 0
    for index, (side, height) in enumerate(_TIERS[grade]):
        walls = p.house(-4, -4, z, side, side, height - 3, ARMOUR)
        if index:
            glazing(walls, 2.5, min(height - 7, 7))
        else:
            windows(walls, 8)
            for wall in walls:
                wall.stripe(0, 4, BLUE)
        trim = AMBER if grade == 3 and index > 1 else BLUE
        p.box(-4, -4, z + height - 3, side + 3, side + 3, 3, trim, top="#2f9df6")
        z += height
    side, roof = _TIERS[grade][0]
    _porch(p, side / 2 - 1)
    if grade == 1:
        sandbags(p, (33, 6), (33, 32), 6)
        crates(p, 32, -18)
    else:
        for u, v in ((side / 2 - 7, -side / 2), (-side / 2, side / 2 - 7)):
            p.cylinder(u, v, roof, 4, 2, STEEL)
            p.ball(u, v, roof + 6, 3 + grade * 1.2, ARMOUR)
        for v in (-14, 2, 18):
            p.box(34.5, v, 0, 5, 10, 3.5, CONCRETE, top=GREEN)
        props.flag(p, 33, 33, 0, 30, AMBER if grade == 3 else CYAN)
    props.flag(p, -35, 35, 0, 32, CYAN)


def _porch(p, v):
    left, _ = p.house(-4, v, 0, 20, 7, 13, BLUE)
    left.doorway(4, 12, 10)
    left.panel(9.6, 0, 0.8, 10, INK)
    left.shape([(4, 13), (10, 10.5), (16, 13), (16, 23), (4, 23)], AMBER, stroke=INK, stroke_width=0.9)
    for up in (14, 17.5):
        p.wire([left.place(6.5, up), left.place(10, up + 3), left.place(13.5, up)], INK, 1.3)


def radar(p, grade, phase):
    """The command post's dish, `phase` of the way through a turn."""
    z, radius = sum(height for _, height in _TIERS[grade]), 8 + grade * 1.7
    p.cylinder(-4, -4, z, 4, 8, STEEL, top_radius=2)
    angle = math.tau * (phase + 0.3)

    def ahead(distance):
        return -4 + math.cos(angle) * distance, -4 + math.sin(angle) * distance, z + 13 + distance * 0.55

    def feed():
        p.strut([ahead(2), ahead(radius)], STEEL, 1)
        p.light(*ahead(radius), RED, 1.6)

    facing = math.cos(angle) + math.sin(angle) + 0.55 > 0
    if not facing:
        feed()
    p.tube(ahead(-2.5), ahead(2), 3, ARMOUR, radius)
    if facing:
        axis = (math.cos(angle), math.sin(angle), 0.55)
        for share, depth, colour in ((1, 2, "#ffffff"), (0.84, 2, "#b9d4f5"), (0.55, 1, "#8fb2e8"), (0.2, 0.5, BLUE)):
            p.face(iso.hoop(ahead(depth), axis, radius * share), colour)
        feed()


def barracks(p, grade):
    slab(p, "#a08d5f", GREEN)
    p.patch(4, 27, 0, 62, 16, "#d2bd8a")
    if grade == 1:
        _hut(p, -16, -8, 30, 48)
        p.shadow(19, -14, 22, 28, 12)
        p.gable(19, -14, 0, 23, 28, 17, "#8fce55", end="#c9d977")
        p.face([(14, 0, 0), (19, 0, 12), (24, 0, 0)], LAMP)
    elif grade == 2:
        lookout(p, -30, -31, 34, GREEN)
        _hut(p, -17, 0, 27, 40)
        _hut(p, 17, -8, 29, 54)
    else:
        _dormitory(p)
        _hut(p, -22, 10, 25, 28)
        _hut(p, 7, 10, 25, 28)
        lookout(p, 30, -4, 44, GREEN)
    sandbags(p, (-34, 35), (-12, 35), 5)
    if grade < 3:
        crates(p, 31, 16 if grade == 1 else 31)
    else:
        sandbags(p, (34, 12), (34, 34), 5)
    props.flag(p, 12, 34, 0, 24 + grade * 4, AMBER if grade == 3 else GREEN)


def _hut(p, u, v, span, length):
    height = span * 0.66
    p.shadow(u, v, span, length, height)
    p.vault(u, v, 0, span, length, height, GREEN, end="#f3e7c0")
    for rib in range(1, int(length / 7)):
        p.wire([(u + a, v + length / 2 - rib * 7, b) for a, b in iso.arch(span, height)[:8]], darker(GREEN, 0.5), 0.6)
    front, _ = p.walls(u, v, 0, span, length)
    front.doorway(span / 2 - 3.5, 7, 10)
    for along in (span / 2 - 9.5, span / 2 + 6):
        front.panel(along, 4.5, 3.5, 4, props.GLASS)
    p.light(*front.place(span / 2, 13), LAMP, 1.1)


def _dormitory(p):
    walls = p.house(-2, -22, 0, 70, 28, 34, "#f3e7c0")
    windows(walls, 7, 3)
    p.gable(-2, -22, 34, 32, 73, 13, GREEN, iso.RIGHT, end="#f3e7c0")
    left, _ = p.house(-4, -12, 30, 16, 12, 19, "#f3e7c0")
    for up in (5, 10):
        left.shape([(3, up), (8, up + 3.5), (13, up), (13, up + 3), (8, up + 6.5), (3, up + 3)], ORANGE)
    p.box(-4, -12, 49, 20, 16, 7, AMBER, taper=7.5)


def tank_depot(p, grade):
    slab(p, "#6b6c94", AMBER)
    bays = grade
    width, height, depth = (36, 54, 72)[grade - 1], 18 + grade * 4, 42
    u, v = -37 + width / 2 + (3 - grade) * 3, -14
    for index in range(grade):
        _chimney(p, u - width / 2 + 8 + index * 15, -33, height + 26 + grade * 3 - index * 4)
    left, right = p.house(u, v + 3, 0, width, depth - 6, height, AMBER)
    tooth = width / (bays + 1)
    for index in range(bays + 1):
        middle = u - width / 2 + tooth * (index + 0.5)
        p.extrude([(-tooth / 2, 0), (tooth / 2, 10), (tooth / 2, 0)], middle, v + 3, height, depth - 6, "#5a6bb0",
                  end=AMBER)
        glazing(p.walls(middle, v + 3, height, tooth, depth - 6)[1:], 3.5, 5.5)
    windows([right], height - 10)
    right.stripe(0, 5, DARK_STEEL)
    for index in range(bays):
        _garage_door(p, left, width / bays * (index + 0.5), min(width / bays - 6, 24))
    if grade == 1:
        crates(p, 24, -16)
    if grade < 3:
        for drum_v in (-4, 2, 8)[:grade + 1]:
            props.drum(p, 32, drum_v, RED)
    if grade > 1:
        _turret_on_pallet(p, 27, 28)
    floodlight(p, -36, 36)


def _chimney(p, u, v, height):
    p.cylinder(u, v, 0, 4.2, height, ARMOUR, top=INK, top_radius=3.2)
    for z in (height - 4, height - 13):
        p.band(u, v, z, 3.4, RED, 4)


def _garage_door(p, wall, middle, width):
    start = middle - width / 2
    wall.panel(start - 1, 0, width + 2, 16, INK)
    wall.doorway(start, width, 15, "#ffb35c")
    for up in (9, 11, 13):
        wall.panel(start, up, width, 1.6, STEEL)
    wall.hazard(start - 1, 16.5, width + 2, 3, ARMOUR)
    for track in (-5, 5):
        p.wire([wall.place(middle + track, 0, 2), wall.place(middle + track, 0, 29)], INK, 2.6, opacity=0.35,
               stroke_dasharray="1.5 1.5", stroke_linecap="butt")


def _turret_on_pallet(p, u, v):
    p.house(u, v, 0, 17, 17, 2, "#c9924e")
    p.box(u, v, 2, 13, 14, 7, "#8fb046", taper=2)
    p.cylinder(u + 1, v - 1, 9, 2.6, 1.5, DARK_STEEL)
    p.tube((u, v + 5, 6), (u, v + 18, 8), 1.5, STEEL, cap=INK)


def airfield(p, grade):
    slab(p, "#4f9a6e", BLUE)
    _runway(p)
    height = 14 + grade * 11
    _control_tower(p, -22, -27, height, grade)
    span, rise = 30 + grade * 4, 15 + grade * 3.5
    v = 36 - span / 2
    p.patch(2, v, 0, 14, span - 8, TARMAC)
    p.shadow(-20, v, 32, span, rise)
    p.vault(-20, v, 0, span, 32, rise, BLUE, iso.RIGHT, end=ARMOUR)
    for u in (-30, -10) if grade > 1 else (-20,):
        p.wire([(u, v + a, b) for a, b in iso.arch(span, rise)[:8]], AMBER if grade == 3 else ARMOUR, 2.6,
               stroke_linecap="butt")
    p.face([(-4, v + a, b) for a, b in iso.arch(span - 8, rise - 4.5)], p.linear((0, "#b5673f"), (0.7, LAMP)))
    p.pool(3, v, 18, strength=0.5)
    p.strut([(37, 30, 0), (37, 30, 19)], ARMOUR, 0.9)
    p.tube((37, 30, 18), (42, 23, 16), 2.2, ORANGE, 1.1)


def _runway(p):
    p.patch(21, 0, 0, 29, 78, TARMAC)
    for v in range(-20, 24, 11):
        p.patch(21, v, 0, 1.6, 6, ARMOUR)
    for u in range(11, 33, 4):
        for v in (-33, 33):
            p.patch(u, v, 0, 2, 8, ARMOUR)
    for v in range(-36, 37, 12):
        for u in (6.5, 35.5):
            p.light(u, v, 0.5, CYAN, 0.9, 4)


def _control_tower(p, u, v, height, grade):
    windows(p.house(u + 3, v, 0, 28, 20, 4 + grade * 5, ARMOUR, top=BLUE), grade * 5 - 3)
    z = 4 + grade * 5
    p.cylinder(u, v, z, 6, height - z + 4, ARMOUR, top_radius=4.6)
    if grade > 1:
        p.band(u, v, height - 5, 5, RED, 3.5)
    cab = 8 + grade * 1.3
    p.loft(iso.ring(u, v, height + 1, 5, 8), iso.ring(u, v, height + 5, cab, 8), ARMOUR)
    p.loft(iso.ring(u, v, height + 5, cab - 1, 8), iso.ring(u, v, height + 13, cab + 1, 8), "#7be9ff")
    p.loft(iso.ring(u, v, height + 13, cab + 2, 8), iso.ring(u, v, height + 16, cab - 1, 8), BLUE)
    if grade == 3:
        p.ball(u, v, height + 21, 7, ARMOUR)
    aerial(p, u, v, height + (27 if grade == 3 else 16), 10)


def rocket_yard(p, grade):
    slab(p, "#7d7299", RED)
    height = 40 + grade * 15
    p.shadow(-8, -8, 30, 14, height)
    p.prism(iso.ring(-4, -8, 0, 25, 8), 0, 4, CONCRETE)
    p.disc(-4, -8, 4, 18, DARK_STEEL, stroke=AMBER, stroke_width=2.2, stroke_dasharray="4 4", stroke_linecap="butt")
    gantry = (-21, 4)
    p.lattice(iso.square(*gantry, 4, 11, 11), iso.square(*gantry, height - 6, 10, 10), grade * 2 + 3, RED, 2.2)
    p.box(*gantry, height - 6, 13, 13, 3, RED)
    aerial(p, *gantry, height - 3, 9)
    for share in (0.45, 0.7):
        p.strut([(-16, 0, height * share), (-4, -8, height * share)], AMBER, 1.8)
    radius = 4.4 + grade * 0.9
    boosters = [(-4 - side * radius * 1.15, -8 + side * radius * 1.15) for side in (-1, 1)] if grade > 1 else []
    for u, v in boosters:
        rocket(p, (u, v, 5), (u, v, height * 0.55), radius * 0.55, AMBER if grade == 3 else RED)
    rocket(p, (-4, -8, 5), (-4, -8, height + 8), radius, RED)
    for a, b in ((1, 0), (0, 1)):
        fin = [(-4 + a * reach, -8 + b * reach, z) for reach, z in ((radius, 24), (radius + 7, 11), (radius + 7, 3),
                                                                    (radius, 9))]
        p.face(fin, darker(RED, 0.35 * a), stroke=INK, stroke_width=0.8)
    fuel_tank(p, 30, -28, 6.5, 6 + grade * 5, RED)
    if grade == 3:
        fuel_tank(p, 31, -11, 6, 14, RED)
    glazing(p.house(-20, 29, 0, 28, 15, 12, ARMOUR, top=RED), 4.5, 5, LAMP)
    if grade > 1:
        vent(p, -26, 29, 12)
    p.box(22, 22, 0, 24, 14, 2.5, DARK_STEEL)
    for index in range(grade):
        u = 22 + (index - (grade - 1) / 2) * 7.5
        rocket(p, (u, 35, 5.5), (u, 5, 5.5), 2.8, RED)


def helipad(p, grade):
    slab(p, "#62709c", TEAL)
    deck, radius = (5, 19, 34)[grade - 1], 29 + grade * 2
    if grade == 1:
        glazing(p.house(-26, -26, 0, 22, 22, 22, ARMOUR, top=TEAL), 13, 6)
        aerial(p, -26, -26, 22, 16)
    else:
        _deck_house(p, grade, deck)
    p.shadow(2, 2, radius * 1.5, radius * 1.5, deck)
    if grade > 1:
        walls = p.house(2, 2, 0, 50, 50, deck - 3, ARMOUR)
        walls[0].doorway(12, 26, 9)
        windows(walls[1:], 3)
        if grade == 3:
            glazing(walls, 14, 6)
    _landing_deck(p, deck, radius, AMBER if grade == 3 else ARMOUR)
    for v in (-33, -27):
        props.drum(p, 35, v, ORANGE)
    p.strut([(-34, 34, 0), (-34, 34, deck + 18)], ARMOUR, 0.9)
    p.tube((-34, 34, deck + 17), (-29, 27, deck + 15), 2.2, ORANGE, 1.1)


def _deck_house(p, grade, deck):
    walls = p.house(-27, -27, 0, 20, 20, deck + 19, ARMOUR)
    glazing(walls, deck + 10, 7)
    p.box(-27, -27, deck + 19, 23, 23, 3, TEAL)
    if grade == 3:
        p.ball(-27, -27, deck + 26, 6, ARMOUR)
    else:
        aerial(p, -27, -27, deck + 22, 14)


def _landing_deck(p, z, radius, paint):
    p.loft(iso.ring(2, 2, z - 5, radius - 2, 8), iso.ring(2, 2, z, radius + 2, 8), TEAL)
    p.face(iso.ring(2, 2, z, radius - 2, 8), "#17607a")
    p.disc(2, 2, z, radius * 0.68, "none", stroke=AMBER, stroke_width=2.4)
    for u, width, depth in ((-5, 4, 22), (9, 4, 22), (2, 12, 4)):
        p.patch(u, 2, z, width, depth, paint)
    for corner in iso.ring(2, 2, z + 1, radius, 8):
        p.light(*corner, "#8dffd9", 1.3)
