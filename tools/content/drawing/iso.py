"""Solids in the 2:1 isometric view.

A place is (u, v, z): u runs down to the right, v down to the left and z up. A square of side s is a diamond 2s wide
and s tall. Solids are placed by the centre of their footprint, and are painted in call order: back to front.
"""

import math
from contextlib import contextmanager

from drawing.canvas import Canvas
from drawing.colour import INK, LAMP, SHADOW, darker, lighter, lit, mix, tones

LEFT, RIGHT = "left", "right"
SIDES = (LEFT, RIGHT)
# How far a ground circle of radius 1 reaches on screen.
_WIDE, _DEEP = math.sqrt(2), math.sqrt(0.5)


def project(u, v, z=0):
    return u - v, (u + v) / 2 - z


def ground(x, y):
    """The (u, v) of the ground at a point of the picture."""
    return y + x / 2, y - x / 2


def square(u, v, z, width, depth):
    """The corners of a level rectangle, `width` along u and `depth` along v: back, right, front, left."""
    return [(u + a * width / 2, v + b * depth / 2, z) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def ring(u, v, z, radius, sides, turn=0.5):
    """The corners of a level regular polygon."""
    angles = (math.tau * (i + turn) / sides for i in range(sides))
    return [(u + radius * math.cos(a), v + radius * math.sin(a), z) for a in angles]


def between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def _unit(vector):
    length = math.hypot(*vector) or 1
    return tuple(part / length for part in vector)


def hoop(centre, axis, radius, sides=24):
    """The corners of a circle around any direction."""
    axis = _unit(axis)
    across = _unit(_cross(axis, (0, 0, 1) if abs(axis[2]) < 0.95 else (1, 0, 0)))
    up = _cross(axis, across)
    return [tuple(c + a * x + b * y for c, x, y in zip(centre, across, up))
            for a, b, _ in ring(0, 0, 0, radius, sides)]


def _centre(points):
    return [sum(axis) / len(points) for axis in zip(*points)]


def _outward(face, inside):
    normal = _unit([sum(axis) for axis in zip(*map(_cross, face, face[1:] + face[:1]))])
    away = sum(n * (a - b) for n, a, b in zip(normal, _centre(face), inside))
    return normal if away >= 0 else tuple(-n for n in normal)


def _hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


class Iso(Canvas):
    """A canvas with solids. Scenery has no `outline`; what the player owns has one, so that it stands out."""

    def __init__(self, outline=0):
        super().__init__()
        self.outline = outline
        self._origin = (0, 0, 0)
        self._scale = 1

    @contextmanager
    def moved(self, u, v, z=0, scale=1):
        """Draws around another origin, and perhaps at another size."""
        before = self._origin, self._scale
        self._origin = tuple(old + step * self._scale for old, step in zip(self._origin, (u, v, z)))
        self._scale *= scale
        yield
        self._origin, self._scale = before

    def at(self, u, v, z=0):
        """The point of the picture where a place appears."""
        return project(*(old + step * self._scale for old, step in zip(self._origin, (u, v, z))))

    def _all(self, places):
        return [self.at(*place) for place in places]

    def _inked(self):
        return {"stroke": INK, "stroke_width": self.outline * 2, "paint_order": "stroke"} if self.outline else {}

    # Flat things

    def face(self, places, fill, **style):
        self.polygon(self._all(places), fill, **style)

    def wire(self, places, colour, width=1, **style):
        self.line(self._all(places), colour, width * self._scale, **style)

    def strut(self, places, colour, width=1.5):
        """A wire with the outline of a solid."""
        if self.outline:
            self.line(self._all(places), INK, width * self._scale + self.outline * 1.5)
        self.wire(places, colour, width)

    def patch(self, u, v, z, width, depth, fill, **style):
        self.face(square(u, v, z, width, depth), fill, **style)

    def disc(self, u, v, z, radius, fill, **style):
        radius *= self._scale
        self.ellipse(*self.at(u, v, z), radius * _WIDE, radius * _DEEP, fill, **style)

    def light(self, u, v, z, colour, radius=1.4, halo=4.5):
        """A small lamp with its halo."""
        x, y = self.at(u, v, z)
        self.glow(x, y, radius * halo * self._scale, colour, 0.8)
        self.circle(x, y, radius * self._scale, lighter(colour, 0.6))

    def pool(self, u, v, radius, colour=LAMP, strength=0.35):
        """Light that falls on the ground."""
        self.glow(*self.at(u, v), radius * _WIDE * self._scale, colour, strength, squash=0.5)

    def shadow(self, u, v, width, depth, height, z=0, opacity=0.3):
        """What a box casts: the low sun stands to the left."""
        reach = min(height * 0.55, 30)
        corners = square(u, v, z, width, depth) + square(u + reach, v - reach * 0.2, z, width, depth)
        self.polygon(_hull(self._all(corners)), SHADOW, opacity=opacity)

    # Solids

    def loft(self, first, second, colour, cap=None):
        """The convex solid between two rings of as many corners. `cap` colours the end at the second ring."""
        if self.outline:
            self.polygon(_hull(self._all(first + second)), INK, stroke=INK, stroke_width=self.outline * 2 + 0.4)
        inside = _centre(first + second)
        walls = [([first[i - 1], first[i], second[i], second[i - 1]], colour) for i in range(len(first))]
        for corners, paint in walls + [(first, colour), (second, cap or colour)]:
            normal = _outward(corners, inside)
            if sum(normal) > 1e-3:
                tone = lit(paint, normal)
                # The hairline keeps the background from showing between two faces.
                self.face(corners, tone, stroke=tone, stroke_width=0.4)

    def box(self, u, v, z, width, depth, height, colour, top=None, taper=0):
        """A box with a bright front edge. `taper` draws its top in on every side."""
        lid = square(u, v, z + height, width - 2 * taper, depth - 2 * taper)
        self.loft(square(u, v, z, width, depth), lid, colour, top)
        if min(width, depth) > 5:
            self.wire(lid[1:], lighter(top or colour, 0.55), 0.7, opacity=0.75)

    def prism(self, outline, z, height, colour, top=None):
        """A convex (u, v) outline, raised."""
        self.loft([(u, v, z) for u, v, *_ in outline], [(u, v, z + height) for u, v, *_ in outline], colour, top)

    def extrude(self, profile, u, v, z, length, colour, side=LEFT, end=None):
        """A convex (across, up) profile drawn out to `length`, showing its end on `side`."""
        def section(along):
            return [(u + a, v + along, z + b) if side == LEFT else (u + along, v + a, z + b) for a, b in profile]

        self.loft(section(-length / 2), section(length / 2), colour, end)

    def gable(self, u, v, z, span, length, height, colour, side=LEFT, end=None):
        self.extrude([(-span / 2, 0), (0, height), (span / 2, 0)], u, v, z, length, colour, side, end)

    def vault(self, u, v, z, span, length, height, colour, side=LEFT, end=None):
        self.extrude(arch(span, height), u, v, z, length, colour, side, end)

    def hip_roof(self, u, v, z, width, depth, height, colour):
        """A roof that slopes on all four sides, with flared eaves."""
        inset = min(width, depth) / 2
        self.box(u, v, z, width, depth, height * 0.3, colour, taper=inset * 0.42)
        waist = square(u, v, z + height * 0.3, width - inset * 0.84, depth - inset * 0.84)
        ridge = square(u, v, z + height, width - 2 * inset + 0.6, depth - 2 * inset + 0.6)
        self.loft(waist, ridge, colour)
        self.wire(square(u, v, z, width, depth)[1:], lighter(colour, 0.4), 0.8)
        self.wire([ridge[0], ridge[2], waist[2], (u + width / 2, v + depth / 2, z)], lighter(colour, 0.4), 0.7)

    def tube(self, start, end, radius, colour, end_radius=None, cap=None):
        """A round bar, or a cone, between any two places."""
        axis = [b - a for a, b in zip(start, end)]
        end_radius = radius if end_radius is None else end_radius
        sides = 24 if max(radius, end_radius) > 7 else 12
        self.loft(hoop(start, axis, radius, sides), hoop(end, axis, end_radius, sides), colour, cap)

    def cylinder(self, u, v, z, radius, height, colour, top=None, top_radius=None):
        top_radius = radius if top_radius is None else top_radius
        lit_top, left, right = tones(colour)
        fill = self.linear((0, left), (0.25, mix(left, lit_top, 0.6)), (0.75, right), (1, right), across=True)
        silhouette = _hull(self._all(ring(u, v, z, radius, 32) + ring(u, v, z + height, top_radius, 32)))
        self.polygon(silhouette, fill, **self._inked())
        self.disc(u, v, z + height, top_radius, tones(top or colour)[0])

    def band(self, u, v, z, radius, colour, width=1.5, **style):
        """A stripe around the visible half of a cylinder."""
        self.wire(ring(u, v, z, radius, 32, turn=-4)[:17], colour, width, stroke_linecap="butt", **style)

    def _rounded(self, colour):
        top, left, right = tones(colour)
        return self.radial((0, lighter(top, 0.35)), (0.45, left), (1, right), cx=0.33, cy=0.25, r=0.75)

    def dome(self, u, v, z, radius, height, colour):
        x, y = self.at(u, v, z)
        rx, rise = radius * _WIDE * self._scale, height * self._scale
        self.cover([(x - rx, y - rise), (x + rx, y + rx / 2)], self.outline)
        self.path(f"M{x - rx:.2f} {y:.2f}A{rx:.2f} {rise:.2f} 0 0 1 {x + rx:.2f} {y:.2f}"
                  f"A{rx:.2f} {rx / 2:.2f} 0 0 1 {x - rx:.2f} {y:.2f}Z", self._rounded(colour), **self._inked())

    def ball(self, u, v, z, radius, colour):
        self.circle(*self.at(u, v, z), radius * self._scale, self._rounded(colour), **self._inked())

    def lattice(self, bottom, top, storeys, colour, width=1.2):
        """A braced frame between two squares."""
        levels = [[between(a, b, i / storeys) for a, b in zip(bottom, top)] for i in range(storeys + 1)]
        for a, b, paint in ((0, 1, darker(colour, 0.5)), (3, 0, darker(colour, 0.5)),
                            (1, 2, darker(colour, 0.25)), (3, 2, colour)):
            for low, high in zip(levels, levels[1:]):
                self.wire([low[a], high[b], high[a], low[b]], paint, width * 0.55)
            for corner in (a, b):
                self.wire([bottom[corner], top[corner]], paint, width)

    # Walls

    def walls(self, u, v, z, width, depth):
        """The left and the right wall of a box, to draw on."""
        return (Wall(self, LEFT, (u - width / 2, v + depth / 2, z), width),
                Wall(self, RIGHT, (u + width / 2, v + depth / 2, z), depth))

    def house(self, u, v, z, width, depth, height, colour, top=None):
        """A box with its shadow. Returns its walls."""
        self.shadow(u, v, width, depth, height, z)
        self.box(u, v, z, width, depth, height, colour, top)
        return self.walls(u, v, z, width, depth)


def arch(span, height, steps=10):
    """The profile of a half ellipse."""
    return [(span / 2 * math.cos(math.pi * i / steps), height * math.sin(math.pi * i / steps))
            for i in range(steps + 1)]


class Wall:
    """One upright face. `along` is measured from its left end on screen and `up` from its foot."""

    def __init__(self, picture, side, corner, length):
        self.picture, self.side, self.length = picture, side, length
        self._corner = corner

    def place(self, along, up, out=0):
        u, v, z = self._corner
        return (u + along, v + out, z + up) if self.side == LEFT else (u + out, v - along, z + up)

    def tone(self, colour):
        return tones(colour)[1 if self.side == LEFT else 2]

    def shape(self, points, fill, **style):
        self.picture.face([self.place(*point) for point in points], fill, **style)

    def panel(self, along, up, width, height, fill, **style):
        corners = [(along, up), (along + width, up), (along + width, up + height), (along, up + height)]
        self.shape(corners, fill, **style)

    def stripe(self, up, height, colour):
        self.panel(0, up, self.length, height, self.tone(colour))

    def windows(self, up, rows, pick, pitch=(7, 9), size=(4, 5), margin=2):
        """A grid of panes, each in the colour that `pick()` gives."""
        columns = max(1, int((self.length - 2 * margin) / pitch[0]))
        first = (self.length - (columns - 1) * pitch[0] - size[0]) / 2
        for row in range(rows):
            for column in range(columns):
                colour = pick()
                self.panel(first + column * pitch[0], up + row * pitch[1], *size,
                           colour if self.side == LEFT else darker(colour, 0.12))

    def doorway(self, along, width, height, colour=LAMP):
        """An open, lit door, whose light spills on the ground."""
        spill = [(along, 0), (along + width, 0), (along + width + 2, 0, 9), (along - 2, 0, 9)]
        self.shape(spill, colour, opacity=0.3)
        self.panel(along, 0, width, height, self.picture.linear((0, darker(colour, 0.35)), (0.6, colour)))

    def hazard(self, along, up, width, height, colour="#ffc23d"):
        """Warning stripes."""
        self.panel(along, up, width, height, colour)
        for step in range(int((width - 1.5) / 5)):
            start = along + 1 + step * 5
            self.shape([(start, up), (start + 2.2, up), (start + 3.7, up + height), (start + 1.5, up + height)], INK)
