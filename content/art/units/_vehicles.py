"""Armour and aircraft. All head up to the right, which is towards -v."""

import math

from drawing import forces, iso
from drawing.colour import INK, SHADOW, darker, lighter
from drawing.forces import AMBER, ARMOUR, BLUE, DARK_STEEL, ORANGE, RED, STEEL, TEAL

_RUBBER = "#383a5e"
_CANOPY = "#6fe3ff"


def _size(grade):
    return 0.88 + grade * 0.08


def _spread(count, gap):
    return [(index - (count - 1) / 2) * gap for index in range(count)]


def _track(p, u, pose):
    p.extrude([(-13, 0), (-17, 3.5), (-15, 6.5), (15, 6.5), (17, 3.5), (13, 0)], u, 0, 0, 5.5, _RUBBER, iso.RIGHT)
    for v in _spread(5, 6):
        p.face(iso.hoop((u + 2.8, v, 3), (1, 0, 0), 2.2), STEEL)
    for rung in range(2):
        z = 0.8 + (rung + pose.phase) * 2.6
        v = 17 - abs(z - 3.5) * 0.9
        p.wire([(u - 2.4, v, z), (u + 2.4, v, z)], STEEL, 0.8)


def tank(p, grade, pose):
    colour, trim = (("#8fbf46", ARMOUR), ("#f0b53d", RED), (ARMOUR, ORANGE))[grade - 1]
    shake = pose.moving * math.sin(math.tau * pose.phase) * 0.4
    with p.moved(0, 0, scale=_size(grade)):
        p.shadow(0, 0, 24, 34, 8, opacity=0.4)
        _track(p, -8.5, pose)
        p.box(0, 0, 2, 12, 29, 4, darker(colour))
        _track(p, 8.5, pose)
        with p.moved(0, pose.recoil * 1.2, shake):
            p.box(0, 0, 6, 22, 31, 4, colour, taper=1.5)
            if grade > 1:
                p.box(11, 0, 4, 1.4, 22, 3.4, trim)
            for v in (10.5, 12.5):
                p.wire([(-4, v, 10), (4, v, 10)], darker(colour, 0.6), 0.9)
            for u in (-8, 8):
                p.light(u, 15.3, 7.6, RED, 0.9, 3)
            _turret(p, grade, pose, colour, trim)


def _turret(p, grade, pose, colour, trim):
    breech, muzzle = (-5, 14), (-24 - grade * 2 + pose.recoil * 5, 23 + grade - pose.recoil * 2)
    for u in _spread(1 + (grade == 3), 5):
        start, end = (u, *breech), (u, *muzzle)
        p.tube(iso.between(start, end, 0.84), end, 2.1, trim if grade > 1 else DARK_STEEL)
        p.tube(start, iso.between(start, end, 0.84), 1.45, STEEL)
        if pose.recoil:
            forces.flash(p, *iso.between(start, end, 1.3), 8)
    p.box(0, 0, 10, 14 + grade, 16 + grade, 6.5, colour, taper=2)
    p.patch(0, -3.5, 16.5, 10 + grade, 2.2, trim)
    p.cylinder(-1, 2, 16.5, 2.7, 1.3, darker(colour, 0.2))
    if grade > 1:
        p.box(8.5, 2, 13, 3.5, 8, 4, DARK_STEEL, top=trim)
    p.strut([(-5, 6, 16), (-5, 7.5, 26)], STEEL, 0.4)


def rocket_truck(p, grade, pose):
    colour = (RED, RED, ARMOUR)[grade - 1]
    rise = 5 if pose.moving else 19
    with p.moved(0, 0, scale=_size(grade)):
        p.shadow(0, 0, 17, 38, 10, opacity=0.4)
        _axles(p, -6.5, pose)
        with p.moved(0, pose.recoil, pose.moving * math.sin(math.tau * pose.phase) * 0.4):
            p.box(0, -13, 3, 15, 11, 11, colour, taper=0.8)
            p.walls(0, -13, 3, 14.2, 11)[1].panel(2, 5.5, 7, 4, _CANOPY)
            p.box(0, 5, 3.5, 15, 27, 3.5, colour, top=DARK_STEEL)
            _axles(p, 7, pose)
            p.walls(0, 5, 3.5, 15, 27)[0].hazard(0, 0.3, 15, 2.9)
            p.box(0, 6, 7, 6, 6, 2 + rise * 0.4, STEEL)
            _launcher(p, grade, pose, (15, 11), (-12 + rise * 0.25, 13 + rise))


def _axles(p, u, pose):
    for v in (-13, 5, 13):
        p.tube((u - 1.3, v, 3.4), (u + 1.3, v, 3.4), 3.4, _RUBBER)
        hub = iso.hoop((u + 1.4, v, 3.4), (1, 0, 0), 1.7, 4)
        p.face(hub, STEEL)
        p.circle(*p.at(*hub[int(pose.phase * 4)]), 0.6, ARMOUR)


def _launcher(p, grade, pose, foot, head):
    places = _spread(grade + 1, 5.2 - grade * 0.2)
    half = places[-1] + 2.5
    bed = [(-half, *foot), (half, *foot), (half * 0.99, *iso.between(foot, head, 0.7)),
           (-half * 0.99, *iso.between(foot, head, 0.7))]
    p.loft([(u, v, z - 3.5) for u, v, z in bed], [(u, v, z - 1.5) for u, v, z in bed], DARK_STEEL)
    for index, u in enumerate(places):
        if pose.recoil and index == 0:
            forces.flash(p, u, *head, 9, ORANGE)
        else:
            forces.rocket(p, (u, *foot), (u, *iso.between(foot, head, 1.1)), 2.2, (RED, AMBER, ORANGE)[grade - 1])


