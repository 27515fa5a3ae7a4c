"""What units and turrets fire. Each points right, with its pivot at its head."""

from drawing.canvas import Canvas, sheet
from drawing.colour import INK, darker, lighter
from drawing.forces import AMBER, ARMOUR, DARK_STEEL, ORANGE, RED


def _trail(p, head, length, half_width, colour):
    for share, paint in ((1, colour), (0.55, lighter(colour, 0.85))):
        p.polygon([(head, -half_width * share), (head, half_width * share), (head - length * share, 0)],
                  p.linear((0, paint, 0.1), (0.7, paint, 1), across=True))


def _rocket(size, colour):
    p, edge = Canvas(), {"stroke": INK, "stroke_width": 1.4, "paint_order": "stroke"}
    with p.scaled(size):
        p.glow(-25, 0, 11, ORANGE)
        _trail(p, -21, 28, 3.4, ORANGE)
        p.polygon([(-13, 0), (-20, -6.5), (-23, -6.5), (-21, 0), (-23, 6.5), (-20, 6.5)], darker(colour, 0.2), **edge)
        p.rect(-22, -2.8, 16, 5.6, p.linear((0.3, ARMOUR), (1, darker(ARMOUR, 0.4))), rx=1, **edge)
        p.polygon([(-7, -2.8), (-3, -2), (1, 0), (-3, 2), (-7, 2.8)], colour, **edge)
        p.rect(-12, -2.8, 2, 5.6, DARK_STEEL)
    return p


def _shot(radius, length, colour):
    p = Canvas()
    p.glow(-radius, 0, radius * 3, colour)
    _trail(p, -radius, length, radius, colour)
    p.ellipse(-radius, 0, radius * 1.4, radius, lighter(colour, 0.9), stroke=colour, stroke_width=radius * 0.35)
    return p


def _streak():
    """White, to be tinted and stretched."""
    p = Canvas()
    for half_width, opacity in ((4.5, 0.25), (2.2, 1)):
        p.polygon([(0, 0), (-5, -half_width), (-100, 0), (-5, half_width)],
                  p.linear((0, "#ffffff", 0), (0.6, "#ffffff", opacity), across=True))
    return p


def _ray(colour):
    p = Canvas()
    p.rect(-100, -18, 100, 36, p.linear((0, colour, 0), (0.3, colour, 0.6), (0.42, "#ffffff", 1), (0.58, "#ffffff", 1),
                                        (0.7, colour, 0.6), (1, colour, 0)))
    return p


def draw():
    pictures = {"Rocket": _rocket(1, RED), "Missile": _rocket(0.7, AMBER), "Shell": _shot(4.5, 44, ORANGE),
                "Streak": _streak(), "Ray": _ray("#d56bff")}
    yield "Projectiles.svg", sheet(picture.sprite(f"Projectile_{name}") for name, picture in pictures.items())
