"""A desert town at sundown, red mesas standing over it and the sand still warm."""

import _arizona_landmarks as landmarks
from drawing import iso
from drawing.canvas import sheet
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic
from drawing.colour import SHADOW, darker

PALETTE = Palette(
    sky=("#1a1440", "#3a2468", "#7a3a78", "#d0607a", "#f89a62", "#ffd08a"),
    water=("#f0a070", "#d07a4a", "#b05a38", "#8a4630"),
    sun="#ffe09a", cloud="#e08a8a", haze="#8a4a5a",
    road="#4a3442", pavement="#a48070", plaza="#c8a080", grass="#8a9a5a",
    leaves=("#7a8a4a", "#6a7f48", "#94a060"),
    blossom=("#ffb0a0", "#ffd89a", "#f0a0c0"),
    walls=("#e0a878", "#d89868", "#c88a60", "#e8b890", "#d0a080", "#f0c8a0"),
    glass=("#6a7aa0", "#5a6a90", "#7a6a98"),
    roofs=("#a8583a", "#8a4a38", "#b86a48", "#7a5a48"),
    signs=("#ff6a4a", "#4fe0d0", "#ffd24d", "#ff4f9a", "#8af06a"),
    windows=("#ffd890", "#ffcc70", "#ffe8b0", "#ffd080"))

PLOTS = {
    "Main": Plot((0, 7), road((0.6, 6.6), (0, 6), (-1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                     Waypoint(0, -1.13, 0.42, 3)]),
    "TankDepot": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.2, 4.2)) + [Waypoint(0.4, -1.85, 0.15),
                                                                       Waypoint(0.95, -1.4, 0.22, 2)]),
    "Barracks": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.1, 4.1)) + [Waypoint(-0.35, -1.95, 0.12),
                                                                         Waypoint(-1.05, -1.15, 0.3)]),
    "RocketYard": Plot((-2, 5), road((-1.5, 4.5), (-2, 4), (-1, 3)) + [Waypoint(-0.65, -1.72, 0.18)]),
    "Battery": Plot((2, 1)),
    "Airfield": Plot((-2, 3), [Waypoint(-2.55, -2.15, 0), Waypoint(-1.7, -1.7, 0), Waypoint(0.6, -0.4, 0.2),
                               Waypoint(-1.6, -0.3, 0.2), Waypoint(-3, 0.5, 0.25), Waypoint(6.6, 5.4, 0.6)]),
    "Helipad": Plot((2, 3), [Waypoint(2.4, -1.7, 0), Waypoint(2.1, -0.7, 0.15), Waypoint(-0.6, -0.3, 0.3),
                             Waypoint(-2.2, 0.9, 0.55)]),
    "BeamTower": Plot((-2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "CarRed", "Bus"), *traffic(AVENUES[1], "CarWhite", "Taxi"),
    Roamer("Prop_Tumbleweed", (-6.6, 1.5), (6.6, 1.5), 0.35, False, 2),
    Roamer("Prop_Airship", (6.6, 4.4), (-6.6, 4.4), 0.08, True))

# World positions on the pavements, clear of the routes.
CITIZENS = ((1.8, -1.32), (1.65, -1.42), (-1.7, -1.38), (-1.84, -1.3), (1.5, -2.76), (0.8, -2.72), (-1.1, -2.9),
            (-1.62, -2.72), (0.35, -3.35), (-0.3, -3.38), (2.2, -3.42), (2.75, -3.35))

ARIZONA = City(
    name="Arizona", palette=PALETTE, sun_x=-120, plots=PLOTS,
    blocks={
        (-3, 2): landmarks.cactus_garden, (3, 2): blocks.Standing(landmarks.adobe), (-3, 0): landmarks.adobe,
        (3, 0): landmarks.cactus_garden, (1, 4): blocks.Standing(blocks.market),
        (-1, 4): blocks.Standing(landmarks.cactus_garden), (0, 5): blocks.Standing(landmarks.adobe),
        (2, 5): blocks.Standing(blocks.high_street), (-3, 4): blocks.high_street, (3, 4): landmarks.adobe,
        (4, -1): landmarks.adobe, (-4, -1): landmarks.cactus_garden, (-3, 6): landmarks.adobe,
        (3, 6): blocks.high_street, (-2, 7): landmarks.adobe, (2, 7): blocks.homes, (-4, 3): blocks.market,
    },
    fillers=(landmarks.adobe, landmarks.adobe, landmarks.adobe, blocks.high_street, landmarks.cactus_garden),
    avenues=AVENUES,
    horizon=landmarks.far_mesas, bay=landmarks.buttes, roamers=ROAMERS, citizens=CITIZENS, seed=23,
    lighthouse=False, water=False)


def _tumbleweed():
    picture = iso.Iso()
    picture.ellipse(3, 8, 10, 2, SHADOW, opacity=0.3)
    for turn in range(0, 180, 30):
        picture.ellipse(0, 0, 9, 4, "none", stroke=darker("#c8a070", turn / 400), stroke_width=1.1,
                        transform=f"rotate({turn})")
    return picture.sprite("Prop_Tumbleweed")


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(ARIZONA):
        yield f"arizona.bundle/{name}", text
    yield "arizona.bundle/ArizonaProps.svg", sheet([_tumbleweed()])
