"""What roams any city. Road vehicles come as "_Away" (heading up to the right) and "_Near" (down to the left)."""

from drawing import iso, props
from drawing.canvas import sheet
from drawing.colour import LAMP, SHADOW, darker, lighter

_ROAD_VEHICLES = {"CarRed": (props.car, "#d8566a"), "CarBlue": (props.car, "#5a9be0"),
                  "CarWhite": (props.car, "#e3deee"), "Taxi": (props.car, "#f0b94d"), "Bus": (props.bus, "#45b596")}


def _road_vehicle(p, paint, colour, oncoming):
    p.pool(0, 22 if oncoming else -22, 11, strength=0.45)
    paint(p, 0, 0, colour, oncoming=oncoming)


def _boat(p, colour, length, sail):
    for side in (-1, 1):
        p.wire([(length * 0.3, side * length * 0.16, 0), (-length * 1.1, side * length * 0.36, 0)], "#e3ecff", 1,
               opacity=0.35, stroke_dasharray="14 3 6 4")
    props.boat(p, 0, 0, colour, length, sail)


def _ferry(p):
    """Far out, and so seen from the side as it heads right."""
    p.ellipse(-6, 1.5, 42, 2, SHADOW, opacity=0.3)
    p.line([(-58, 0.5), (30, 0.5)], "#ffe6e0", 0.9, opacity=0.5, stroke_dasharray="4 4 10 3 70")
    p.rect(-12, -22, 6, 8, "#d8566a")
    for left, width, top in ((-18, 30, -16), (-25, 45, -11)):
        p.rect(left, top, width, 5.2, "#ecd3dc", rx=1.2)
        p.line([(left + 3, top + 2.6), (left + width - 3, top + 2.6)], "#ff9d4d", 1.7, stroke_dasharray="1 3")
    p.polygon([(-30, -6), (34, -7), (27, 0), (-28, 0)], "#43306e")
    p.light(*iso.ground(8, -19), 0, LAMP, 0.9)


def _airship(p):
    skin, stripe = "#d9b3d1", "#d8568a"
    p.polygon([(-24, -7), (-39, -16), (-45, -16), (-41, 0), (-45, 16), (-39, 16), (-24, 7)], darker(stripe, 0.2))
    p.rect(-6, 11, 20, 7, "#43306e", rx=3)
    p.line([(-2, 15.5), (11, 15.5)], LAMP, 1.8, stroke_dasharray="1 3")
    p.ellipse(0, 0, 42, 13.5, p.linear((0, darker(skin, 0.35)), (0.55, skin), (1, "#ffc09a")))
    p.ellipse(0, 0, 42, 7.5, "none", stroke=darker(skin), stroke_width=0.5)
    p.rect(-17, -4, 38, 8, "#43306e", rx=2)
    p.line([(-13, 0), (17, 0)], lighter("#4fd8ff"), 2.6, stroke_dasharray="5 4 1 4")
    p.light(*iso.ground(-43, -16), 0, "#ff5566", 1)


def _bird(p, lift):
    p.line([(-7, -lift), (-3, -1.5 - lift * 0.6), (0, 0), (3, -1.5 - lift * 0.6), (7, -lift)], "#3a2458", 1.3)


def _sprite(name, paint, *arguments):
    picture = iso.Iso()
    paint(picture, *arguments)
    return picture.sprite(f"Prop_{name}")


def draw():
    sprites = [_sprite(f"{name}_{way}", _road_vehicle, paint, colour, way == "Near")
               for name, (paint, colour) in _ROAD_VEHICLES.items() for way in ("Away", "Near")]
    sprites += [_sprite("Tug", _boat, "#d8566a", 32, False), _sprite("Yacht", _boat, "#5a78c9", 26, True),
                _sprite("Ferry", _ferry), _sprite("Airship", _airship)]
    sprites += [_sprite(f"Bird{frame}", _bird, lift) for frame, lift in enumerate((4, 0.5, -2.5))]
    yield "Traffic.svg", sheet(sprites)
