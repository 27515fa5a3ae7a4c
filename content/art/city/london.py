"""London on a grey evening, the river high and the lamps coming on."""

import _london_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic

PALETTE = Palette(
    sky=("#151b33", "#2a3558", "#4a5a80", "#7d86a6", "#c7a88c", "#f0c48a"),
    water=("#c2a486", "#6d7a8c", "#3c4f66", "#26374f"),
    sun="#ffe0a3", cloud="#7a829c", haze="#58627e",
    road="#35394a", pavement="#75778a", plaza="#8c8a92", grass="#4d7a52",
    leaves=("#4f8a56", "#3f7a50", "#5f9460"),
    blossom=("#e8d9a0", "#f0e6c8", "#d9c38a"),
    walls=("#a85c4a", "#9a6a55", "#c9b08a", "#8a5a52", "#b8a48a", "#96705e"),
    glass=("#52647e", "#4e6a78", "#5a5e80"),
    roofs=("#4f5d78", "#5a5f6e", "#6b4a48", "#47566b"),
    signs=("#e8423a", "#ffd24d", "#4fb8ff", "#ff8a4d", "#9be36a"),
    windows=("#ffd98a", "#ffcf70", "#ffe7a8", "#fff0c4"))

PLOTS = {
    "Main": Plot((0, 7), road((0.6, 6.6), (0, 6), (-1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                     Waypoint(0, -1.13, 0.42, 3)]),
    "Barracks": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.2, 4.2)) + [Waypoint(0.4, -1.85, 0.15),
                                                                      Waypoint(0.95, -1.4, 0.22, 2)]),
    "Battery": Plot((2, 1)),
    "TankDepot": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.1, 4.1)) + [Waypoint(-0.35, -1.95, 0.12),
                                                                          Waypoint(-1.05, -1.15, 0.3)]),
    "Helipad": Plot((-2, 3), [Waypoint(-2.4, -1.7, 0), Waypoint(-2.1, -0.7, 0.15), Waypoint(0.6, -0.3, 0.3),
                              Waypoint(2.2, 0.9, 0.55)]),
    "RocketYard": Plot((-2, 5), road((-1.5, 4.5), (-2, 4), (-1, 3)) + [Waypoint(-0.65, -1.72, 0.18)]),
    "Airfield": Plot((2, 3), [Waypoint(2.55, -2.15, 0), Waypoint(1.7, -1.7, 0), Waypoint(-0.6, -0.4, 0.2),
                              Waypoint(1.6, -0.3, 0.2), Waypoint(3, 0.5, 0.25), Waypoint(-6.6, 5.4, 0.6)]),
    "BeamTower": Plot((-2, 1)),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "Bus", "Taxi"), *traffic(AVENUES[1], "CarBlue", "Bus"),
    Roamer("Prop_Tug", (6.6, 1.6), (-6.6, 1.6), 0.12, True), Roamer("Prop_Ferry", (-6.6, 2.05), (6.6, 2.05), 0.09))

# World positions on the pavements, clear of the routes.
CITIZENS = ((1.8, -1.32), (1.65, -1.42), (-1.7, -1.38), (-1.84, -1.3), (1.5, -2.76), (0.8, -2.72), (-1.1, -2.9),
            (-1.62, -2.72), (0.35, -3.35), (-0.3, -3.38), (2.2, -3.42), (2.75, -3.35))

LONDON = City(
    name="London", palette=PALETTE, sun_x=236, plots=PLOTS,
    blocks={
        (-3, 2): blocks.Standing(landmarks.clock_tower), (3, 0): landmarks.river_wheel, (-3, 0): blocks.docks,
        (1, 4): blocks.Standing(blocks.park), (-1, 4): blocks.Standing(blocks.market),
        (0, 5): blocks.Standing(landmarks.terraces), (2, 5): blocks.Standing(blocks.high_street),
        (3, 2): landmarks.terraces, (-3, 4): blocks.high_street, (3, 4): blocks.downtown, (4, -1): blocks.docks,
        (-3, 6): landmarks.terraces, (3, 6): blocks.high_street, (-2, 7): landmarks.terraces, (2, 7): blocks.homes,
        (3, 10): blocks.park, (-4, 3): blocks.market,
    },
    fillers=(landmarks.terraces, landmarks.terraces, landmarks.terraces, blocks.high_street, blocks.downtown),
    avenues=AVENUES,
    horizon=landmarks.far_bank, bay=landmarks.tower_bridge, roamers=ROAMERS, citizens=CITIZENS, seed=7,
    lighthouse=False)


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(LONDON):
        yield f"london_new.bundle/{name}", text
