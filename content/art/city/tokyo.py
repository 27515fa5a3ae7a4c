"""Tokyo at dusk."""

import _tokyo_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic

PALETTE = Palette(
    sky=("#0d0e2e", "#261b58", "#582a7e", "#ad4488", "#f2737a", "#ffb878"),
    water=("#f0908a", "#a8528f", "#4c4394", "#27397f"),
    sun="#ffd98f", cloud="#c9568c", haze="#5d3a80",
    road="#312f58", pavement="#6d6893", plaza="#87779c", grass="#3c7a6a",
    leaves=("#3f9478", "#57a072", "#2f8078"),
    blossom=("#f5a3c7", "#ee8fbb", "#f9bdd6"),
    walls=("#8d8fb8", "#b79aa6", "#c2ada6", "#7f93b8", "#9a86b3", "#b0848c"),
    glass=("#55709f", "#4f7f96", "#6a66a6"),
    roofs=("#3f5a9e", "#3f7a85", "#a8525f", "#a8705a"),
    signs=("#ff5c9d", "#4fd8ff", "#ffb648", "#ff6b57", "#69e6b4"),
    windows=("#ffd98a", "#ffd98a", "#ffc070", "#fff0c4"))

PLOTS = {
    "Main": Plot((0, 7), road((-0.6, 6.6), (0, 6), (1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                      Waypoint(0, -1.13, 0.42, 3)]),
    "Barracks": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.2, 4.2)) + [Waypoint(-0.4, -1.85, 0.15),
                                                                         Waypoint(-0.95, -1.4, 0.22, 2)]),
    "Battery": Plot((-2, 1)),
    "TankDepot": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.1, 4.1)) + [Waypoint(0.35, -1.95, 0.12),
                                                                      Waypoint(1.05, -1.15, 0.3)]),
    "Airfield": Plot((-2, 3), [Waypoint(-2.55, -2.15, 0), Waypoint(-1.7, -1.7, 0), Waypoint(0.6, -0.4, 0.2),
                               Waypoint(-1.6, -0.3, 0.2), Waypoint(-3, 0.5, 0.25), Waypoint(6.6, 5.4, 0.6)]),
    "RocketYard": Plot((2, 5), road((1.5, 4.5), (2, 4), (1, 3)) + [Waypoint(0.65, -1.72, 0.18)]),
    "Helipad": Plot((2, 3), [Waypoint(2.4, -1.7, 0), Waypoint(2.1, -0.7, 0.15), Waypoint(-0.6, -0.3, 0.3),
                             Waypoint(-2.2, 0.9, 0.55)]),
    "BeamTower": Plot((2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "Taxi", "Bus"), *traffic(AVENUES[1], "CarRed", "CarWhite"),
    Roamer("Prop_Ferry", (-6.6, 1.85), (6.6, 1.85), 0.14), Roamer("Prop_Airship", (-6.6, 4.2), (6.6, 4.2), 0.1))

# World positions on the pavements, clear of the routes.
CITIZENS = ((-1.8, -1.32), (-1.65, -1.42), (1.7, -1.38), (1.84, -1.3), (-1.5, -2.76), (-0.8, -2.72), (1.1, -2.9),
            (1.62, -2.72), (-0.35, -3.35), (0.3, -3.38), (-2.2, -3.42), (-2.75, -3.35))

TOKYO = City(
    name="Tokyo", palette=PALETTE, sun_x=-292, plots=PLOTS,
    blocks={
        (-3, 2): blocks.Standing(landmarks.tower), (3, 0): landmarks.fairground, (-3, 0): blocks.docks,
        (-1, 4): blocks.Standing(landmarks.shrine), (1, 4): blocks.Standing(blocks.market),
        (0, 5): blocks.Standing(blocks.park), (-2, 5): blocks.Standing(blocks.high_street),
        (3, 2): blocks.downtown, (-3, 4): blocks.downtown, (3, 4): blocks.high_street, (-4, -1): blocks.docks,
        (-3, 6): blocks.high_street, (3, 6): blocks.downtown, (-2, 7): blocks.homes, (2, 7): blocks.high_street,
        (-3, 10): blocks.park, (2, 11): landmarks.shrine, (4, 3): blocks.market,
    },
    fillers=(blocks.downtown, blocks.downtown, blocks.high_street, blocks.high_street, blocks.homes),
    avenues=AVENUES,
    horizon=landmarks.mountain, bay=landmarks.bridge, roamers=ROAMERS, citizens=CITIZENS)


def draw():
    yield from scenery.files(TOKYO)
