"""Reads the attributes that all forms of SVG source share, and draws SVG into pixels."""

import io
import math
import re

import rsvg
import xml_tree
from atlas import LARGEST_SPRITE
from cache import code_digest
from model import ContentError

DEFAULT_DENSITY = 1.5
NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}


def numbers(source, element, attribute, count):
    try:
        values = [float(word) for word in re.split(r"[\s,]+", element.get(attribute, "").strip())]
    except ValueError:
        values = []
    if len(values) != count or not all(map(math.isfinite, values)):
        raise ContentError(source.path, element.line, f"<{element.tag}> needs {attribute} with {count} number(s)")
    return values


class View:
    """The rectangle of a drawing that becomes pixels. A drawing too large for a page is drawn less densely."""

    def __init__(self, source, element):
        self.x, self.y, self.width, self.height = numbers(source, element, "viewBox", 4)
        wanted = numbers(source, element, "data-density", 1)[0] if "data-density" in element.attrib else DEFAULT_DENSITY
        if min(self.width, self.height, wanted) <= 0:
            raise ContentError(source.path, element.line, "the size and the density must be above zero")
        self.density = min(wanted, LARGEST_SPRITE / max(self.width, self.height))
        self.size = max(1, round(self.width * self.density)), max(1, round(self.height * self.density))

    def to_pixels(self, x, y):
        return (x - self.x) * self.size[0] / self.width, (y - self.y) * self.size[1] / self.height


def rasterize(source, line, root, view, cache, trim=False):
    """Draws `root`. Returns the PNG's blob, its box in the view (none if trimmed to nothing), and if it is opaque."""
    frame = {"width": str(view.size[0]), "height": str(view.size[1]), "preserveAspectRatio": "none"}
    document = xml_tree.to_bytes(xml_tree.element("svg", NAMESPACES | root.attrib | frame, root))

    def draw():
        try:
            image = rsvg.draw(document, *view.size)
        except rsvg.DrawingError as fault:
            raise ContentError(source.path, line, fault) from None
        box = _painted_box(image) if trim else (0, 0, *view.size)
        png = io.BytesIO()
        image.crop(box).save(png, "PNG", compress_level=1)
        return cache.put_blob(png.getvalue()), box, image.getextrema()[3][0] == 255

    return cache.memo((code_digest("svg", "rsvg"), document, trim), draw)


def _painted_box(image):
    box = image.getchannel("A").getbbox()
    if not box or max(box[2] - box[0], box[3] - box[1]) + 2 > LARGEST_SPRITE:
        return box
    # One clear pixel all round keeps the edge smooth when the part turns.
    return box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1
