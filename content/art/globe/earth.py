"""The Earth's maps for the headquarters' globe: its day side, the lights of its night side, and its clouds.

The continents come from real shorelines, so that a city's marker, placed by its latitude and longitude, stands where
the city is. Climate is painted from latitude, the distance to the sea and noise: ice at the poles, deserts on the
tropics' dry belts and far inland, forest where it is wet.
"""

import os

import numpy

import _coast
from _picture import embedded, sheet
from _fields import HEIGHT, WIDTH, Noise, blur, grid, on_sphere, smoothstep

CITIES = os.path.join(os.path.dirname(__file__), "../../tables/Cities.tsv")

# Where the lights of the night side gather: the table's cities, and these other large ones (latitude, longitude).
METROPOLISES = (
    (40.7, -74.0), (34.05, -118.2), (41.9, -87.6), (29.8, -95.4), (33.4, -112.1), (25.8, -80.2), (47.6, -122.3),
    (43.7, -79.4), (45.5, -73.6), (19.4, -99.1), (-23.5, -46.6), (-22.9, -43.2), (-34.6, -58.4), (-33.4, -70.6),
    (4.7, -74.1), (-12.0, -77.0), (51.5, -0.1), (48.9, 2.35), (52.5, 13.4), (40.4, -3.7), (41.9, 12.5), (55.75, 37.6),
    (59.9, 30.3), (41.0, 29.0), (52.2, 21.0), (50.1, 8.7), (45.5, 9.2), (53.5, -2.2), (30.0, 31.2), (6.5, 3.4),
    (-26.2, 28.0), (-1.3, 36.8), (24.7, 46.7), (25.2, 55.3), (35.7, 51.4), (33.7, 73.1), (28.6, 77.2), (19.1, 72.9),
    (13.1, 80.3), (12.97, 77.6), (22.6, 88.4), (23.8, 90.4), (13.75, 100.5), (1.35, 103.8), (-6.2, 106.8),
    (14.6, 121.0), (21.0, 105.8), (10.8, 106.7), (22.3, 114.2), (23.1, 113.3), (31.2, 121.5), (39.9, 116.4),
    (30.6, 114.3), (30.7, 104.1), (34.3, 108.9), (37.6, 127.0), (35.2, 129.1), (34.7, 135.5), (35.2, 136.9),
    (43.1, 141.35), (25.0, 121.5), (-33.9, 151.2), (-37.8, 145.0), (-27.5, 153.0), (-31.95, 115.9), (-36.85, 174.8),
    (64.1, -21.9), (60.2, 24.9), (59.3, 18.1), (61.2, -149.9), (49.3, -123.1), (39.7, -105.0), (38.9, -77.0),
)

# The great deserts and the wettest forests, as (latitude, longitude, radius in degrees, strength).
DRY = ((23, 5, 14, 0.9), (22, 25, 12, 0.9), (23, 45, 10, 0.85), (32, 58, 9, 0.6), (42, 62, 9, 0.6), (42, 100, 11, 0.6),
       (38, 83, 7, 0.7), (-25, 130, 14, 0.75), (-23, 18, 7, 0.6), (-23, -69, 5, 0.7), (33, -113, 7, 0.6),
       (27, 70, 5, 0.5), (17, -5, 8, 0.6))
WET = ((-4, -62, 14, 0.8), (0, 20, 10, 0.7), (25, 110, 12, 0.6), (5, 110, 16, 0.8), (22, 88, 6, 0.5),
       (35, -84, 10, 0.4), (48, 10, 12, 0.3), (55, 40, 16, 0.25), (-20, -50, 10, 0.35), (10, 78, 6, 0.3))
OCEAN_DEEP, OCEAN_SHALLOW = (7, 26, 66), (22, 84, 140)
FOREST, MEADOW, STEPPE, DESERT, DUNES, TUNDRA, ICE = ((28, 74, 38), (72, 112, 52), (128, 122, 74), (186, 150, 98),
                                                      (206, 172, 116), (104, 106, 88), (232, 240, 248))


def _cities():
    with open(CITIES, encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table if not line.startswith("#")]
    header, rows = rows[0], rows[1:]
    places = []
    for row in rows:
        record = dict(zip(header, row))
        if record["countryCode"] == "MOON":
            continue
        places.append((_degrees(record["latitude"]), _degrees(record["longitude"])))
    return places


def _degrees(text):
    value = float(text.rstrip("NSEW").rstrip("°"))
    return -value if text[-1] in "SW" else value


def _mix(low, high, amount):
    return numpy.asarray(low, float) + (numpy.asarray(high, float) - low) * amount[..., None]


