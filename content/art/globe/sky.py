"""The night sky behind the headquarters' globes: a deep blue, a faint nebula and scattered stars, as one tile.

The globe scrolls it as it turns, so every part of it wraps: the nebula is noise built from whole waves of the tile,
and a star near an edge is drawn again across it. It stays dim, so that the globe, its pins and the buttons keep the
eye.
"""

import numpy

from _fields import smoothstep
from _picture import embedded, sheet

# A backdrop of its own page: the atlas gives a picture this large a page that is loaded only where it is drawn.
SIZE = 640
NIGHT = numpy.array([8, 14, 36])
# The nebula's two gases: a violet glow and a cooler blue round it.
VIOLET = numpy.array([62, 40, 112])
BLUE = numpy.array([22, 52, 104])
# Star colours from the cool to the warm, most of them near white.
STAR_COLOURS = numpy.array([[196, 214, 255], [232, 238, 255], [255, 255, 255], [255, 236, 214]])


def _clouds(random, softness):
    """Noise in 0..1 that wraps at the tile's edges: random waves, the long ones strongest, each a whole number of
    times across the tile."""
    waves = numpy.fft.fftfreq(SIZE) * SIZE
    across, down = numpy.meshgrid(waves, waves)
    length = numpy.hypot(across, down)
    # Nothing longer than the tile, and little shorter than a few pixels.
    weight = numpy.where(length > 0, 1 / numpy.maximum(length, 1) ** softness, 0) * numpy.exp(-(length / 90) ** 2)
    spectrum = numpy.fft.fft2(random.standard_normal((SIZE, SIZE))) * weight
    field = numpy.real(numpy.fft.ifft2(spectrum))
    low, high = numpy.percentile(field, (1, 99.5))
    return numpy.clip((field - low) / (high - low), 0, 1)


def _nebula(random):
    """How much of each gas there is: broad banks, and wisps inside them where a finer field runs high."""
    banks = _clouds(random, 2.4)
    wisps = _clouds(random, 1.3)
    violet = smoothstep(0.4, 1.0, banks) * (0.35 + 0.65 * wisps)
    blue = smoothstep(0.2, 0.75, banks) * smoothstep(0.25, 0.9, wisps) * (1 - violet)
    return violet, blue


def _stars(random):
    """Light added by each star: a small round spot, most of them faint, and a soft halo round the few bright ones."""
    light = numpy.zeros((SIZE, SIZE, 3))
    count = 460
    x, y = random.uniform(0, SIZE, (2, count))
    # Many dim stars and few bright ones.
    brightness = 0.22 + 0.78 * random.random(count) ** 4
    colours = STAR_COLOURS[random.integers(0, len(STAR_COLOURS), count)] / 255
    pixels = numpy.arange(SIZE) + 0.5
    for star in range(count):
        reach = 2 if brightness[star] < 0.6 else 6
        columns = numpy.arange(int(x[star]) - reach, int(x[star]) + reach + 1)
        rows = numpy.arange(int(y[star]) - reach, int(y[star]) + reach + 1)
        across = pixels[columns % SIZE] - x[star]
        down = pixels[rows % SIZE] - y[star]
        # The offsets of pixels taken from across an edge, measured the short way round.
        across -= SIZE * numpy.round(across / SIZE)
        down -= SIZE * numpy.round(down / SIZE)
        distance = numpy.hypot(*numpy.meshgrid(across, down))
        spot = numpy.exp(-(distance / 0.75) ** 2)
        if reach > 2:
            spot = spot + 0.12 * numpy.exp(-(distance / 2.2) ** 2)
        light[numpy.ix_(rows % SIZE, columns % SIZE)] += spot[..., None] * brightness[star] * colours[star]
    return light


def _sky():
    random = numpy.random.default_rng(97)
    violet, blue = _nebula(random)
    colour = NIGHT + violet[..., None] * (VIOLET - NIGHT) * 0.6 + blue[..., None] * (BLUE - NIGHT) * 0.5
    # Stars show less through the thick of the nebula, as through a haze.
    haze = 1 - 0.35 * violet[..., None]
    colour = colour + _stars(random) * 235 * haze
    return numpy.clip(colour, 0, 255).astype(numpy.uint8)


def draw():
    yield "sky.svg", sheet([embedded("Globe_Sky", _sky(), "RGB")])
