"""The people in the streets, who face right."""

from dataclasses import dataclass

from drawing.canvas import Canvas, sheet
from drawing.colour import INK, SHADOW, darker


@dataclass(frozen=True)
class Look:
    top: str
    bottom: str
    hair: str
    skin: str
    skirt: bool = False
    bag: str = ""


LOOKS = {
    "Native_Female01": Look("#f58fb4", "#f0e4e4", "#3a2440", "#f5cba7", skirt=True),
    "Native_Female02": Look("#ffd06b", "#4f6fb8", "#9a4f36", "#e8b48c", skirt=True, bag="#d8566a"),
    "Native_Male01": Look("#dfe3f5", "#39406e", "#241f3d", "#f0c19b", bag="#8a5a3f"),
    "Native_Male02": Look("#5fc4a8", "#7a5f8f", "#c9c4d9", "#b9805c"),
}


def _person(look, stride=0.0, bob=0.0, arms_up=False):
    p = Canvas()
    p.ellipse(1, 0.3, 5, 2, SHADOW, opacity=0.4)

    def arm(side):
        raised = (side * 4.4 + stride * 0.3, -18.5 + side * stride * 0.4)
        hand = raised if arms_up else (side * (3.2 - stride * 0.6), -7)
        p.line([(side * 2.2, -12 - bob), (hand[0], hand[1] - bob)], darker(look.top, 0.2), 1.7)
        p.circle(hand[0], hand[1] - bob, 1, look.skin)
        return hand

    arm(1)
    for side in (-1, 1):
        foot = (side * (1.2 + stride), -0.5 - max(0, side * stride) * 0.3)
        p.line([(side, -7 - bob), foot], look.skin if look.skirt else look.bottom, 1.9)
        p.ellipse(foot[0] + 0.4, foot[1], 1.5, 0.9, INK)
    if look.skirt:
        p.polygon([(-2.4, -9 - bob), (2.4, -9 - bob), (3.9, -4 - bob), (-3.9, -4 - bob)], look.bottom)
        p.rect(-3.6, -17.5 - bob, 4, 6.4, look.hair, rx=1.6)
    p.rect(-2.8, -13.4 - bob, 5.6, 6.4, p.linear((0.4, look.top), (1, darker(look.top)), across=True), rx=1.8)
    x, y = arm(-1)
    if look.bag and not arms_up:
        p.rect(x - 2, y - bob + 0.6, 4, 3, look.bag, rx=0.6)
    p.circle(-0.2, -16.6 - bob, 3.4, look.hair)
    p.ellipse(0.9, -15.5 - bob, 2.4, 2.2, look.skin)
    for eye in (0.5, 2.2):
        p.circle(eye, -15.8 - bob, 0.42, INK)
    return p


def _frames(look):
    yield "Idle", _person(look)
    for frame, stride in enumerate((1, 0, -1, 0)):
        yield f"Walk{frame}", _person(look, stride * 2, frame % 2 * 0.6)
        yield f"Run{frame}", _person(look, stride * 3.4, frame % 2 * 1.6, arms_up=True)
    for frame in range(2):
        yield f"Cheer{frame}", _person(look, 0, frame * 1.2, arms_up=True)


def draw():
    yield "citizen.bundle/Citizens.svg", sheet(picture.sprite(f"{name}_{frame}", 2)
                                               for name, look in LOOKS.items() for frame, picture in _frames(look))
    figures = "".join(f'  <Citizen name="{name}" figure="{name}" animation="{habit}"/>\n'
                      for name, habit in zip(LOOKS, ("CitizenCheer", "CitizenStroll", "CitizenStroll", "CitizenCheer")))
    yield "citizen.bundle/CitizenFigures.xml", f"<Templates>\n{figures}</Templates>\n"
