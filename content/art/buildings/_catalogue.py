"""The player's buildings by id."""

from dataclasses import dataclass

import _bases as bases
import _turrets as turrets
from drawing import iso
from drawing.city import plan


@dataclass(frozen=True)
class Building:
    body: object  # (picture, grade)
    part_name: str = ""
    part: object = None  # (picture, grade, phase): what moves, drawn over the body
    frames: int = 1
    muzzle: object = None  # (grade) -> the place that a turret's shots leave from

    def draw(self, picture, grade):
        self.body(picture, grade)
        if self.part:
            self.part(picture, grade, 0)

    def muzzle_offset(self, grade):
        """From the building's position to its muzzle, in world units."""
        return plan.world(*iso.project(*self.muzzle(grade)))


BUILDINGS = {
    "Main": Building(bases.command_post, "Radar", bases.radar, 12),
    "Barracks": Building(bases.barracks),
    "Battery": Building(turrets.battery, "Barrel", turrets.barrels, muzzle=turrets.battery_muzzle),
    "TankDepot": Building(bases.tank_depot),
    "Airfield": Building(bases.airfield),
    "RocketYard": Building(bases.rocket_yard),
    "Helipad": Building(bases.helipad),
    "BeamTower": Building(turrets.beam_tower, "Orb", turrets.orb, 6, turrets.beam_muzzle),
}
