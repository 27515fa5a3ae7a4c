"""The people who wait for rescue: larger and brighter than the crowd, and outlined, so that a finger finds them.

"Near" frames head down to the left, "Away" frames up to the right.
"""

from dataclasses import dataclass

from drawing.canvas import Canvas, sheet
from drawing.colour import INK, SHADOW, darker

OUTLINE = {"stroke": INK, "stroke_width": 1.6}


@dataclass(frozen=True)
class Look:
    coat: str
    legs: str
    hair: str
    skin: str
    pack: str
    helmet: str = ""
    bunches: bool = False


LOOKS = {
    "Pupil": Look("#ffd23d", "#3a56b0", "#4a2a30", "#ffd5b0", "#e8384f", bunches=True),
    "Builder": Look("#ff7a2f", "#39406e", "#241f3d", "#c98d62", "#c6f03d", helmet="#fff4d6"),
    "Granny": Look("#ff6fb5", "#6a4a9c", "#e6e4f5", "#f5c9a5", "#3fd0b0"),
}


def _limb(p, start, end, colour, width):
    p.line([start, end], INK, width + 3)
    p.line([start, end], colour, width)


def _head(p, look, y, away):
    if look.bunches:
        for side in (-1, 1):
            p.circle(side * 11, y + 3, 4.4, look.hair, **OUTLINE)
    elif not look.helmet:
        p.circle(1, y - 11, 4.6, look.hair, **OUTLINE)
    p.circle(0, y, 10, look.hair, **OUTLINE)
    if not away:
        p.ellipse(-1.2, y + 2.8, 7.8, 6.2, look.skin)
        for eye in (-4.8, 1.6):
            p.ellipse(eye, y + 1.4, 1.1, 1.6, INK)
        p.ellipse(-1.6, y + 5.8, 2, 1.9, "#a3224a")
    if look.helmet:
        p.path(f"M-12 {y - 1.5}h1.5a10.5 10.5 0 0 1 21 0h1.5Z", look.helmet, **OUTLINE)


def _figure(look, away=False, stride=0.0, lift=0.0, wave=None):
    """`wave` raises the arms and swings them by that much; without it they hang."""
    p = Canvas()
    p.ellipse(0, 0.5, 11 - lift * 0.3, 4, SHADOW, opacity=0.5)
    heading = 1 if away else -1
    for side in (-1, 1):
        step = side * stride
        _limb(p, (side * 3, -12 - lift), (side * 3 + heading * step, -2.5 - lift - max(0, step * heading) * 0.7),
              look.legs, 3.6)
        hand = (side * 10 - heading * step * 0.4, -13) if wave is None else (side * (14 + wave * side), -33)
        _limb(p, (side * 6, -21 - lift), (hand[0], hand[1] - lift), look.coat, 3.2)
        p.circle(hand[0], hand[1] - lift, 2.6, look.skin, stroke=INK, stroke_width=1.2)
    coat = p.linear((0.4, look.coat), (1, darker(look.coat)), across=True)
    p.rect(-7.5, -25 - lift, 15, 15.5, coat, rx=4.5, **OUTLINE)
    if away:
        p.rect(-6.5, -23 - lift, 11, 10.5, look.pack, rx=3, **OUTLINE)
    else:
        for strap in (-4.5, 3):
            p.line([(strap, -23 - lift), (strap, -14 - lift)], look.pack, 2)
    _head(p, look, -33 - lift, away)
    return p


def _frames(look):
    for view, away in (("Near", False), ("Away", True)):
        for frame, stride in enumerate((1, 0, -1, 0)):
            yield f"Walk{view}{frame}", _figure(look, away, stride * 3, frame % 2)
            yield f"Run{view}{frame}", _figure(look, away, stride * 5.5, frame % 2 * 2.5, wave=stride * 2.5)
    for frame, (lift, wave) in enumerate(((0, -3), (7, 0), (10, 3))):
        yield f"Jump{frame}", _figure(look, lift=lift, wave=wave)


def draw():
    yield "Survivors.svg", sheet(picture.sprite(f"Survivor{name}_{frame}", 2)
                                 for name, look in LOOKS.items() for frame, picture in _frames(look))
