"""Cuts a figure that was drawn assembled into a sprite for each part, and writes the template that joins them."""

from dataclasses import dataclass, field
from xml.etree import ElementTree

import svg
import xml_tree
from model import Asset, ContentError, Picture, short_number

SVG_UNITS_PER_WORLD_UNIT = 100
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use", "text", "image", "svg"}
LOOSE_SHAPES_PART = "Base"


@dataclass(eq=False)
class Part:
    name: str
    path: list  # The elements from the document's root down to the part's group.
    joint: tuple
    z: float
    children: list = field(default_factory=list)
    picture: Picture = None
    order: int = 0

    @property
    def group(self):
        return self.path[-1]


def cut(source, root, context):
    name = root.get("data-rig")
    view = svg.View(source, root)
    top = Part(LOOSE_SHAPES_PART, [root], (0, 0), 0)
    painted = []
    _find_parts(source, [root], top, painted)
    painted.sort(key=lambda part: part.z)

    pictures = context.in_parallel(lambda part: _picture(source, name, part, view, context.cache), painted)
    for order, (part, picture) in enumerate(zip(painted, pictures)):
        part.order, part.picture = order, picture
    return [*filter(None, pictures), _template(source, f"{name}Rig", top, context.cache)]


def _is_part(element):
    return element.tag == "g" and "data-joint" in element.attrib


def _find_parts(source, path, owner, painted):
    """Builds the tree of parts, and lists them in the order in which their first shapes are painted."""
    for child in path[-1]:
        if _is_part(child):
            owner.children.append(_read_part(source, [*path, child], owner))
            _find_parts(source, [*path, child], owner.children[-1], painted)
        elif child.tag == "g":
            _find_parts(source, [*path, child], owner, painted)
        elif child.tag in SHAPES and owner not in painted:
            painted.append(owner)


def _read_part(source, path, parent):
    group = path[-1]
    if not group.get("id"):
        raise ContentError(source.path, group.line, "a part needs an id")
    if "transform" in group.attrib:
        raise ContentError(source.path, group.line, "a part takes no transform: put it on a <g> inside the part")
    z = svg.numbers(source, group, "data-z", 1)[0] if "data-z" in group.attrib else parent.z
    return Part(group.get("id"), path, tuple(svg.numbers(source, group, "data-joint", 2)), z)


def _unpainted(element):
    """Keeps an element within reach of <use> and of paints, without painting it."""
    return xml_tree.element("defs", children=[element])


def _without_parts(element):
    children = [_unpainted(child) if _is_part(child) else _without_parts(child) if child.tag == "g" else child
                for child in element]
    return xml_tree.element(element.tag, element.attrib, children)


def _only(path):
    """Copies the document so that it paints only the part at the end of `path`, in the style of the groups above."""
    if len(path) == 1:
        copy = _without_parts(path[0])
    else:
        children = [_only(path[1:]) if child is path[1] else _unpainted(child) for child in path[0]]
        copy = xml_tree.element(path[0].tag, path[0].attrib, children)
    if copy.get("data-hidden") == "true":
        copy.attrib.pop("display", None)
    return copy


def _picture(source, rig_name, part, view, cache):
    blob, box, _ = svg.rasterize(source, part.group.line, _only(part.path), view, cache, trim=True)
    if not box:
        return None
    left, top, right, bottom = box
    x, y = view.to_pixels(*part.joint)
    return Picture(f"{rig_name}_{part.name}", source.pack, source.path, part.group.line, blob,
                   (right - left, bottom - top), (x - left, y - top), view.density)


def _object(part, parent, children):
    x, y = part.joint[0] - parent.joint[0], parent.joint[1] - part.joint[1]
    position = ",".join(short_number(value / SVG_UNITS_PER_WORLD_UNIT) for value in (x, y))
    attributes = {"name": part.name, "position": position}
    if part.picture:
        attributes |= {"with": "SpriteRenderer", "sprite": part.picture.name, "order": str(part.order)}
        if any(group.get("data-blend") == "add" for group in part.path):
            attributes["blend"] = "Add"
    if part.group.get("data-hidden") == "true":
        attributes["active"] = "false"
    return xml_tree.element("Object", attributes, [_object(child, part, child.children) for child in children])


def _template(source, name, top, cache):
    objects = [_object(top, top, [])] if top.picture else []
    objects += [_object(part, top, part.children) for part in top.children]
    root = xml_tree.element("Object", {"name": name}, objects)
    ElementTree.indent(root)
    blob = cache.put_blob(xml_tree.to_bytes(root) + b"\n")
    return Asset("template", name, source.pack, source.path, top.group.line, f"rigs/{name}.xml", blob)
