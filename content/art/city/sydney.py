"""Sydney in the last of a warm evening, the harbour turquoise and full of sails."""

import _sydney_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic

PALETTE = Palette(
    sky=("#10244a", "#1f4f86", "#3f86b8", "#7cc0d4", "#f2b680", "#ff9a5a"),
    water=("#ffb27a", "#3fb0b8", "#1f7f9a", "#14506e"),
    sun="#ffd27a", cloud="#f0a0a0", haze="#4f7a98",
    road="#3a4256", pavement="#8a8e9c", plaza="#b8a890", grass="#5a9a4a",
    leaves=("#4f9a48", "#68b04e", "#3f8a50"),
    blossom=("#c49aff", "#b08ae8", "#ffd0e0"),
    walls=("#f0e2c8", "#e8c8a0", "#d8b8a0", "#c8d4dc", "#f4ece0", "#d8a888"),
    glass=("#4f90b8", "#5aa0c0", "#3f78a8"),
    roofs=("#c8603a", "#b8502f", "#d8784a", "#8a4a3a"),
    signs=("#ff6a4a", "#4ff0d8", "#ffd24d", "#ff4f9a", "#8af06a"),
    windows=("#ffe0a0", "#ffd68a", "#fff0c8", "#ffe8b0"))

PLOTS = {
    "Main": Plot((0, 7), road((-0.6, 6.6), (0, 6), (1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                      Waypoint(0, -1.13, 0.42, 3)]),
    "RocketYard": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.2, 4.2)) + [Waypoint(-0.4, -1.85, 0.15),
                                                                          Waypoint(-0.95, -1.4, 0.22, 2)]),
    "Helipad": Plot((-2, 3), [Waypoint(-2.4, -1.7, 0), Waypoint(-2.1, -0.7, 0.15), Waypoint(0.6, -0.3, 0.3),
                              Waypoint(2.2, 0.9, 0.55)]),
    "Barracks": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.1, 4.1)) + [Waypoint(0.35, -1.95, 0.12),
                                                                     Waypoint(1.05, -1.15, 0.3)]),
    "Battery": Plot((-2, 1)),
    "Airfield": Plot((2, 3), [Waypoint(2.55, -2.15, 0), Waypoint(1.7, -1.7, 0), Waypoint(-0.6, -0.4, 0.2),
                              Waypoint(1.6, -0.3, 0.2), Waypoint(3, 0.5, 0.25), Waypoint(-6.6, 5.4, 0.6)]),
    "TankDepot": Plot((2, 5), road((1.5, 4.5), (2, 4), (1, 3)) + [Waypoint(0.65, -1.72, 0.18)]),
    "BeamTower": Plot((2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "CarWhite", "Bus"), *traffic(AVENUES[1], "Taxi", "CarRed"),
    Roamer("Prop_Yacht", (6.6, 1.7), (-6.6, 1.7), 0.16, True, 2), Roamer("Prop_Ferry", (-6.6, 2.05), (6.6, 2.05), 0.12))

# World positions on the pavements, clear of the routes.
CITIZENS = ((-1.8, -1.32), (-1.65, -1.42), (1.7, -1.38), (1.84, -1.3), (-1.5, -2.76), (-0.8, -2.72), (1.1, -2.9),
            (1.62, -2.72), (-0.35, -3.35), (0.3, -3.38), (-2.2, -3.42), (-2.75, -3.35))

SYDNEY = City(
    name="Sydney", palette=PALETTE, sun_x=-180, plots=PLOTS,
    blocks={
        (3, 2): blocks.park, (-3, 2): blocks.docks, (3, 0): blocks.park, (-3, 0): blocks.docks,
        (-1, 4): blocks.Standing(blocks.park), (1, 4): blocks.Standing(blocks.market),
        (0, 5): blocks.Standing(landmarks.bungalows), (-2, 5): blocks.Standing(blocks.high_street),
        (-3, 4): blocks.downtown, (3, 4): blocks.downtown, (-4, -1): blocks.docks, (-3, 6): landmarks.bungalows,
        (3, 6): blocks.high_street, (-2, 7): landmarks.bungalows, (2, 7): blocks.downtown, (4, 3): blocks.park,
    },
    fillers=(blocks.downtown, landmarks.bungalows, landmarks.bungalows, blocks.high_street, blocks.homes),
    avenues=AVENUES,
    horizon=landmarks.headlands, bay=landmarks.arch_bridge, roamers=ROAMERS, citizens=CITIZENS, seed=11,
    lighthouse=False)


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(SYDNEY):
        yield f"sydney.bundle/{name}", text