def _day(land, latitude, point):
    noise = Noise(11)
    coast_distance = 1 - blur(land, 40)
    shallow = blur(land, 6)
    detail = noise.fractal(point, 6, 6)
    relief = noise.fractal(point, 9, 5)

    polar = numpy.abs(latitude)
    # Dry where the trade winds sink, about 25 degrees from the equator, far from any sea, and in the great deserts.
    dry_belt = numpy.exp(-((polar - 24) / 9) ** 2) * 0.35
    dryness = numpy.clip(dry_belt + _regions(DRY, latitude, point) - _regions(WET, latitude, point)
                         + (1 - coast_distance) * 0.3 + (detail - 0.5) * 0.5, 0, 1)
    cold = smoothstep(48, 70, polar + (detail - 0.5) * 16)

    ground = _mix(FOREST, MEADOW, smoothstep(0.1, 0.4, dryness))
    ground = _mix(ground, STEPPE, smoothstep(0.35, 0.55, dryness))
    ground = _mix(ground, DESERT, smoothstep(0.5, 0.7, dryness))
    ground = _mix(ground, DUNES, smoothstep(0.75, 0.95, dryness) * relief)
    ground = _mix(ground, TUNDRA, cold)
    icy = smoothstep(66, 74, polar + (detail - 0.5) * 14) + (latitude < -62)
    greenland = _regions(((74, -41, 13, 1.5),), latitude, point)
    ground = _mix(ground, ICE, numpy.clip(icy + greenland, 0, 1))
    # Hills darken one side and lighten the other, as if lit from the north-west.
    slope = numpy.roll(relief, 1, axis=1) - relief + numpy.roll(relief, 1, axis=0) - relief
    ground *= (1 + numpy.clip(slope * 10, -0.12, 0.12) + (relief - 0.5) * 0.18)[..., None]

    depth = smoothstep(0, 0.5, shallow)
    sea = _mix(OCEAN_DEEP, OCEAN_SHALLOW, depth * 0.8 + (detail - 0.5) * 0.25)
    sea_ice = smoothstep(76, 84, polar + (detail - 0.5) * 10)
    sea = _mix(sea, (200, 214, 228), sea_ice * 0.85)
    colour = _mix(sea, (0, 0, 0), land) + ground * land[..., None]
    return numpy.clip(colour, 0, 255).astype(numpy.uint8)


def _regions(regions, latitude, point):
    """The strongest of several soft round patches, each (latitude, longitude, radius in degrees, strength)."""
    x, y, z = point
    result = numpy.zeros_like(latitude)
    for centre_latitude, centre_longitude, radius, strength in regions:
        cx, cy, cz = on_sphere(numpy.array(centre_latitude), numpy.array(centre_longitude))
        angle = numpy.degrees(numpy.arccos(numpy.clip(x * cx + y * cy + z * cz, -1, 1)))
        result = numpy.maximum(result, strength * numpy.exp(-(angle / radius) ** 2))
    return result


def _lights(land, latitude, longitude, point):
    """Warm specks where people live: thick round the great cities, thin along coasts, none on ice or in deserts."""
    noise = Noise(23)
    cluster = noise.fractal(point, 9, 5)
    near_sea = blur(land, 8) * smoothstep(0.2, 0.9, 1 - blur(land, 24))
    habitable = land * (1 - smoothstep(55, 68, numpy.abs(latitude))) * (latitude > -50)
    crowd = numpy.zeros_like(land)
    cos_lat = numpy.cos(numpy.radians(latitude))
    for place_latitude, place_longitude in _cities() + list(METROPOLISES):
        east = (longitude - place_longitude + 180) % 360 - 180
        distance = numpy.hypot((latitude - place_latitude), east * cos_lat)
        crowd = numpy.maximum(crowd, numpy.exp(-(distance / 1.6) ** 2))
    density = habitable * (0.05 + 0.35 * near_sea + 0.9 * crowd) * smoothstep(0.42, 0.7, cluster + crowd * 0.3)

    random = numpy.random.default_rng(5)
    specks = (random.random(land.shape) < density * 0.2).astype(numpy.float64)
    glow = blur(specks, 1) * 3.5 + blur(specks, 4) * 5 + crowd * habitable * 0.2
    brightness = numpy.clip(specks * 0.9 + glow, 0, 1)
    warm = numpy.stack([brightness * 255, brightness * 196, brightness * 110], axis=-1)
    return numpy.clip(warm, 0, 255).astype(numpy.uint8)


def _clouds():
    """White with coverage in alpha: bands over the equator and the stormy middle latitudes, clear over the tropics.
    Clouds are soft, so half the day map's size serves, and it keeps the memory of the globe's pictures down."""
    latitude, longitude = grid(WIDTH // 2, HEIGHT // 2)
    point = on_sphere(latitude, longitude)
    noise = Noise(37)
    warp = noise.fractal(point, 2.5, 3, spread=0)
    x, y, z = point
    swirl = (x + (warp - 0.5) * 0.7, y + (warp - 0.5) * 0.35, z - (warp - 0.5) * 0.7)
    # Stretched east to west, as winds draw clouds out.
    body = _stretched(noise.fractal((swirl[0] * 1.3, swirl[1] * 2.2, swirl[2] * 1.3), 3.5, 8, 0.58, spread=0))
    polar = numpy.abs(latitude)
    climate = 0.5 + 0.18 * numpy.exp(-(polar / 8) ** 2) - 0.22 * numpy.exp(-((polar - 24) / 9) ** 2) \
        + 0.2 * numpy.exp(-((polar - 55) / 14) ** 2)
    cover = smoothstep(0.36, 0.7, body * climate * 1.25)
    shade = 226 + body * 28
    colour = numpy.stack([shade, shade + 3, shade + 8, cover * 215], axis=-1)
    return numpy.clip(colour, 0, 255).astype(numpy.uint8)


def _stretched(field):
    """The field spread so that its lowest and highest hundredths reach 0 and 1."""
    low, high = numpy.percentile(field, (1, 99))
    return numpy.clip((field - low) / (high - low), 0, 1)


def draw():
    latitude, longitude = grid()
    point = on_sphere(latitude, longitude)
    land = _coast.land_mask(WIDTH, HEIGHT)
    yield "earth.svg", sheet([embedded("Earth_Day", _day(land, latitude, point), "RGB"),
                              embedded("Earth_Lights", _lights(land, latitude, longitude, point), "RGB"),
                              embedded("Earth_Clouds", _clouds(), "RGBA")])
