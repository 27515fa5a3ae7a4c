"""Every unit at every grade, as frames. A unit is one sprite, so that a crowd of them stays cheap to draw."""

from dataclasses import dataclass

import _infantry as infantry
import _vehicles as vehicles
from drawing import forces
from drawing.canvas import sheet

ICON_SIZE = 128
# Units are small and the camera zooms in on them.
DENSITY = 2


@dataclass(frozen=True)
class Pose:
    phase: float = 0  # how far through its cycle of steps, tracks or rotor blades
    moving: bool = False
    recoil: int = 0
    cheering: bool = False


POSES = {f"Move{frame}": Pose(frame / 4, moving=True) for frame in range(4)}
POSES |= {"Aim": Pose(), "Fire": Pose(0.5, recoil=1), "Cheer": Pose(cheering=True)}

UNITS = {"Trooper": infantry.trooper, "Ranger": infantry.ranger, "Tank": vehicles.tank,
         "RocketTruck": vehicles.rocket_truck, "Jet": vehicles.jet, "Helicopter": vehicles.helicopter}
AIRCRAFT = ("Jet", "Helicopter")


def _drawn(paint, *arguments):
    picture = forces.picture()
    paint(picture, *arguments)
    return picture


def _sprites(unit, grade):
    paint = UNITS[unit]
    for name, pose in POSES.items():
        yield _drawn(paint, grade, pose).sprite(f"{unit}_{grade}_{name}", DENSITY)
    if unit in AIRCRAFT:
        yield _drawn(vehicles.aircraft_shadow, paint, grade, Pose()).sprite(f"{unit}_{grade}_Shadow", 1)


def _templates(unit, grade):
    """What a building takes from the bundle, made from the pieces in content/templates/city/Units.xml."""
    name = f"{unit}_{grade}"
    return f"""<Templates>
  <{unit}Unit name="{name}" unit="{name}"/>
  <{unit}Group name="{name}Group" unit="{name}"/>
  <Image name="{name}UI" sprite="Icon_{name}" anchor="center" size="{ICON_SIZE}"/>
</Templates>
"""


def draw():
    icons = []
    for unit, paint in UNITS.items():
        for grade in forces.GRADES:
            bundle = f"{unit.lower()}_{grade}.bundle"
            yield f"{bundle}/{unit}_{grade}.svg", sheet(list(_sprites(unit, grade)))
            yield f"{bundle}/{unit}_{grade}Templates.xml", _templates(unit, grade)
        icons += [_drawn(paint, grade, Pose()).icon(f"Icon_{unit}_{grade}", ICON_SIZE) for grade in forces.GRADES]
    yield "sprites.bundle/UnitIcons.svg", sheet(icons)
