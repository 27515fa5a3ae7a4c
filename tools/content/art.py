"""Turns an SVG source (one sprite, a sheet of them, or a cut-out rig) into pictures."""

import rig
import svg
import xml_tree
from cache import code_digest
from model import ContentError, Picture

SHARED_IN_A_SHEET = {"defs", "style"}
NOT_INHERITED_FROM_A_SHEET = {"id", "viewBox", "data-slice"}


def build(source, context):
    code = code_digest("art", "rig", "svg", "rsvg", "xml_tree")
    return context.cache.memo((code, source.path, source.data), lambda: _draw(source, context))


def _draw(source, context):
    root = xml_tree.parse(source)
    if root.tag != "svg":
        raise ContentError(source.path, root.line, "the root must be <svg>")
    if "data-rig" in root.attrib:
        return rig.cut(source, root, context)
    cells = [child for child in root if child.tag == "svg" and "id" in child.attrib]
    drawings = [(cell.get("id"), _standing_alone(cell, root)) for cell in cells] or [(source.stem, root)]
    return context.in_parallel(lambda drawing: _sprite(source, *drawing, context.cache), drawings)


def _standing_alone(cell, sheet):
    inherited = {name: value for name, value in sheet.attrib.items() if name not in NOT_INHERITED_FROM_A_SHEET}
    own = {name: value for name, value in cell.attrib.items() if name not in ("x", "y")}
    shared = [child for child in sheet if child.tag in SHARED_IN_A_SHEET]
    drawing = xml_tree.element("svg", inherited | own, [*shared, *cell])
    drawing.line = cell.line
    return drawing


def _sprite(source, name, root, cache):
    view = svg.View(source, root)
    pivot = view.to_pixels(0, 0) if view.x < 0 or view.y < 0 else (view.size[0] / 2, view.size[1] / 2)
    left, top, right, bottom = svg.numbers(source, root, "data-slice", 4) if "data-slice" in root.attrib else [0] * 4
    if min(left, top, right, bottom) < 0 or left + right > view.width or top + bottom > view.height:
        raise ContentError(source.path, root.line, f"the slices of {name} do not fit inside it")
    slices = tuple(border * view.density for border in (left, top, right, bottom))
    blob, _, opaque = svg.rasterize(source, root.line, root, view, cache)
    return Picture(name, source.pack, source.path, root.line, blob, view.size, pivot, view.density, slices, opaque)
