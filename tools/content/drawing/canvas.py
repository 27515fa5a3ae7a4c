"""A flat SVG drawing that knows its own bounds. x runs right and y runs down."""

import math
from contextlib import contextmanager

from drawing.colour import channels


def _text(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def _attributes(attributes):
    return "".join(f' {name.replace("_", "-")}="{_text(value)}"'
                   for name, value in attributes.items() if value is not None)


def _points(points):
    return " ".join(f"{round(x, 2):g},{round(y, 2):g}" for x, y in points)


class Canvas:
    """Shapes are painted in the order they are added. Keyword arguments become SVG attributes."""

    def __init__(self):
        self._elements = []
        self._definitions = {}
        self._bounds = [math.inf, math.inf, -math.inf, -math.inf]

    def cover(self, points, margin=0):
        """Grows the bounds to hold these points; only `path` needs its caller to do so."""
        xs, ys = zip(*points)
        left, top, right, bottom = self._bounds
        self._bounds = [min(left, min(xs) - margin), min(top, min(ys) - margin),
                        max(right, max(xs) + margin), max(bottom, max(ys) + margin)]

    def _add(self, tag, points, **attributes):
        margin = attributes.get("stroke_width", 0) / 2
        self.cover(points, margin)
        heights = [y for _, y in points]
        attributes |= {"points": _points(points)} if tag.startswith("poly") else {}
        self._write(f"<{tag}{_attributes(attributes)}/>", min(heights) - margin, max(heights) + margin)

    def _write(self, text, top=-math.inf, bottom=math.inf):
        self._elements.append((text, top, bottom))

    def polygon(self, points, fill, **style):
        self._add("polygon", points, fill=fill, **style)

    def line(self, points, colour, width=1, **style):
        self._add("polyline", points, fill="none", stroke=colour, stroke_width=width, **style)

    def rect(self, x, y, width, height, fill, **style):
        self._add("rect", [(x, y), (x + width, y + height)], x=x, y=y, width=width, height=height, fill=fill, **style)

    def ellipse(self, x, y, rx, ry, fill, **style):
        self._add("ellipse", [(x - rx, y - ry), (x + rx, y + ry)], cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)

    def circle(self, x, y, radius, fill, **style):
        self.ellipse(x, y, radius, radius, fill, **style)

    def path(self, data, fill, **style):
        self._write(f'<path d="{data}" fill="{fill}"{_attributes(style)}/>')

    def glow(self, x, y, radius, colour, strength=0.7, squash=1.0):
        """A soft round light."""
        fill = self.radial((0, colour, 1), (0.35, colour, 0.45), (0.7, colour, 0.12), (1, colour, 0))
        self.ellipse(x, y, radius, radius * squash, fill, opacity=strength)

    def _define(self, tag, attributes, content):
        key = (tag, _attributes(attributes), content)
        return f"url(#{self._definitions.setdefault(key, f'@{len(self._definitions)}')})"

    def _gradient(self, tag, stops, attributes):
        content = "".join(f'<stop offset="{_text(offset)}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                          for offset, colour, opacity in ((*stop, 1)[:3] for stop in stops))
        return self._define(tag, attributes, content)

    def linear(self, *stops, across=False):
        """A fill from (offset, colour[, opacity]) stops, running down the shape or across it."""
        return self._gradient("linearGradient", stops, {"x2": int(across), "y2": int(not across)})

    def radial(self, *stops, **geometry):
        return self._gradient("radialGradient", stops, geometry)

    @contextmanager
    def group(self, **style):
        self._write(f"<g{_attributes(style)}>")
        yield
        self._write("</g>")

    @contextmanager
    def scaled(self, factor):
        """A group that is enlarged about (0, 0)."""
        before, self._bounds = self._bounds, [0, 0, 0, 0]
        with self.group(transform=f"scale({factor})"):
            yield
        (left, top, right, bottom), self._bounds = (edge * factor for edge in self._bounds), before
        self.cover([(left, top), (right, bottom)])

    def clipped(self, points):
        """A group that shows only inside the polygon."""
        return self.group(clip_path=self._define("clipPath", {}, f'<polygon points="{_points(points)}"/>'))

    def monochrome(self, dark, light, **style):
        """A group whose shades all run from `dark` to `light`."""
        rows = [[*(weight * (high - low) / 255 for weight in (0.35, 0.55, 0.15)), 0, low / 255]
                for low, high in zip(channels(dark), channels(light))] + [[0, 0, 0, 1, 0]]
        matrix = f'<feColorMatrix values="{" ".join(_text(value) for row in rows for value in row)}"/>'
        return self.group(filter=self._define("filter", {"color_interpolation_filters": "sRGB"}, matrix), **style)

    def _svg(self, name, view, density=None, shift=None, rows=(-math.inf, math.inf)):
        definitions = "".join(f'<{tag} id="{key}"{attributes}>{content}</{tag}>'
                              for (tag, attributes, content), key in self._definitions.items())
        root = {"id": name, "viewBox": " ".join(map(_text, view)), "data_density": density}
        style = {"stroke_linejoin": "round", "stroke_linecap": "round", "transform": shift}
        shown = (text for text, top, bottom in self._elements if bottom >= rows[0] and top <= rows[1])
        body = "\n".join([f"<defs>{definitions}</defs><g{_attributes(style)}>", *shown, "</g>"])
        # Ids are global in a sheet, so each sprite's definitions carry its name.
        return f"<svg{_attributes(root)}>{body.replace('@', name + '-')}</svg>"

    def sprite(self, name, density=None):
        """A sprite just large enough for the drawing, with its pivot at (0, 0)."""
        left, top = (math.floor(min(edge, 0)) - 1 for edge in self._bounds[:2])
        right, bottom = (math.ceil(max(edge, 0)) + 1 for edge in self._bounds[2:])
        return self._svg(name, (left, top, right - left, bottom - top), density)

    def cut(self, name, x, y, width, height, density=None):
        """A sprite of one rectangle of the drawing, with its pivot in the middle."""
        return self._svg(name, (0, 0, width, height), density, f"translate({_text(-x)} {_text(-y)})", (y, y + height))

    def icon(self, name, size):
        """The whole drawing scaled into a square, with its pivot in the middle."""
        left, top, right, bottom = self._bounds
        scale = (size - 4) / max(right - left, bottom - top)
        shift = (f"translate({size / 2} {size / 2}) scale({scale:.3f}) "
                 f"translate({-(left + right) / 2:.2f} {-(top + bottom) / 2:.2f})")
        return self._svg(name, (0, 0, size, size), shift=shift)


def sheet(sprites):
    """The text of an SVG file that holds these sprites."""
    return '<svg xmlns="http://www.w3.org/2000/svg">\n' + "\n".join(sprites) + "\n</svg>\n"
