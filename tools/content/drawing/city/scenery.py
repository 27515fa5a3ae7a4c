"""Paints a city and cuts it into the sprites and the template that a scene uses."""

import random

from drawing import iso
from drawing.canvas import sheet
from drawing.city import bay, blocks, plan, sky, staging, streets
from drawing.city.plan import BLOCK, LEFT, PITCH, WIDTH
from drawing.colour import SHADOW

# The backdrop is opaque strips, so that every pixel is filled once: name, top, height and pixels per unit.
_STRIPS = (("Sky", -900, 440, 1), ("Bay", -460, 440, None), ("Centre", -20, 520, None), ("Outskirts", 500, 400, 1))
# Strips reach this far into each other, or a crack would show between them at some zooms.
_SEAM = 1
_TALLEST = 120


def files(city):
    """The sheet of the city's pictures and the templates "<name>Scenery", "<name>Buildings" and "<name>Life"."""
    backdrop, standing = _paint(city)
    sprites, objects = [], []
    for order, (strip, top, height, density) in enumerate(_STRIPS):
        name = f"{city.name}_{strip}"
        sprites.append(backdrop.cut(name, LEFT, top - _SEAM, WIDTH, height + 2 * _SEAM, density))
        objects.append(_object(strip, name, (0, top + height / 2), "Background", order))
    for index, (cell, picture) in enumerate(standing.items(), 1):
        name = f"{city.name}_Block{index}"
        sprites.append(picture.sprite(name))
        objects.append(_object(f"Block{index}", name, plan.point(cell), "Default", int(plan.point(cell)[1])))
    yield f"{city.name}Pictures.svg", sheet(sprites)
    # Monsters in a city on land throw up dust where they stamp.
    ground = "" if city.water else ' with="DryGround"'
    yield f"{city.name}Scenery.xml", f'<Object name="{city.name}Scenery"{ground}>\n{"".join(objects)}</Object>\n'
    yield f"{city.name}Buildings.xml", staging.buildings(city, root="AirlessCityBuildings" if city.airless else "CityBuildings")
    yield f"{city.name}Life.xml", staging.life(city)


def _object(name, sprite, point, layer, order):
    x, y = plan.world(*point)
    return (f'  <Object name="{name}" position="{x:g},{y:g}" with="SpriteRenderer" sprite="{sprite}" '
            f'layer="{layer}" order="{order}"/>\n')


def _paint(city):
    backdrop, standing = iso.Iso(), {}
    for layer in (sky, bay, streets):
        layer.paint(backdrop, city, random.Random(city.seed))
    plots = {plot.cell for plot in city.plots.values()}
    in_view = _ground_in_use(city)
    for cell in plan.blocks():
        if cell in plots:
            continue
        # Each block has its own dice, so that changing one leaves the others as they were.
        dice = random.Random(f"{city.seed} {cell}")
        painter = city.blocks.get(cell) or dice.choice(city.fillers)
        palette = city.palette.dimmed(_dusk(cell))
        if isinstance(painter, blocks.Standing):
            standing[cell] = iso.Iso()
            painter(blocks.Block(standing[cell], palette, dice, _headroom(cell, in_view)))
        else:
            with backdrop.moved(*plan.ground(cell)):
                painter(blocks.Block(backdrop, palette, dice, _headroom(cell, in_view)))
    _dim_outskirts(backdrop)
    return backdrop, standing


def _dusk(cell):
    """How much darker a block is than those in the middle of the view."""
    x, y = plan.point(cell)
    return min(0.42, max(0, abs(x) - 240) / 1500 + max(0, y - 370) / 620)


def _ground_in_use(city):
    """The squares (u, v, side) on which sprites stand or move. Those are drawn over the backdrop whatever it shows."""
    squares = [(*plan.ground(plot.cell), BLOCK) for plot in city.plots.values()]
    squares += [(*plan.ground(cell), BLOCK) for cell, painter in city.blocks.items()
                if isinstance(painter, blocks.Standing)]
    for start, end in city.avenues:
        steps = abs(end[0] - start[0]) * PITCH // 10
        squares += [(*plan.ground(iso.between(start, end, step / steps)), 12) for step in range(steps + 1)]
    return squares


def _headroom(cell, squares):
    block_u, block_v = plan.ground(cell)

    def headroom(u, v):
        # A roof at some height covers the ground that lies as far back along both axes.
        for height in range(0, _TALLEST, 3):
            roof_u, roof_v = block_u + u - height, block_v + v - height
            if any(max(abs(roof_u - a), abs(roof_v - b)) < (side + blocks.LOT_SIZE) / 2 for a, b, side in squares):
                return height
        return _TALLEST

    return headroom


def _dim_outskirts(picture):
    """Leads the eye to the middle, and gives the controls at the bottom a quiet ground."""
    picture.rect(LEFT - 10, 400, WIDTH + 20, 510, picture.linear((0, SHADOW, 0), (0.4, SHADOW, 0.25), (1, SHADOW, 0.5)))
    sides = picture.linear((0, SHADOW, 0.2), (0.2, SHADOW, 0), (0.8, SHADOW, 0), (1, SHADOW, 0.2), across=True)
    picture.rect(LEFT - 10, plan.TOP - 10, WIDTH + 20, plan.HEIGHT + 20, sides)
