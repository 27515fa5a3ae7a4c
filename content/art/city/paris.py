"""Paris on a clear blue evening, the river calm and the tower lit gold."""

import _paris_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette, Plot, Roamer, Waypoint, road, traffic

PALETTE = Palette(
    sky=("#0c1838", "#1c3068", "#3a5a98", "#7a98c8", "#e8b8b0", "#ffd8a8"),
    water=("#e0c0a8", "#6a88a8", "#3a5878", "#233a58"),
    sun="#fff0c0", cloud="#9aa8c8", haze="#5a6a90",
    road="#363a50", pavement="#8a8a98", plaza="#b0a894", grass="#5a8a5a",
    leaves=("#5a9a58", "#4a8a50", "#6aa060"),
    blossom=("#f4e8c8", "#ffd0d8", "#e8d8ff"),
    walls=("#e8dcc0", "#f0e4cc", "#d8c8a8", "#e0d4bc", "#f4ead8", "#d0c0a0"),
    glass=("#5a7090", "#4e6a88", "#6070a0"),
    roofs=("#6a7a94", "#5a6a84", "#7a8aa4", "#4a5a74"),
    signs=("#e8423a", "#ffd24d", "#4fb8ff", "#ff8a9a", "#9be36a"),
    windows=("#ffe0a0", "#ffd890", "#fff0c8", "#ffe8b8"))

PLOTS = {
    "Main": Plot((0, 7), road((-0.6, 6.6), (0, 6), (1, 5), (0, 4)) + [Waypoint(0, -1.8, 0.15, 2),
                                                                      Waypoint(0, -1.13, 0.42, 3)]),
    "Helipad": Plot((-2, 3), [Waypoint(-2.4, -1.7, 0), Waypoint(-2.1, -0.7, 0.15), Waypoint(0.6, -0.3, 0.3),
                              Waypoint(2.2, 0.9, 0.55)]),
    "RocketYard": Plot((1, 6), road((1.5, 5.5), (1, 5), (0.2, 4.2)) + [Waypoint(0.4, -1.85, 0.15),
                                                                        Waypoint(0.95, -1.4, 0.22, 2)]),
    "Battery": Plot((-2, 1)),
    "Barracks": Plot((-1, 6), road((-1.5, 5.5), (-1, 5), (-0.1, 4.1)) + [Waypoint(-0.35, -1.95, 0.12),
                                                                         Waypoint(-1.05, -1.15, 0.3)]),
    "TankDepot": Plot((-2, 5), road((-1.5, 4.5), (-2, 4), (-1, 3)) + [Waypoint(-0.65, -1.72, 0.18)]),
    "BeamTower": Plot((2, 1)),
    "Airfield": Plot((2, 3), [Waypoint(2.55, -2.15, 0), Waypoint(1.7, -1.7, 0), Waypoint(-0.6, -0.4, 0.2),
                              Waypoint(1.6, -0.3, 0.2), Waypoint(3, 0.5, 0.25), Waypoint(-6.6, 5.4, 0.6)]),
}

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

ROAMERS = (
    *traffic(AVENUES[0], "CarBlue", "Taxi"), *traffic(AVENUES[1], "CarWhite", "CarRed"),
    Roamer("Prop_Ferry", (6.6, 1.75), (-6.6, 1.75), 0.1, True), Roamer("Prop_Tug", (-6.6, 2.1), (6.6, 2.1), 0.13))

# World positions on the pavements, clear of the routes.
CITIZENS = ((1.8, -1.32), (1.65, -1.42), (-1.7, -1.38), (-1.84, -1.3), (1.5, -2.76), (0.8, -2.72), (-1.1, -2.9),
            (-1.62, -2.72), (0.35, -3.35), (-0.3, -3.38), (2.2, -3.42), (2.75, -3.35))

PARIS = City(
    name="Paris", palette=PALETTE, sun_x=-260, plots=PLOTS,
    blocks={
        (3, 2): blocks.Standing(landmarks.iron_tower), (-3, 2): landmarks.mansions, (3, 0): blocks.park,
        (-3, 0): landmarks.mansions, (1, 4): blocks.Standing(blocks.market), (-1, 4): blocks.Standing(blocks.park),
        (0, 5): blocks.Standing(landmarks.mansions), (2, 5): blocks.Standing(landmarks.mansions),
        (-3, 4): landmarks.mansions, (3, 4): blocks.high_street, (4, -1): blocks.park, (-4, -1): landmarks.mansions,
        (-3, 6): landmarks.mansions, (3, 6): landmarks.mansions, (-2, 7): blocks.high_street, (2, 7): blocks.homes,
        (-4, 3): blocks.market,
    },
    fillers=(landmarks.mansions, landmarks.mansions, landmarks.mansions, blocks.high_street, blocks.downtown),
    avenues=AVENUES,
    horizon=landmarks.far_bank, bay=landmarks.bridges, roamers=ROAMERS, citizens=CITIZENS, seed=31,
    lighthouse=False)


def draw():
    # Only the city on show needs its pictures; the title shows the first city, which is built in.
    for name, text in scenery.files(PARIS):
        yield f"paris.bundle/{name}", text
