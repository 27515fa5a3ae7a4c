"""What the player's buildings and units have in common: colours, the outline, and parts that both use."""

from drawing import iso
from drawing.colour import INK, darker, lighter

GRADES = (1, 2, 3)
PLOT = 82

STEEL = "#8f9bc4"
DARK_STEEL = "#4a5280"
ARMOUR = "#eef2ff"
CONCRETE = "#b9b8d6"
TARMAC = "#3d4068"
CYAN = "#39d5ff"
BLUE = "#2f7df6"
AMBER = "#ffc23d"
ORANGE = "#ff8a2b"
RED = "#f5404f"
GREEN = "#5cc24a"
TEAL = "#17c9b0"
VIOLET = "#9a5cff"

# How far a muzzle flash reaches all round, starting with its longest ray, up to the right.
_FLASH = (1.5, 0.45, 0.95, 0.4, 0.7, 0.35, 0.5, 0.35, 0.7, 0.4, 0.95, 0.45)


def picture():
    """An empty drawing with the outline that sets the player's things off from the scenery."""
    return iso.Iso(outline=0.7)


def slab(p, surface, trim):
    """The plate that fills a plot."""
    p.box(0, 0, -3, PLOT, PLOT, 3, darker(trim, 0.15), top=surface)
    p.patch(0, 0, 0, PLOT - 3, PLOT - 3, "none", stroke=trim, stroke_width=1.3)


def rocket(p, tail, nose, radius, colour):
    """A finless rocket between two places."""
    def along(share):
        return iso.between(tail, nose, share)

    pieces = [(0, 0.1, radius * 0.75, radius, DARK_STEEL), (0.1, 0.56, radius, radius, ARMOUR),
              (0.56, 0.63, radius, radius, colour), (0.63, 0.72, radius, radius, ARMOUR),
              (0.72, 0.88, radius, radius * 0.65, colour), (0.88, 1, radius * 0.65, 0.1, colour)]
    outline, p.outline = p.outline, 0
    for start, end, first, last, _ in pieces:
        p.tube(along(start), along(end), first + outline * 0.7, INK, last + outline * 0.7)
    for start, end, first, last, paint in sorted(pieces, key=lambda piece: sum(along(piece[0]))):
        p.tube(along(start), along(end), first, paint, last)
    p.outline = outline


def flash(p, u, v, z, size, colour=AMBER):
    """The star of fire at a muzzle."""
    x, y = p.at(u, v, z)
    p.glow(x, y, size * 1.7, colour, 0.8)
    for reach, paint in ((size, colour), (size * 0.6, lighter(colour, 0.9))):
        rays = zip(iso.ring(0, 0, 0, reach, len(_FLASH), turn=-1.6), _FLASH)
        p.polygon([(x + a * share, y + b * share) for (a, b, _), share in rays], paint)
