"""Ostrel Island, the movie dungeon's film set: a jungle isle under a green night, lit by the studio's lamps.

It has a plot for every building of each of three layouts, one for Tokyo, one for London and one for every other city,
so that whichever city's buildings fight here stand where their units know the way.
"""

from dataclasses import replace

import _tokyo_landmarks as landmarks
import london
import tokyo
from drawing.city import blocks, scenery, staging
from drawing.city.plan import City, Palette, Roamer

PALETTE = Palette(
    sky=("#061a1e", "#0d2e36", "#16504f", "#2f7a66", "#9ab86a", "#f2d48a"),
    water=("#e8c88a", "#4f9a86", "#1f6070", "#123e52"),
    sun="#fff2b0", cloud="#3f8a78", haze="#2a5a5c",
    road="#2e3b3a", pavement="#6f7f6a", plaza="#8f9a76", grass="#3f7a44",
    leaves=("#3f9a4c", "#2f8a48", "#58a848"),
    blossom=("#ffd36a", "#ff9a6a", "#f4f0a0"),
    walls=("#a89a78", "#8f9a86", "#b8a88a", "#7f8f7a", "#9a8a70", "#b0a07e"),
    glass=("#3f6a70", "#4a7a72", "#566a80"),
    roofs=("#6a4a3a", "#3f5a4a", "#8a5a3a", "#4a5a3a"),
    signs=("#ffcf4d", "#4fe8c8", "#ff7a5a", "#f4f4f4", "#9be36a"),
    windows=("#ffe08a", "#ffd070", "#fff0c4", "#ffe8a8"))

# Whatever city fights here, its buildings stand as at home; the rest of the world shares one plan that takes London's
# sides for its depots and Tokyo's for its aircraft.
LAYOUTS = {
    "Tokyo": tokyo.PLOTS,
    "London": london.PLOTS,
    "World": {**london.PLOTS, "Airfield": tokyo.PLOTS["Airfield"], "Helipad": tokyo.PLOTS["Helipad"],
              "Battery": tokyo.PLOTS["BeamTower"], "BeamTower": tokyo.PLOTS["Battery"]},
}

# The island paints each plot that any layout needs as open ground.
_ALL_PLOTS = {f"{layout} {building}": plot for layout, plots in LAYOUTS.items() for building, plot in plots.items()}

OSTREL = City(
    name="Ostrel", palette=PALETTE, sun_x=-180, plots=_ALL_PLOTS,
    blocks={
        (-3, 2): blocks.park, (3, 0): blocks.docks, (-3, 0): blocks.docks, (-1, 4): blocks.Standing(blocks.park),
        (1, 4): blocks.Standing(blocks.market), (0, 5): blocks.Standing(blocks.park), (3, 2): blocks.park,
        (-3, 4): blocks.homes, (3, 4): blocks.market, (-3, 6): blocks.park, (3, 6): blocks.homes,
    },
    fillers=(blocks.park, blocks.park, blocks.homes, blocks.market),
    avenues=tokyo.AVENUES,
    horizon=landmarks.mountain, bay=lambda picture, palette: None,
    roamers=(Roamer("Prop_Ferry", (-6.6, 1.85), (6.6, 1.85), 0.1),), citizens=tokyo.CITIZENS[:6], seed=11)


def _layouts():
    """Each layout as the buildings of a city, under a root that the dungeon's manager shows or hides."""
    lines = ["<Templates>"]
    for layout, plots in LAYOUTS.items():
        city = replace(OSTREL, name=f"Ostrel{layout}", plots=plots)
        lines.append(staging.buildings(city, root="DungeonLayout"))
    return "\n".join([*lines, "</Templates>\n"])


def draw():
    for name, text in scenery.files(OSTREL):
        if not name.endswith("Buildings.xml"):
            yield f"ostrelisland.bundle/{name}", text
    yield "ostrelisland.bundle/OstrelLayouts.xml", _layouts()
