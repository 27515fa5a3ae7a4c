"""Lays the pictures of one pack out on atlas pages."""

import io
import math

from cache import code_digest
from model import Asset, short_number

PAGE_SIZE = 2048
PADDING = 2
LARGEST_SPRITE = PAGE_SIZE - 2 * PADDING
# A page is loaded when one of its sprites is first drawn, so a backdrop must not share one with an icon.
BACKDROP_AREA = 640 * 640
# Unpacks as fast as any level, packs a page in about a second, and comes out smaller than the page as a PNG.
COMPRESSION_LEVEL = 12
# The game unpacks a page a few rows at a time, holding only this much of what came before: 128 rows of a full page.
WINDOW_LOG = 20


class Skyline:
    """A page that is filled from the top, remembering only the outline of what it holds."""

    def __init__(self, width):
        self.width = width
        self.steps = [(0, 0)]  # (x, depth), from left to right; each runs to the next
        self.placed = []

    def place(self, picture):
        width, height = (side + 2 * PADDING for side in picture.size)
        spots = [(self._depth(index, x + width), x) for index, (x, _) in enumerate(self.steps) if x + width <= self.width]
        if not spots or min(spots)[0] + height > PAGE_SIZE:
            return False
        y, x = min(spots)
        right = x + width
        depth_at_right = next(depth for start, depth in reversed(self.steps) if start <= right)
        steps = [step for step in self.steps if step[0] < x] + [(x, y + height), (right, depth_at_right)]
        steps += [step for step in self.steps if step[0] > right]
        self.steps = [step for index, step in enumerate(steps) if index == 0 or step[1] != steps[index - 1][1]]
        self.placed.append((picture, x + PADDING, y + PADDING))
        return True

    def _depth(self, first, right):
        deepest = 0
        for x, depth in self.steps[first:]:
            if x >= right:
                break
            deepest = max(deepest, depth)
        return deepest


def lay_out(pictures):
    """Returns the pages, each a list of (picture, x, y)."""
    waiting = sorted(pictures, key=lambda picture: (-picture.size[1], -picture.size[0], picture.name))
    pages = []
    while waiting:
        area = sum((picture.size[0] + 2 * PADDING) * (picture.size[1] + 2 * PADDING) for picture in waiting)
        widest = max(picture.size[0] for picture in waiting) + 2 * PADDING
        snug = min(PAGE_SIZE, max(widest, math.ceil(math.sqrt(area) * 1.15)))
        for width in (snug, PAGE_SIZE):
            page = Skyline(width)
            left_over = [picture for picture in waiting if not page.place(picture)]
            if not left_over or width == PAGE_SIZE:
                break
        pages.append(page.placed)
        waiting = left_over
    return pages


def pages_of(pictures):
    groups = {}
    for picture in pictures:
        is_backdrop = picture.size[0] * picture.size[1] >= BACKDROP_AREA
        groups.setdefault(picture.source if is_backdrop else "", []).append(picture)
    return [page for _, group in sorted(groups.items()) for page in lay_out(group)]


def build_page(name, placed, cache):
    """Returns the page's asset and those of its sprites. The page's details are its width and height."""
    layout = [(picture.blob, picture.size, x, y) for picture, x, y in placed]
    blob = cache.memo((code_digest("atlas"), layout), lambda: cache.put_blob(_paint(layout, cache)))
    first = placed[0][0]
    width, height = _page_size(layout)
    assets = [Asset("atlas", name, first.pack, first.source, entry=f"atlases/{name}.rgba.zst", blob=blob,
                    details=f"{width} {height}")]
    for picture, x, y in placed:
        measures = (x, y, *picture.size, *picture.pivot, picture.density, *picture.slices, picture.opaque)
        details = " ".join([name, *map(short_number, measures)])
        assets.append(Asset("sprite", picture.name, picture.pack, picture.source, picture.line, details=details))
    return assets


def _page_size(layout):
    return (max(x + size[0] for _, size, x, _ in layout) + PADDING,
            max(y + size[1] for _, size, _, y in layout) + PADDING)


def _paint(layout, cache):
    """The page's pixels with their alpha premultiplied, compressed: the game only has to unpack them, which takes a
    fraction of the time that decoding a picture file would at every start."""
    import numpy
    import zstandard
    from PIL import Image

    page_width, page_height = _page_size(layout)
    page = numpy.zeros((page_height, page_width, 4), numpy.uint8)
    for blob, (width, height), x, y in layout:
        pixels = numpy.asarray(Image.open(io.BytesIO(cache.blob(blob))).convert("RGBA"))
        # Repeating the edge keeps a neighbour's colour out of filtered samples.
        extruded = numpy.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
        page[y - PADDING:y + height + PADDING, x - PADDING:x + width + PADDING] = extruded
    parameters = zstandard.ZstdCompressionParameters.from_level(COMPRESSION_LEVEL, window_log=WINDOW_LOG)
    return zstandard.ZstdCompressor(compression_params=parameters).compress(premultiplied(page).tobytes())


def premultiplied(page):
    """Each colour times its alpha over 255, rounded to the nearest."""
    import numpy

    product = page[..., :3].astype(numpy.uint32) * page[..., 3:] + 128
    colours = ((product + (product >> 8)) >> 8).astype(numpy.uint8)
    return numpy.concatenate([colours, page[..., 3:]], axis=2)
