"""The pen that all monsters are drawn with. A figure stands on (0, 0) and grows towards negative y."""

import math
import re
import zlib
from dataclasses import dataclass, field

INK = "#0d0a22"
DUSK = "#ffd0c0"
TOOTH = "#fff6e6"
# Stands for the sign of x, so that a mirrored part is still lit from the left.
SIDE = "@side@"


def num(value):
    return f"{value:.1f}".removesuffix(".0")


def xy(*points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def polar(center, degrees, distance):
    """0 degrees is straight up, 90 is to the right."""
    angle = math.radians(degrees)
    return center[0] + math.sin(angle) * distance, center[1] - math.cos(angle) * distance


# Outlines: each returns path data.

def polygon(*points):
    return f"M{xy(*points)}Z"


def oval(x, y, rx, ry=None):
    arc = f"a{num(rx)} {num(ry or rx)} 0 1 0"
    return f"M{xy((x - rx, y))}{arc} {num(2 * rx)} 0{arc} {num(-2 * rx)} 0Z"


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C; from x = 0 to x = 0) with its mirror image."""
    steps = [(command, [tuple(map(float, pair)) for pair in re.findall(r"(-?[\d.]+)[ ,]+(-?[\d.]+)", numbers)])
             for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = ""
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back += command + xy(*((-x, y) for x, y in [*reversed(points[:-1]), before[-1]]))
    return f"{half}{back}Z"


def spline(points, steps=8):
    """Points along a smooth curve through `points`, which may have any number of coordinates."""
    padded = [points[0], *points, points[-1]]
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            result.append(tuple(q + t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2
                                for p, q, r, s in zip(a, b, c, d)))
    return [*result, points[-1]]


def tube(*points):
    """A round-ended limb through (x, y, radius) points."""
    spine = spline(points)
    left, right = [], []
    for index, (x, y, radius) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(angle) * radius, -math.cos(angle) * radius
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))

    def cap(radius, to):
        return f"A{num(radius)} {num(radius)} 0 0 1 {xy(to)}"

    return f"M{xy(*left)}{cap(spine[-1][2], right[-1])}L{xy(*reversed(right))}{cap(spine[0][2], left[0])}Z"


def cog(x, y, radius, teeth, depth):
    step = 360 / teeth
    return polygon(*(polar((x, y), (tooth + share) * step, radius - sunk * depth) for tooth in range(teeth)
                     for share, sunk in ((-.3, 1), (-.17, 0), (.17, 0), (.3, 1))))


# Marks: each returns SVG.

def flat(outline, color, opacity=1):
    return f'<path d="{outline}" fill="{color}" opacity="{opacity}"/>'


def line(outline, color=INK, width=2, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{color}" stroke-width="{num(width)}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def both(*marks):
    """The marks and their mirror image."""
    drawn = "".join(marks)
    return drawn.replace(SIDE, "1") + f'<g transform="scale(-1,1)">{drawn.replace(SIDE, "-1")}</g>'


def turned(degrees, center, *marks):
    return f'<g transform="rotate({num(degrees)} {xy(center)})">{"".join(marks)}</g>'


@dataclass
class Part:
    """A piece of a rig that turns about `joint`. A paired part is drawn for the right and comes out as L and R."""

    name: str
    joint: tuple
    content: tuple
    paired: bool = False
    options: dict = field(default_factory=dict)

    def svg(self, side=None):
        if self.paired and side is None:
            return self.svg("L") + self.svg("R")
        inner = "".join(item.svg(side) if isinstance(item, Part) else _on_side(item, side) for item in self.content)
        options = "".join(f' data-{key}="{value}"' for key, value in self.options.items())
        joint = xy((-self.joint[0] if side == "L" else self.joint[0], self.joint[1]))
        return f'<g id="{self.name}{side or ""}" data-joint="{joint}"{options}>{inner}</g>\n'

    def layers(self, z=0, side=None):
        """(z, SVG) for each part in document order, without the additive glows."""
        if self.paired and side is None:
            return self.layers(z, "L") + self.layers(z, "R")
        if "blend" in self.options:
            return []
        z = self.options.get("z", z)
        layers, own = [], [item for item in self.content if not isinstance(item, Part)]
        for item in self.content:
            if isinstance(item, Part):
                layers += item.layers(z, side)
            elif own:
                layers.append((z, _on_side("".join(own), side)))
                own = None
        return layers


def _on_side(marks, side):
    sign = -1 if side == "L" else 1
    return f'<g transform="scale({sign},1)">{marks.replace(SIDE, str(sign))}</g>'


def part(name, joint, *content, **options):
    return Part(name, joint, content, False, options)


def pair(name, joint, *content, **options):
    return Part(name, joint, content, True, options)


class Creature:
    """One species: its paints, its glowing accent and, once `rig` was called, its figure.

    `box` is (left, top, right, bottom) around the figure; `face` is (x, y, radius) of what a portrait shows; `sky`
    is the pair of colours behind it there.
    """

    def __init__(self, name, accent, core, box, face, sky, outline=3):
        self.name, self.accent, self.core = name, accent, core
        self.box, self.face, self.sky, self.outline = box, face, sky, outline
        self.definitions = {}
        self.figure = None
        self.halo_paint = self._define("radialGradient", "", "".join(
            f'<stop offset="{offset}" stop-color="{accent}" stop-opacity="{opacity}"/>'
            for offset, opacity in ((0, .85), (.45, .35), (1, 0))))
        self.lamp_paint = self._define("radialGradient", "", self._stops("#fff", core, accent))
        self.blur = self._define("filter", 'filterUnits="userSpaceOnUse" x="-400" y="-600" width="800" height="800"',
                                 f'<feGaussianBlur stdDeviation="{outline}"/>')

    def _define(self, tag, attributes, content):
        key = f"{self.name}{zlib.crc32((attributes + content).encode()):x}"
        self.definitions[key] = f'<{tag} id="{key}" {attributes}>{content}</{tag}>'
        return f"url(#{key})"

    @staticmethod
    def _stops(*colors):
        return "".join(f'<stop offset="{index / (len(colors) - 1):.2f}" stop-color="{color}"/>'
                       for index, color in enumerate(colors))

    def paint(self, *colors, slant=.25):
        """A gradient from top to bottom."""
        return self._define("linearGradient", f'x2="{slant}" y2="1"', self._stops(*colors))

    def solid(self, outline, paint, *details, depth=6, edge=1):
        """An outlined shape with a rim of dusk light, a shaded underside and `details` kept inside it."""
        clip = self._define("clipPath", "", f'<path d="{outline}"/>')

        def crescent(dx, dy, color, opacity):
            shift = f"scale({SIDE},1) translate({xy((dx, dy))}) scale({SIDE},1)"
            return (f'<path d="M-900 -900H900V900H-900Z{outline}" fill-rule="evenodd" fill="{color}" '
                    f'opacity="{opacity}" transform="{shift}"/>')

        rim = self.outline / 2 + min(depth * .3, 2.6)
        shading = crescent(-depth * .55, -depth, "#140a38", .34) + crescent(rim * .6, rim, DUSK, .5) if depth else ""
        return (flat(outline, paint) + f'<g clip-path="{clip}">{"".join(details)}{shading}</g>'
                + line(outline, INK, self.outline * edge))

    def shard(self, base, degrees, length, width, paint, shoulder=0):
        """A two-faced spike, or a crystal if it keeps its width up to the share `shoulder` of its length."""
        x, y = base
        waist, foot, tip = y - length * shoulder, width * (.7 if shoulder else 1), (x, y - length)
        outline = polygon((x - foot, y), (x - width, waist), tip, (x + width, waist), (x + foot, y), (x, y + width * .6))
        facet = polygon(tip, (x + width, waist), (x + foot, y), (x, y + width * .6))
        glint = flat(polygon(tip, (x - width, waist), (x, waist + width * .5)), "#fff", .45) if shoulder else ""
        return turned(degrees, base, flat(outline, paint), flat(facet, "#1a0a45", .32), glint,
                      line(outline, INK, self.outline * .9))

    def halo(self, x, y, rx, ry=None):
        return flat(oval(x, y, rx, ry), self.halo_paint)

    def vein(self, outline, width=2):
        """A glowing line."""
        return (f'<g filter="{self.blur}">{line(outline, self.accent, width * 3.4)}</g>'
                + line(outline, self.accent, width * 1.7) + line(outline, self.core, width * .8))

    def lamp(self, outline, edge=.7):
        """A glowing shape: an eye, a spot."""
        return (f'<g filter="{self.blur}">{line(outline, self.accent, self.outline * 2.6, .8)}</g>'
                + flat(outline, self.lamp_paint) + (line(outline, INK, self.outline * edge) if edge else ""))

    def maw(self, outline, *teeth):
        """An open mouth, lit from the throat."""
        return self.solid(outline, self.paint("#1c0620", "#3a0b30", self.accent, slant=0), *teeth, depth=0)

    def rig(self, *parts):
        self.figure = part("Root", (0, 0), *parts)
        return self

    def still(self):
        """The figure as one picture, painted in the rig's order."""
        return "".join(marks for _, marks in sorted(self.figure.layers(), key=lambda layer: layer[0]))

    def defs(self):
        return f'<defs>{"".join(self.definitions.values())}</defs>'


def fangs(left, right, y, count, length, sag=0):
    """A row of teeth that hang from `y`, or stand on it if `length` is negative; `sag` bows the row."""
    width = (right - left) / count
    root = math.copysign(10, -length)
    teeth = ""
    for index in range(count):
        x = left + index * width
        across = (index + .5) / count * 2 - 1
        base = y + sag * (1 - across * across)
        tooth = polygon((x, base + root), (x, base), (x + width / 2, base + length * (.75 + .45 * across * across)),
                        (x + width, base), (x + width, base + root))
        teeth += flat(tooth, TOOTH) + line(tooth, INK, 1, .7)
    return teeth


def specks(color, opacity, *spots):
    """Round marks at (x, y, radius) or (x, y, rx, ry)."""
    return flat("".join(oval(*spot) for spot in spots), color, opacity)
