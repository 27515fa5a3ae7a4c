"""The markup that puts a city's buildings, traffic and people in their places. The pieces are in content/templates/city/."""

import itertools

from drawing.city import plan

_FIGURES = ("Native_Female01", "Native_Male01", "Native_Female02", "Native_Male02")


def _pair(x, y):
    return f"{x:.3f},{y:.3f}"


def buildings(city, root="CityBuildings"):
    lines = [f'<{root} name="{city.name}Buildings">']
    for building_id, plot in city.plots.items():
        order = int(plan.point(plot.cell)[1])
        lines.append(f'  <{building_id}Building id="{building_id}" position="{_pair(*plot.position)}" z="{order}">')
        lines += [f'    <pathInfoList position="{_pair(point.x, point.y)}" radius="{point.radius}" '
                  f'widening="{point.widening}"/>' for point in plot.route]
        lines.append(f"  </{building_id}Building>")
    return "\n".join([*lines, f"</{root}>\n"])


def _roamers(roamer, head_start):
    (x0, y0), (x1, y1) = roamer.start, roamer.end
    for index in range(roamer.count):
        share = (index + head_start) / roamer.count
        yield (f'  <Roamer sprite="{roamer.sprite}" flipX="{str(roamer.mirrored).lower()}" '
               f'position="{_pair(x0 + (x1 - x0) * share, y0 + (y1 - y0) * share)}" speed="{roamer.speed}" '
               f'startX="{x0:g}" endX="{x1:g}" XYRate="{(y0 - y1) / (x1 - x0):.4f}"/>')


def life(city):
    lines = [f'<Object name="{city.name}Life">']
    for roamer, head_start in zip(city.roamers, itertools.cycle((0.25, 0.7, 0.45, 0.9))):
        lines += _roamers(roamer, head_start)
    lines.append('  <CitizenManager id="Citizens">')
    lines += [f'    <Object name="{figure}_{index}" position="{_pair(*place)}"/>'
              for index, (figure, place) in enumerate(zip(itertools.cycle(_FIGURES), city.citizens))]
    lines += ["  </CitizenManager>", '  <Flock position="-6.5,3.1"/>']
    if city.water:
        lines.append(f'  <WaterGlints position="{city.sun_x / 100:g},1.85" area="1.1,1"/>')
    return "\n".join([*lines, f'  <Drift colors="{" ".join(city.palette.blossom)}"/>', "</Object>\n"])
