"""New York on a cold clear night, the harbour black and gold and the towers lit to the top."""

import _newyork_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic

PALETTE = Palette(
    sky=("#06081c", "#10183a", "#1f2f5a", "#3a4a78", "#8a6a80", "#e89a6a"),
    water=("#c08a6a", "#34486a", "#1c2c4a", "#101c34"),
    sun="#ffc890", cloud="#4a5678", haze="#3a4666",
    road="#2a2c3a", pavement="#6a6c7c", plaza="#8a8490", grass="#3f6a50",
    leaves=("#3f7a50", "#4f8a58", "#356a48"),
    blossom=("#ffe0a0", "#ffd0b0", "#e0e8ff"),
    walls=("#8a8fa8", "#a89888", "#7a6a68", "#9aa0b8", "#b8a890", "#6a7088"),
    glass=("#3a5a88", "#4a6a98", "#2f4a78"),
    roofs=("#4a4a5a", "#5a4a48", "#3a4a5a", "#6a5a50"),
    signs=("#ffd24d", "#ff4f6a", "#4fd8ff", "#ff8a3d", "#b06aff"),
    windows=("#ffe0a0", "#ffd070", "#fff0c8", "#ffe8b0"))

PLOTS = {
    "Main": Plot((0, 7), road((0.6, 6.6), (0, 6), (-1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                     Waypoint(0, -1.13, 0.42, 3)]),
    "Battery": Plot((-2, 1)),
    "Airfield": Plot((-2, 3), [Waypoint(-2.55, -2.15, 0), Waypoint(-1.7, -1.7, 0), Waypoint(0.6, -0.4, 0.2),
                               Waypoint(-1.6, -0.3, 0.2), Waypoint(-3, 0.5, 0.25), Waypoint(6.6, 5.4, 0.6)]),
    "TankDepot": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.2, 4.2)) + [Waypoint(-0.4, -1.85, 0.15),
                                                                          Waypoint(-0.95, -1.4, 0.22, 2)]),
    "Barracks": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.1, 4.1)) + [Waypoint(0.35, -1.95, 0.12),
                                                                     Waypoint(1.05, -1.15, 0.3)]),
    "Helipad": Plot((2, 3), [Waypoint(2.4, -1.7, 0), Waypoint(2.1, -0.7, 0.15), Waypoint(-0.6, -0.3, 0.3),
                             Waypoint(-2.2, 0.9, 0.55)]),
    "RocketYard": Plot((2, 5), road((1.5, 4.5), (2, 4), (1, 3)) + [Waypoint(0.65, -1.72, 0.18)]),
    "BeamTower": Plot((2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "Taxi", "Taxi"), *traffic(AVENUES[1], "Bus", "Taxi"),
    Roamer("Prop_Ferry", (6.6, 1.95), (-6.6, 1.95), 0.13, True), Roamer("Prop_Tug", (-6.6, 1.55), (6.6, 1.55), 0.15),
    Roamer("Prop_Yacht", (-6.6, 2.2), (6.6, 2.2), 0.1))

# World positions on the pavements, clear of the routes.
CITIZENS = ((-1.8, -1.32), (-1.65, -1.42), (1.7, -1.38), (1.84, -1.3), (-1.5, -2.76), (-0.8, -2.72), (1.1, -2.9),
            (1.62, -2.72), (-0.35, -3.35), (0.3, -3.38), (-2.2, -3.42), (-2.75, -3.35))

NEWYORK = City(
    name="Newyork", palette=PALETTE, sun_x=300, plots=PLOTS,
    blocks={
        (-3, 2): blocks.downtown, (3, 2): blocks.downtown, (-3, 0): blocks.docks, (3, 0): blocks.park,
        (1, 4): blocks.Standing(blocks.market), (-1, 4): blocks.Standing(blocks.park),
        (0, 5): blocks.Standing(blocks.high_street), (-2, 5): blocks.Standing(blocks.downtown),
        (-3, 4): blocks.downtown, (3, 4): blocks.downtown, (4, -1): blocks.docks, (-4, -1): blocks.docks,
        (-3, 6): blocks.high_street, (3, 6): blocks.downtown, (-2, 7): blocks.downtown, (2, 7): blocks.high_street,
        (4, 3): blocks.market,
    },
    fillers=(blocks.downtown, blocks.downtown, blocks.downtown, blocks.high_street, blocks.homes),
    avenues=AVENUES,
    horizon=landmarks.towers, bay=landmarks.statue_island, roamers=ROAMERS, citizens=CITIZENS, seed=41,
    lighthouse=False)


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(NEWYORK):
        yield f"newyork.bundle/{name}", text
