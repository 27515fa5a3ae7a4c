"""Rio at sunset, seen over its bay from the shore: the backdrop of the UFO event stage. No building of the player's
stands here, so every block is left to the city's own houses."""

import _rio_landmarks as landmarks
from drawing.city import blocks, scenery
from drawing.city.plan import City, Palette

PALETTE = Palette(
    sky=("#1a1448", "#4a2a78", "#a2408a", "#ff6a6a", "#ffa05a", "#ffd07a"),
    water=("#ffb070", "#d0607a", "#6a3a80", "#2a2a5a"),
    sun="#ffe08a", cloud="#ff8aa0", haze="#8a5a8a",
    road="#3a3450", pavement="#8a8098", plaza="#c8a890", grass="#4a8a4a",
    leaves=("#3f8a48", "#58a04e", "#2f7a44"),
    blossom=("#ffd05a", "#ff8a5a", "#ffc0e0"),
    walls=("#f4e8d0", "#f0c8a0", "#e8b8b0", "#c8dce0", "#fff0e0", "#f0d890"),
    glass=("#5a80b0", "#6a90c0", "#4a70a0"),
    roofs=("#c86040", "#d8784a", "#b85838", "#8a4a3a"),
    signs=("#ff5a8a", "#4ff0d8", "#ffd24d", "#8af06a", "#ff9a3a"),
    windows=("#ffe0a0", "#ffd68a", "#fff0c8", "#ffe8b0"))

AVENUES = (((-6, 10), (6, -2)), ((6, 10), (-6, -2)))

RIO = City(
    name="Rio", palette=PALETTE, sun_x=-160, plots={},
    blocks={(3, 2): blocks.park, (-3, 2): blocks.park, (0, 3): blocks.park, (-3, 0): blocks.docks, (3, 0): blocks.docks},
    fillers=(blocks.downtown, blocks.high_street, blocks.homes, blocks.homes, blocks.market),
    avenues=AVENUES, horizon=landmarks.peaks, bay=landmarks.beach, seed=23, lighthouse=False)


def draw():
    # Only the backdrop: the event stage has neither plots nor street life.
    for name, text in scenery.files(RIO):
        if name.endswith(("Pictures.svg", "Scenery.xml")):
            yield name, text
