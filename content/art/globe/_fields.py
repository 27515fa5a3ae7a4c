"""Smooth random fields on the sphere and a map's grid of latitudes and longitudes, shared by the globe's pictures."""

import numpy

# An equirectangular map: its width is the equator, and its middle is longitude 0. It fits an atlas page.
WIDTH, HEIGHT = 2040, 1020


def grid(width=WIDTH, height=HEIGHT):
    """The latitude and longitude, in degrees, of every pixel's centre, as two arrays of (height, width)."""
    longitude = (numpy.arange(width) + 0.5) / width * 360 - 180
    latitude = 90 - (numpy.arange(height) + 0.5) / height * 180
    return numpy.meshgrid(latitude, longitude, indexing="ij")


def on_sphere(latitude, longitude):
    """Points on the unit ball, so that a field sampled there has no seam at the date line and no pinch at a pole."""
    lat, lon = numpy.radians(latitude), numpy.radians(longitude)
    return numpy.cos(lat) * numpy.sin(lon), numpy.sin(lat), numpy.cos(lat) * numpy.cos(lon)


class Noise:
    """Value noise in three dimensions, smooth and between 0 and 1, summed over octaves into fractal detail."""

    def __init__(self, seed):
        random = numpy.random.default_rng(seed)
        self.values = random.random(256)
        self.shuffle = random.permutation(256)

    def _hash(self, x, y, z):
        s = self.shuffle
        return self.values[s[(s[(s[x & 255] + y) & 255] + z) & 255]]

    def single(self, x, y, z):
        cells = [numpy.floor(axis).astype(numpy.int64) for axis in (x, y, z)]
        fraction = [axis - cell for axis, cell in zip((x, y, z), cells)]
        ease = [f * f * f * (f * (f * 6 - 15) + 10) for f in fraction]
        result = 0
        for corner in range(8):
            offset = [(corner >> bit) & 1 for bit in range(3)]
            weight = 1
            for e, o in zip(ease, offset):
                weight = weight * (e if o else 1 - e)
            result = result + weight * self._hash(*(c + o for c, o in zip(cells, offset)))
        return result

    def fractal(self, point, frequency, octaves, falloff=0.5, spread=0.45):
        x, y, z = point
        total, amplitude, norm = 0, 1.0, 0
        for octave in range(octaves):
            # Each octave is shifted so that their lattices do not line up.
            shift = octave * 17.31
            total = total + amplitude * self.single(x * frequency + shift, y * frequency - shift, z * frequency + shift)
            norm += amplitude
            amplitude *= falloff
            frequency *= 2.03
        # Sums of octaves crowd round the middle; spread them back over most of 0..1.
        return numpy.clip((total / norm - 0.5) * (1 + octaves * spread) + 0.5, 0, 1)


def smoothstep(low, high, value):
    t = numpy.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blur(field, radius):
    """A box blur run three times, close to a Gaussian; it wraps round at the date line."""
    result = field.astype(numpy.float64)
    for _ in range(3):
        for axis, wrap in ((1, True), (0, False)):
            padded = numpy.pad(result, [(0, 0), (radius, radius)] if axis else [(radius, radius), (0, 0)],
                               mode="wrap" if wrap else "edge")
            summed = numpy.cumsum(padded, axis=axis)
            summed = numpy.concatenate([numpy.zeros_like(summed.take([0], axis=axis)), summed], axis=axis)
            size = result.shape[axis]
            result = (summed.take(range(2 * radius + 1, 2 * radius + 1 + size), axis=axis)
                      - summed.take(range(0, size), axis=axis)) / (2 * radius + 1)
    return result
