"""Pieces that several of the player's buildings use."""

from drawing import iso, props
from drawing.colour import INK, LAMP, lighter
from drawing.forces import ARMOUR, CYAN, DARK_STEEL, RED, STEEL


def glazing(walls, up, height, colour=CYAN):
    """A ribbon of lit glass around a storey."""
    for wall in walls:
        wall.panel(1.5, up, wall.length - 3, height, INK)
        wall.windows(up + 0.7, 1, lambda: lighter(colour, 0.45), (5, 0), (4.1, height - 1.4), margin=1.5)


def windows(walls, up, rows=1):
    for wall in walls:
        wall.windows(up - 0.8, rows, lambda: DARK_STEEL, (8, 9), (6.2, 6.2))
        wall.windows(up, rows, lambda: LAMP, (8, 9), (4.6, 4.6))


def aerial(p, u, v, z, height):
    p.strut([(u, v, z), (u, v, z + height)], ARMOUR, 1)
    p.wire([(u - 2, v + 2, z + height * 0.7), (u + 2, v - 2, z + height * 0.7)], ARMOUR, 0.8)
    p.light(u, v, z + height, RED)


def sandbags(p, start, end, count):
    for level in range(2):
        for index in range(count - level):
            u, v = iso.between(start, end, (index + level / 2) / (count - 1))
            p.dome(u, v, level * 2.6, 2.7, 3.6, "#e0c188")


def floodlight(p, u, v, height=22):
    p.pool(u, v, 20, strength=0.4)
    p.strut([(u, v, 0), (u, v, height)], STEEL, 1.1)
    p.light(u, v, height, LAMP, 2.2, 4)


def fuel_tank(p, u, v, radius, height, colour):
    p.shadow(u, v, radius * 1.6, radius * 1.6, height)
    p.cylinder(u, v, 0, radius, height, ARMOUR)
    p.band(u, v, height * 0.55, radius, colour, 3)
    p.dome(u, v, height, radius, radius, ARMOUR)


def vent(p, u, v, z):
    p.box(u, v, z, 7, 7, 3, STEEL)
    p.disc(u, v, z + 3, 2.4, DARK_STEEL)


def crates(p, u, v):
    props.crate(p, u, v - 8)
    props.crate(p, u, v)
    props.crate(p, u, v - 4, 6, 6)


def lookout(p, u, v, height, colour):
    """A cabin on stilts."""
    p.shadow(u, v, 11, 11, height)
    p.lattice(iso.square(u, v, 0, 13, 13), iso.square(u, v, height, 9, 9), int(height / 9), "#f0d9a8", 1.6)
    p.box(u, v, height, 13, 13, 10, colour)
    glazing(p.walls(u, v, height, 13, 13), 4, 5, LAMP)
    p.box(u, v, height + 10, 17, 17, 5, colour, taper=8)
