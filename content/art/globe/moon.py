"""The Moon's map for its globe: grey highlands, dark seas of old lava, and craters of every size.

Craters are measured on the ball, not on the map, so they stay round however near a pole they lie.
"""

import numpy

from _fields import Noise, blur, grid, on_sphere, smoothstep
from _picture import embedded, sheet

WIDTH, HEIGHT = 1020, 510
# The dark seas, as (latitude, longitude, radius in degrees).
SEAS = ((32, -15, 16), (18, 18, 11), (8, 32, 9), (-12, -25, 14), (-20, 40, 8), (28, 52, 7), (0, -58, 12),
        (-30, 150, 9), (20, 140, 6))


def _angle_from(point, latitude, longitude):
    x, y, z = point
    cx, cy, cz = on_sphere(numpy.array(latitude), numpy.array(longitude))
    return numpy.degrees(numpy.arccos(numpy.clip(x * cx + y * cy + z * cz, -1, 1)))


def _craters(point, shape):
    """The height that craters add: a bowl inside, a raised rim, and a little spilt ground round it."""
    random = numpy.random.default_rng(41)
    height = numpy.zeros(shape)
    for _ in range(420):
        # Many small ones and a few large: the size falls off steeply.
        radius = 0.6 + 10 * random.random() ** 6
        latitude = numpy.degrees(numpy.arcsin(random.uniform(-1, 1)))
        longitude = random.uniform(-180, 180)
        distance = _angle_from(point, latitude, longitude) / radius
        bowl = -(1 - numpy.clip(distance, 0, 1) ** 2) * 0.6
        rim = numpy.exp(-((distance - 1) / 0.2) ** 2) * 0.3
        spill = numpy.exp(-((distance - 1.4) / 0.4) ** 2) * 0.08 * (distance > 1)
        height += (bowl + rim + spill) * (0.3 + radius / 12) * (distance < 2.5)
    return height


def _moon():
    latitude, longitude = grid(WIDTH, HEIGHT)
    point = on_sphere(latitude, longitude)
    noise = Noise(53)
    ground = noise.fractal(point, 5, 6, spread=0.2)
    seas = numpy.zeros_like(latitude)
    # Their shores wander, as lava does.
    wobble = (noise.fractal(point, 4, 4, spread=0.3) - 0.5) * 0.9
    for sea_latitude, sea_longitude, radius in SEAS:
        reach = _angle_from(point, sea_latitude, sea_longitude) / radius + wobble
        seas = numpy.maximum(seas, smoothstep(1.35, 0.45, reach))
    height = _craters(point, latitude.shape) + (ground - 0.5) * 0.4
    # Lit from the upper left, so that every rim has a bright and a shadowed side.
    across = numpy.roll(height, 1, axis=1) - height
    down = numpy.vstack([numpy.zeros((1, WIDTH)), height[:-1] - height[1:]])
    # A step across the map is shorter towards the poles, and so steeper for the same change of height.
    across /= numpy.maximum(numpy.cos(numpy.radians(latitude)), 0.2)
    shade = numpy.clip((across + down) * 1.6, -0.22, 0.22)
    brightness = (0.64 + (ground - 0.5) * 0.2) * (1 - seas * 0.34) + shade
    grey = numpy.clip(brightness, 0, 1)
    colour = numpy.stack([grey * 232, grey * 230, grey * 236], axis=-1)
    return numpy.clip(colour, 0, 255).astype(numpy.uint8)


def draw():
    yield "moon.svg", sheet([embedded("Moon_Surface", _moon(), "RGB")])
