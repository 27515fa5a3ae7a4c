"""Reads the world's coastlines from the low-resolution shoreline database, and turns them into a mask of the land.

The database cuts every shoreline into pieces, one for each square of 10 degrees, stored as offsets from the square's
south-west corner. Drawn together they close again, so the sea can be flooded from a few points that lie in it, and
whatever the flood does not reach is land.
"""

import numpy
from PIL import Image, ImageDraw

from _fields import blur

SHORELINES = "/usr/share/gmt-gshhg/binned_GSHHS_l.nc"

# Levels of a piece: the shore of land, of a lake, of an island in a lake, of a pond on it; the edge of the Antarctic
# ice shelf, and the Antarctic shore under the ice.
LAND, LAKE, ICE_FRONT = 1, 2, 5

# Points in seas that the coarse shorelines close off from the oceans, as latitude and longitude.
SEAS = ((0, -150), (0, 150), (30, -40), (-30, 80), (85, 0), (-65, 0), (35, 18), (43, 34), (42, 50), (60, -85),
        (58, 20), (20, 38), (27, 51), (12, 45))
# A point in the sea, from which a flood reaches round every lake.
LAKES_FROM = (0, -150)
# Points well inland. A seed whose flood reaches one lay in a lake that the coarse shores leave open, and is dropped.
INLAND = ((55.75, 37.6), (39.9, 116.4), (41.9, -87.6), (-15, -55), (5, 20), (-25, 135))


def pieces():
    """Yields (level, latitudes, longitudes) for each piece of shoreline, longitudes within -180..180."""
    import h5py

    with h5py.File(SHORELINES, "r") as data:
        read = lambda name: data[name][()]
        columns = int(read("N_bins_in_360_longitude_range")[0])
        square = int(read("Bin_size_in_minutes")[0]) / 60
        first, count = read("Id_of_first_segment_in_a_bin"), read("N_segments_in_a_bin")
        packed, start = read("Embedded_npts_levels_exit_entry_for_a_segment"), read("Id_of_first_point_in_a_segment")
        # The offsets are unsigned, in 65535ths of a square, though stored as signed numbers.
        east = read("Relative_longitude_from_SW_corner_of_bin").view(numpy.uint16) / 65535 * square
        north = read("Relative_latitude_from_SW_corner_of_bin").view(numpy.uint16) / 65535 * square
    for square_index in range(len(first)):
        west = square_index % columns * square
        # A square east of the date line is moved as a whole, so that none of its pieces is cut in two.
        if west >= 180:
            west -= 360
        south = 90 - (square_index // columns + 1) * square
        for piece in range(first[square_index], first[square_index] + count[square_index]):
            points = slice(start[piece], start[piece] + (packed[piece] >> 9))
            yield (packed[piece] >> 6) & 7, south + north[points], west + east[points]


def _to_pixels(latitudes, longitudes, width, height):
    return list(zip((longitudes + 180) / 360 * width, (90 - latitudes) / 180 * height))


def _pixel(place, width, height):
    (x, y), = _to_pixels(numpy.array([place[0]]), numpy.array([place[1]]), width, height)
    return min(int(x), width - 1), min(int(y), height - 1)


def _flood(lines, seeds, width, height, inland=()):
    """The pixels that a flood from the seeds reaches without crossing the lines, as a boolean array."""
    picture = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(picture)
    for line in lines:
        pen.line(line, fill=255, width=1)
    # Each seed floods with a value of its own, so that one that spilt onto the land can be told apart.
    for index, seed in enumerate(seeds, 1):
        if picture.getpixel(_pixel(seed, width, height)) == 0:
            ImageDraw.floodfill(picture, _pixel(seed, width, height), index)
    spilt = {picture.getpixel(_pixel(place, width, height)) for place in inland}
    pixels = numpy.asarray(picture)
    return (pixels > 0) & (pixels <= len(seeds)) & ~numpy.isin(pixels, list(spilt))


def land_mask(width, height):
    """How much of each pixel is land or ice, from 0 to 1; the shore is softened by a pixel."""
    shores, lakes = [], []
    for level, latitudes, longitudes in pieces():
        line = _to_pixels(latitudes, longitudes, width, height)
        if level in (LAND, ICE_FRONT):
            shores.append(line)
        elif level == LAKE:
            lakes.append(line)
    sea = _flood(shores, SEAS, width, height, INLAND)
    lake = ~_flood(lakes, [LAKES_FROM], width, height)
    # The lines themselves belong to neither side: the shore is counted as land, a lake's own edge as water.
    water = sea | lake
    return blur((~water).astype(numpy.float32), 1)
