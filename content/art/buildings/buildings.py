"""Every building at every grade: whole, in pieces where something moves, and as an icon."""

from _catalogue import BUILDINGS
from drawing import forces
from drawing.canvas import sheet

ICON_SIZE = 128


def _pieces(name, building, grade):
    base = forces.picture()
    building.body(base, grade)
    yield base.sprite(f"{name}_Base")
    for frame in range(building.frames):
        part = forces.picture()
        building.part(part, grade, frame / building.frames)
        yield part.sprite(f"{name}_{building.part_name}{frame if building.frames > 1 else ''}")


def draw():
    icons = []
    for building_id, building in BUILDINGS.items():
        sprites = []
        for grade in forces.GRADES:
            name, whole = f"Building_{building_id}_{grade}", forces.picture()
            building.draw(whole, grade)
            sprites.append(whole.sprite(name))
            icons.append(whole.icon(f"Icon_{name}", ICON_SIZE))
            if building.part:
                sprites += _pieces(name, building, grade)
        yield f"{building_id}.svg", sheet(sprites)
    yield "sprites.bundle/BuildingIcons.svg", sheet(icons)