def _wing(p, side, outline, z, colour):
    p.prism([(side * u, v) for u, v in outline], z, 0.9, colour)


def _fin(p, u, v, z, height, colour):
    profile = [(0, 0), (height * 0.75, height), (height * 0.75 + 3, height), (9, 0)]
    p.extrude(profile, u, v, z, 0.8, colour, iso.RIGHT)


def jet(p, grade, pose):
    body, trim = ((ARMOUR, BLUE), ("#4f9bff", ARMOUR), (AMBER, RED))[grade - 1]
    span = 19 + grade * 1.5

    def wings(side):
        if grade > 1:
            forces.rocket(p, (side * 12, 9, -1), (side * 12, -9, -1), 1.4, RED)
        if grade == 3:
            _wing(p, side, [(2, -17), (9, -11), (9, -9), (2, -10)], 1, trim)
        _wing(p, side, [(2, -10), (span, 6), (span, 10), (2, 8)], 0, body)
        p.face([(side * u, v, 0.9) for u, v in ((span - 6, 1.2), (span - 3, 3.6), (span - 3, 9.6), (span - 6, 9.3))],
               trim)
        _wing(p, side, [(2, 11), (10, 17), (10, 20), (2, 18)], 0, body)

    with p.moved(0, 0, 3, scale=_size(grade)):
        wings(-1)
        wings(1)
        p.tube((0, -14, 1.5), (0, -27, 1), 3, trim, 0.3)
        p.tube((0, 18, 1.5), (0, -14, 1.5), 3.4, body, 3)
        p.strut([(0, -12, 4), (0, -5, 4.6)], _CANOPY, 3.8)
        p.wire([(-0.6, -11, 5), (-0.6, -7, 5.4)], "#ffffff", 1)
        for u in _spread(min(grade, 2), 5):
            _fin(p, u, 8, 4, 9, trim)
        for u in _spread(min(grade, 2), 4):
            p.tube((u, 17, 1.5), (u, 20, 1.5), 2.2, DARK_STEEL, cap=ORANGE)
            _exhaust(p, u, 20, 1.5, 9 + 4 * math.sin(math.tau * pose.phase))
        if pose.recoil:
            forces.flash(p, 0, -31, 1, 7)


def _exhaust(p, u, v, z, length):
    p.glow(*p.at(u, v + 3, z), 8, ORANGE, 0.7)
    for share, radius, colour in ((1, 2.2, ORANGE), (0.6, 1.3, "#fff3c4")):
        tip = (u, v + length * share, z)
        p.face([(u - radius / 2, v, z + radius * 0.7), tip, (u + radius / 2, v, z - radius * 0.7)], colour)


def helicopter(p, grade, pose):
    body, trim = ((TEAL, ARMOUR), (TEAL, AMBER), (ARMOUR, ORANGE))[grade - 1]

    def section(v, z, width, height):
        return [(a * width, v, z + b * height) for a, b, _ in iso.ring(0, 0, 0, 1, 8)]

    def side_gear(side):
        p.strut([(side * 6, -13, 1.5), (side * 6, -10, 0), (side * 6, 7, 0)], STEEL, 1)
        for v in (-6, 3):
            p.strut([(side * 6, v, 0), (side * 4, v, 4)], STEEL, 0.8)
        if grade > 1:
            p.box(side * 8.5, -1, 8, 7, 5, 1, body)
            for u in (9, 13)[:grade - 1]:
                p.tube((side * u, 3, 6.5), (side * u, -7, 6.5), 2, trim, cap=INK)

    with p.moved(0, 0, scale=_size(grade)):
        side_gear(-1)
        p.loft(section(-18, 6.5, 2.6, 2.4), section(-12, 8.5, 5.6, 5.4), _CANOPY)
        p.loft(section(-12, 8.5, 5.6, 5.4), section(-7, 9, 6.4, 6.4), _CANOPY)
        p.loft(section(-7, 9, 6.4, 6.4), section(4, 9, 6.4, 6.4), body)
        p.face([(6, -5, 7.5), (6, 1, 7.5), (6, 1, 11), (6, -5, 11)], _CANOPY)
        p.loft(section(4, 9, 6.4, 6.4), section(10, 11, 2.4, 2.6), body)
        p.loft(section(10, 11, 2.4, 2.6), section(27, 12.5, 1.2, 1.3), body)
        p.box(0, 22, 12.5, 11, 3, 0.7, trim)
        _fin(p, 0, 21, 12.5, 8, trim)
        p.face(iso.hoop((1.2, 28, 17), (1, 0, 0), 4.6), "#ffffff", opacity=0.35)
        side_gear(1)
        p.box(0, 0, 14.5, 6, 10, 2.6, trim, taper=0.7)
        if pose.recoil:
            forces.flash(p, 2, -23, 5, 7)
        _rotor(p, 0, -1, 20, 2 + grade, pose.phase)


def _rotor(p, u, v, z, blades, phase):
    radius = 21
    p.strut([(u, v, z - 3), (u, v, z)], STEEL, 1.4)
    p.disc(u, v, z, radius, p.radial((0.2, "#ffffff", 0), (0.92, "#ffffff", 0.16), (1, "#ffffff", 0.34)))
    for tip, trail in zip(iso.ring(u, v, z, radius, blades, phase), iso.ring(u, v, z, radius, blades, phase - 0.25)):
        p.face([(u, v, z), tip, trail], "#ffffff", opacity=0.2)
        p.wire([(u, v, z), tip], INK, 1.5, opacity=0.85)
    p.ball(u, v, z, 1.8, lighter(STEEL))


def aircraft_shadow(p, paint, grade, pose):
    with p.monochrome(SHADOW, SHADOW, opacity=0.35):
        paint(p, grade, pose)
