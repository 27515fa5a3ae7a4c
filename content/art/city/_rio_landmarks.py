"""What makes Rio Rio: round granite peaks standing out of the bay, a cable line slung between the two nearest, a
green ridge behind them, and a long beach whose lamps come on as the sun goes down."""

from drawing.city import bay
from drawing.city.plan import HORIZON
from drawing.colour import LAMP, darker, lighter, mix

_GRANITE = "#6a5a70"


def peaks(picture, palette):
    """The ridge behind, then the rounded peaks, the tallest to the right with its smaller twin before it."""
    ridge = mix(palette.grass, palette.haze, 0.6)
    picture.path(f"M-640 {HORIZON + 1}C-560 {HORIZON - 70} -470 {HORIZON - 40} -400 {HORIZON - 96}"
                 f"C-340 {HORIZON - 150} -300 {HORIZON - 60} -200 {HORIZON - 44}C-80 {HORIZON - 26} 40 {HORIZON - 50}"
                 f" 140 {HORIZON - 20}C220 {HORIZON} 300 {HORIZON - 6} 360 {HORIZON + 1}Z", ridge)
    # The tallest peak of the ridge wears a thin pale spire of rock at its top.
    picture.path(f"M-404 {HORIZON - 94}L-398 {HORIZON - 122}L-392 {HORIZON - 96}Z", lighter(ridge, 0.15))
    for x, width, height, shade in ((250, 150, 190, 0.25), (80, 100, 92, 0.35), (-520, 120, 70, 0.45)):
        _dome(picture, palette, x, width, height, shade)
    _cable(picture, (98, HORIZON - 86), (238, HORIZON - 182))


def _dome(picture, palette, x, width, height, shade):
    """A bald round rock, lit on its sunward side, with a fringe of forest at its foot."""
    rock = mix(_GRANITE, palette.haze, shade)
    half = width / 2
    picture.path(f"M{x - half} {HORIZON + 1}C{x - half} {HORIZON - height * 0.8} {x - half * 0.5} {HORIZON - height}"
                 f" {x + half * 0.1} {HORIZON - height}C{x + half * 0.8} {HORIZON - height} {x + half}"
                 f" {HORIZON - height * 0.5} {x + half * 1.1} {HORIZON + 1}Z", rock)
    lit = picture.linear((0, lighter(rock, 0.25), 0.8), (1, rock, 0), across=True)
    picture.path(f"M{x - half * 0.9} {HORIZON}C{x - half * 0.8} {HORIZON - height * 0.8} {x - half * 0.4}"
                 f" {HORIZON - height * 0.97} {x} {HORIZON - height * 0.95}C{x - half * 0.3} {HORIZON - height * 0.6}"
                 f" {x - half * 0.5} {HORIZON - height * 0.3} {x - half * 0.6} {HORIZON}Z", lit)
    forest = darker(mix(palette.leaves[0], palette.haze, shade), 0.2)
    picture.path(f"M{x - half * 1.05} {HORIZON + 1}Q{x} {HORIZON - height * 0.22} {x + half * 1.15} {HORIZON + 1}Z",
                 forest)


def _cable(picture, low, high):
    """The line between the twin peaks, with a car on it and a lamp at each station."""
    (x0, y0), (x1, y1) = low, high
    sag = ((x0 + x1) / 2, (y0 + y1) / 2 + 14)
    picture.path(f"M{x0} {y0}Q{sag[0]} {sag[1]} {x1} {y1}", "none", stroke="#2a2030", stroke_width=1.2)
    picture.rect(x0 + (x1 - x0) * 0.38 - 4, y0 + (y1 - y0) * 0.38 + 3, 8, 6, "#ffd27a")
    for x, y in low, high:
        picture.glow(x, y, 12, LAMP, 0.8)


def beach(picture, palette):
    """A bright crescent of sand along the near shore, its promenade lamps doubled in the water."""
    sand = mix("#ffe0b0", palette.water[0], 0.25)
    picture.path(f"M-640 {HORIZON + 150}Q-200 {HORIZON + 112} 260 {HORIZON + 160}L260 {HORIZON + 168}"
                 f"Q-200 {HORIZON + 122} -640 {HORIZON + 162}Z", sand, opacity=0.8)
    for x in range(-620, 260, 44):
        y = HORIZON + 150 - 38 * (1 - ((x + 190) / 450) ** 2)
        picture.glow(x, y, 9, LAMP, 0.75)
        bay.reflection(picture, x, y + 6, LAMP, 14)
    for x, y, length in ((-300, HORIZON + 60, 40), (120, HORIZON + 88, 30), (-470, HORIZON + 96, 26)):
        bay.streak(picture, x, y, length, "#fff4e0", 0.5)
