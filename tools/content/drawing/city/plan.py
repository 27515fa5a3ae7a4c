"""What describes a city, and the street grid that all cities share.

A cell is (column, row). Columns count from the middle of the screen and rows down from the shore; a cell whose two
numbers add up to an odd number is a block, and any other is a crossing. The picture's (0, 0) is the world's.
"""

from dataclasses import dataclass, field, replace

from drawing import iso
from drawing.colour import SHADOW, mix

PITCH = 120
BLOCK = 88
LEFT, TOP, WIDTH, HEIGHT = -600, -900, 1200, 1800
HORIZON = -240
SHORE = [(-640, -118), (-452, -118), (-104, 56), (104, 56), (452, -118), (640, -118)]
LAND = SHORE + [(640, 940), (-640, 940)]
WATERFRONT = (0, 2)
WATERFRONT_SIDE = PITCH + BLOCK
_WATERFRONT_BLOCKS = {(-1, 2), (1, 2), (0, 3)}


def point(cell):
    """Where a cell's middle lies in the picture."""
    column, row = cell
    return column * PITCH, 10 + row * PITCH / 2


def ground(cell):
    return iso.ground(*point(cell))


def world(x, y):
    """The world position of a point of the picture."""
    return x / 100, -y / 100


def shore_y(x):
    for (x0, y0), (x1, y1) in zip(SHORE, SHORE[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return SHORE[-1][1]


def _cells(parity):
    return [(column, row) for row in range(-2, 19) for column in range(-5, 6) if (column + row) % 2 == parity]


def blocks():
    """Every block on land but the waterfront's, back to front."""
    return [cell for cell in _cells(1)
            if point(cell)[1] - BLOCK / 2 > shore_y(point(cell)[0]) and cell not in _WATERFRONT_BLOCKS]


def crossings():
    return [cell for cell in _cells(0) if point(cell)[1] > shore_y(point(cell)[0])]


@dataclass(frozen=True)
class Palette:
    sky: tuple  # from the top down to the horizon
    water: tuple  # from the horizon to the shore; the open ground there, in a city without water
    sun: str
    cloud: str
    haze: str
    road: str
    pavement: str
    plaza: str
    grass: str
    leaves: tuple
    blossom: tuple
    walls: tuple
    glass: tuple
    roofs: tuple
    signs: tuple
    windows: tuple

    def dimmed(self, share):
        """The same place later in the evening: everything is darker but the lights."""
        def dim(colours):
            return tuple(mix(colour, SHADOW, share) for colour in colours)

        return replace(self, walls=dim(self.walls), glass=dim(self.glass), roofs=dim(self.roofs),
                       leaves=dim(self.leaves), blossom=dim(self.blossom), pavement=mix(self.pavement, SHADOW, share))


@dataclass(frozen=True)
class Waypoint:
    """A world position that units pass, each somewhere within `radius` of it."""
    x: float
    y: float
    radius: float = 0.06
    widening: float = 1  # stretches the circle sideways


def road(*cells):
    """Waypoints through these cells; halves lie on the road between two crossings."""
    return [Waypoint(*world(*point(cell))) for cell in cells]


@dataclass(frozen=True)
class Plot:
    """Where one of the player's buildings stands, and the way its units take. A turret has no route."""
    cell: tuple
    route: list = field(default_factory=list)

    @property
    def position(self):
        return world(*point(self.cell))


@dataclass(frozen=True)
class Roamer:
    """Something that travels a straight line between two world positions, in units a second."""
    sprite: str
    start: tuple
    end: tuple
    speed: float
    mirrored: bool = False
    count: int = 1  # how many are under way, evenly spread


def traffic(avenue, away, near):
    """The vehicles for both lanes of an avenue, which is given from its near end to its far one."""
    (x0, y0), (x1, y1) = (world(*point(cell)) for cell in avenue)
    mirrored, lane = x1 < x0, 0.075
    return (Roamer(f"Prop_{away}_Away", (x0, y0 + lane), (x1, y1 + lane), 0.9, mirrored, 3),
            Roamer(f"Prop_{near}_Near", (x1, y1 - lane), (x0, y0 - lane), 0.7, mirrored, 2))


@dataclass(frozen=True)
class City:
    name: str
    palette: Palette
    sun_x: int
    plots: dict  # building id -> Plot
    blocks: dict  # cell -> a painter of blocks.py, for the blocks that are not left to chance
    fillers: tuple  # the painters that the other blocks are drawn from
    avenues: tuple  # pairs of crossings between which traffic runs, so that nothing tall may hide the road
    horizon: object  # (picture, palette): what lies behind the skyline
    bay: object  # (picture, palette): what lies on the water, or on the open ground
    roamers: tuple = ()
    citizens: tuple = ()  # world positions
    seed: int = 1
    lighthouse: bool = True  # a harbour has one at its mouth and buoys in its channel; a river has neither
    water: bool = True  # an inland city looks out over open ground instead, and its shore is the town's edge
    airless: bool = False  # no clouds and no far skyline: the horizon painter draws all that lies on it
