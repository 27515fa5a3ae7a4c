"""Soft pictures to lay over any city's bay."""

from drawing.canvas import Canvas, sheet
from drawing.city.plan import WIDTH
from drawing.colour import SHADOW


def _angry_sky():
    """Its pivot belongs on the horizon."""
    p = Canvas()
    p.rect(-WIDTH / 2, -420, WIDTH, 680, p.linear((0, "#3a0620", 0), (0.3, "#7a0a2e", 0.55), (0.62, "#ff2d3f", 0.5),
                                                  (1, "#7a0a2e", 0)))
    return p


def _wake():
    """The shade and the rings in the water around something huge."""
    p = Canvas()
    p.ellipse(0, 0, 270, 58, p.radial((0.45, SHADOW, 0.5), (1, SHADOW, 0)))
    for rx, dashes, opacity in ((205, "70 16 18 24 110 30", 0.4), (245, "30 26 90 40", 0.25), (280, "50 60", 0.12)):
        p.ellipse(0, 0, rx, rx * 0.2, "none", stroke="#e3ecff", stroke_width=2, stroke_dasharray=dashes,
                  opacity=opacity)
    return p


def draw():
    yield "Moods.svg", sheet([_angry_sky().sprite("Bay_AngrySky", 0.2), _wake().sprite("Bay_Wake", 1)])
