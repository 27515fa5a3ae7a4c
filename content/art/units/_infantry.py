"""Soldiers on foot, seen from behind as they face up to the right."""

import math
from dataclasses import dataclass

from drawing import forces, iso
from drawing.colour import INK, SHADOW, darker, lighter
from drawing.forces import AMBER, ARMOUR, BLUE, CYAN, DARK_STEEL, ORANGE, RED, STEEL

_SKIN = "#f5c39c"
_EDGE = {"stroke": INK, "stroke_width": 1.7, "paint_order": "stroke"}


@dataclass(frozen=True)
class Kit:
    suit: str
    helmet: str
    pack: str
    accent: str
    weapon_length: float
    weapon_width: float
    size: float


_TROOPERS = (Kit(BLUE, ARMOUR, "#27408f", CYAN, 15, 2.2, 0.94), Kit(BLUE, CYAN, ARMOUR, ARMOUR, 17, 2.8, 0.98),
             Kit(ARMOUR, AMBER, BLUE, CYAN, 18, 3.6, 1.03))
_RANGERS = (Kit("#4f9e3f", "#8fdc55", "#c9a566", ORANGE, 21, 4, 0.96),
            Kit("#3d8a4a", RED, "#e0c188", AMBER, 23, 4.8, 1),
            Kit("#2f6e55", "#b6f04f", DARK_STEEL, "#d6ff6b", 24, 5.4, 1.06))


def _limb(p, points, colour, width):
    p.line(points, INK, width + 1.7)
    p.line(points, colour, width)


def _shaded(p, colour):
    return p.linear((0, lighter(colour, 0.3)), (0.5, colour), (1, darker(colour, 0.4)), across=True)


def _legs(p, kit, pose, bob):
    swing = math.cos(math.tau * pose.phase) if pose.moving else 0
    lift = math.sin(math.tau * pose.phase) if pose.moving else 0
    for side, shade in ((-1, 0.5), (1, 0.3)):
        stance = 2.2 if pose.moving else 3.6
        foot = (side * (stance + swing * 2.8), -1 + side * (0.4 - swing * 1.6) - max(0, side * lift) * 3)
        _limb(p, [(side * 2, -9 + bob), foot], darker(kit.suit, shade), 3.2)
        p.ellipse(foot[0] + 0.6, foot[1], 2.5, 1.7, INK)


def _weapon(p, kit, pose, shoulder_fired):
    angle = math.radians(84 if pose.cheering else 28 if pose.moving else 50)
    x, y = (7.5, -23) if pose.cheering else (5.5, -18) if shoulder_fired else (4, -13.5)
    back = (0.36 if shoulder_fired else 0.1) + pose.recoil * 0.1

    def along(share):
        reach = (share - back) * kit.weapon_length
        return x + math.cos(angle) * reach, y - math.sin(angle) * reach

    for start, end, girth, colour in ((0, 1, 0.6, lighter(STEEL)), (0.05, 0.66, 1, STEEL), (0.86, 1, 1, kit.accent)):
        p.line([along(start - 0.04), along(end + 0.04)], INK, kit.weapon_width * girth + 1.6, stroke_linecap="butt")
        p.line([along(start), along(end)], colour, kit.weapon_width * girth, stroke_linecap="butt")
    _limb(p, [(3.5, -15.5), along(back + 0.16)], darker(kit.suit, 0.15), 2.6)
    if pose.recoil:
        forces.flash(p, *iso.ground(*along(1.25)), 0, 3.5 + kit.weapon_width * 0.6)


def _torso(p, kit, grade, pose):
    _limb(p, [(-4.5, -15.5), (-8, -22) if pose.cheering else (-5.8, -11.5)], kit.suit, 2.6)
    p.rect(-4.8, -18, 9.6, 10.5, _shaded(p, kit.suit), rx=3, **_EDGE)
    if grade > 1:
        for x in (-5, 4.6):
            p.ellipse(x, -16.6, 1.8 + grade * 0.35, 2.2, _shaded(p, kit.helmet), **_EDGE)
    p.rect(-5, -16, 6.8, 7, _shaded(p, kit.pack), rx=1.6, **_EDGE)
    p.rect(-3.6, -13.8, 4, 1.6, kit.accent)
    if grade == 3:
        p.glow(-1.6, -13, 6, kit.accent, 0.7)
        _limb(p, [(-5.5, -16), (-7.5, -29)], STEEL, 0.5)


def _head(p, kit, grade):
    p.circle(1.2, -21, 4.6, _SKIN, **_EDGE)
    p.cover([(-7, -30), (8, -17)])
    p.path("M-5.6 -20.5A5.9 6.6 0 1 1 6.3 -23L2.6 -22L1.4 -18.4Q-3 -17.6 -5.6 -20.5Z", _shaded(p, kit.helmet), **_EDGE)
    p.ellipse(-1.8, -25.8, 2, 1.2, "#ffffff", opacity=0.7)
    if grade > 1:
        p.line([(3.4, -21.6), (6, -22.3)], CYAN if grade == 3 else INK, 1.8)


def _soldier(p, kit, grade, pose, shoulder_fired):
    bob = -abs(math.sin(math.tau * pose.phase)) * 1.3 if pose.moving else 0
    p.ellipse(1.5, 0.5, 8.5 * kit.size, 3.6, SHADOW, opacity=0.4)
    with p.scaled(kit.size):
        _legs(p, kit, pose, bob)
        with p.group(transform=f"translate({-pose.recoil:g} {bob + pose.recoil * 0.5:.2f})"):
            _weapon(p, kit, pose, shoulder_fired)
            _torso(p, kit, grade, pose)
            _head(p, kit, grade)


def trooper(p, grade, pose):
    _soldier(p, _TROOPERS[grade - 1], grade, pose, shoulder_fired=False)


def ranger(p, grade, pose):
    _soldier(p, _RANGERS[grade - 1], grade, pose, shoulder_fired=True)
