"""The operator's portraits, cropped from her cut-out figure so that the two never drift apart."""

import re
from pathlib import Path
from xml.etree import ElementTree

FIGURE = Path(__file__).parent / "operatornirelle.bundle" / "Nirelle.svg"
SIZE = 160
CROP = (-132, -140, 272)  # left, top, side

# For each mood: the parts that it hides, those that it shows, and how it turns the rest about their joints.
MOODS = {
    "Smile": ({"Arm"}, set(), {"Head": -4}),
    "Fear": ({"Arm", "Smile"}, {"Frown", "Sweat"}, {"BrowL": -17, "BrowR": 17}),
}


def portrait(hidden, shown, turns, figure=None):
    ElementTree.register_namespace("", "http://www.w3.org/2000/svg")
    figure = ElementTree.fromstring(figure or FIGURE.read_text())
    for part in figure.iterfind(".//*[@data-joint]"):
        name = part.get("id")
        if name in hidden or (part.get("data-hidden") and name not in shown):
            part.set("display", "none")
        if name in turns:
            part.set("transform", f"rotate({turns[name]} {part.get('data-joint')})")
    drawing = "".join(ElementTree.tostring(child, encoding="unicode") for child in figure)
    drawing = re.sub(r' data-\w+="[^"]*"', "", drawing)
    left, top, side = CROP
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}">'
            f'<linearGradient id="screen" x2="0" y2="1"><stop stop-color="#1d5a94"/><stop offset="1" stop-color="#39b9e6"/>'
            f'</linearGradient><clipPath id="frame"><rect width="{SIZE}" height="{SIZE}" rx="18"/></clipPath>'
            f'<g clip-path="url(#frame)"><rect width="{SIZE}" height="{SIZE}" fill="url(#screen)"/>'
            f'<g transform="scale({SIZE / side}) translate({-left} {-top})">{drawing}</g></g></svg>')


def draw():
    for mood, pose in MOODS.items():
        yield f"Operator_{mood}.svg", portrait(*pose)
