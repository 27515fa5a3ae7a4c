"""The Moon's town under a black sky: grey dust, pressure domes, and the Earth hanging over the crater rims."""

import _moon_landmarks as landmarks
from drawing import iso
from drawing.canvas import sheet
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, point, road, world
from drawing.colour import SHADOW

PALETTE = Palette(
    sky=("#000004", "#02030a", "#050814", "#0a1020", "#141c30", "#222c44"),
    water=("#5a5e6a", "#7a7e8a", "#8e929e", "#a2a6b0"),
    sun="#f4f6ff", cloud="#0a0e1a", haze="#3a4054",
    road="#4a4e5a", pavement="#9a9ea8", plaza="#b4b8c2", grass="#a0a4ae",
    leaves=("#8a8e9a", "#7a7e8a", "#9a9eaa"),
    blossom=("#c8e0ff", "#a8c8f0", "#ffe0a0"),
    walls=("#e8ecf4", "#d0d6e2", "#c0c8d8", "#f4f6fa", "#b8c0d0", "#dce2ec"),
    glass=("#4ad0ff", "#3ab0e8", "#5ae0f0"),
    roofs=("#9aa0b0", "#8a90a0", "#b0b6c4", "#7a8090"),
    signs=("#4ff0ff", "#ff5a8a", "#ffd24d", "#9a7aff", "#6af0a0"),
    windows=("#bfe8ff", "#ffe8b0", "#d8f4ff", "#ffd890"))

PLOTS = {
    "Main": Plot((0, 7), road((-0.6, 6.6), (0, 6), (1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                      Waypoint(0, -1.13, 0.42, 3)]),
    "Barracks": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.1, 4.1)) + [Waypoint(0.35, -1.95, 0.12),
                                                                     Waypoint(1.05, -1.15, 0.3)]),
    "RocketYard": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.2, 4.2)) + [Waypoint(-0.4, -1.85, 0.15),
                                                                          Waypoint(-0.95, -1.4, 0.22, 2)]),
    "TankDepot": Plot((2, 5), road((1.5, 4.5), (2, 4), (1, 3)) + [Waypoint(0.65, -1.72, 0.18)]),
    "Battery": Plot((-2, 1)),
    "Helipad": Plot((-2, 3), [Waypoint(-2.4, -1.7, 0), Waypoint(-2.1, -0.7, 0.15), Waypoint(0.6, -0.3, 0.3),
                              Waypoint(2.2, 0.9, 0.55)]),
    "Airfield": Plot((2, 3), [Waypoint(2.55, -2.15, 0), Waypoint(1.7, -1.7, 0), Waypoint(-0.6, -0.4, 0.2),
                              Waypoint(1.6, -0.3, 0.2), Waypoint(3, 0.5, 0.25), Waypoint(-6.6, 5.4, 0.6)]),
    "BeamTower": Plot((2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))


def _avenue_ends(avenue):
    return tuple(world(*point(cell)) for cell in avenue)


# Rovers crawl the avenues, slower than any car, and a shuttle drifts across the black sky.
ROAMERS = (
    Roamer("Prop_Rover", *_avenue_ends(AVENUES[0]), 0.35, False, 2),
    Roamer("Prop_Rover", *reversed(_avenue_ends(AVENUES[1])), 0.3, True, 2),
    Roamer("Prop_Shuttle", (-6.6, 5.0), (6.6, 5.6), 0.12))

# World positions on the pavements, clear of the routes.
CITIZENS = ((-1.8, -1.32), (-1.65, -1.42), (1.7, -1.38), (1.84, -1.3), (-1.5, -2.76), (-0.8, -2.72), (1.1, -2.9),
            (1.62, -2.72), (-0.35, -3.35), (0.3, -3.38), (-2.2, -3.42), (-2.75, -3.35))

MOON = City(
    name="Moon", palette=PALETTE, sun_x=230, plots=PLOTS,
    blocks={
        (3, 2): landmarks.regolith, (-3, 2): landmarks.habitat, (3, 0): landmarks.habitat, (-3, 0): landmarks.regolith,
        (-1, 4): blocks.Standing(landmarks.habitat), (1, 4): blocks.Standing(landmarks.regolith),
        (0, 5): blocks.Standing(landmarks.habitat), (-2, 5): blocks.Standing(landmarks.regolith),
        (-3, 4): landmarks.regolith, (3, 4): landmarks.habitat, (-4, -1): landmarks.regolith,
        (4, -1): landmarks.habitat, (-3, 6): landmarks.habitat, (3, 6): landmarks.regolith, (-2, 7): landmarks.regolith,
        (2, 7): landmarks.habitat, (4, 3): landmarks.regolith,
    },
    fillers=(landmarks.habitat, landmarks.habitat, landmarks.regolith, landmarks.habitat, landmarks.regolith),
    avenues=AVENUES,
    horizon=landmarks.earthrise, bay=landmarks.mare, roamers=ROAMERS, citizens=CITIZENS, seed=31,
    lighthouse=False, water=False, airless=True)


def _rover():
    """Six wheels, a flat deck with a dish and a cab, heading up to the right."""
    picture = iso.Iso()
    picture.ellipse(4, 6, 18, 4, SHADOW, opacity=0.35)
    for u in (-8, 0, 8):
        for v in (-5, 5):
            picture.ball(u, v, 2.5, 2.6, "#3a3e4a")
    picture.box(0, 0, 3, 22, 12, 4, "#d8dce8")
    picture.box(5, 0, 7, 8, 10, 6, "#e8ecf4")
    picture.light(9, 0, 10, "#bfe8ff", radius=0.9, halo=3)
    picture.cylinder(-6, 0, 7, 0.6, 8, "#b8bcc8")
    picture.disc(-6, 0, 15, 4, "#f4f6fa")
    return picture.sprite("Prop_Rover")


def _shuttle():
    """A small ferry between the domes and the orbit, flying right on a blue flame."""
    picture = iso.Iso()
    picture.glow(-30, 2, 14, "#6ab8ff", 0.7)
    picture.polygon([(-24, -6), (20, -6), (34, 0), (20, 6), (-24, 6)], "#e8ecf4")
    picture.polygon([(-20, -6), (-8, -16), (2, -6)], "#b8bcc8")
    picture.polygon([(20, -6), (34, 0), (20, 0)], "#4ad0ff", opacity=0.8)
    picture.rect(-12, -2, 20, 3, "#3a6ad8")
    return picture.sprite("Prop_Shuttle")


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(MOON):
        yield f"moon.bundle/{name}", text
    yield "moon.bundle/MoonProps.svg", sheet([_rover(), _shuttle()])
