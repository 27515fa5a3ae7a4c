"""Colours as "#rrggbb" texts, and the dusk light that falls on every solid."""

from functools import cache

INK = "#12102b"
SHADOW = "#120e33"
LAMP = "#ffd98a"
WHITE = "#ffffff"

_SKY_LIGHT = "#fff1e6"
_SUN_LIGHT = "#e8795f"
_SHADE = "#1d1c55"


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


@cache
def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    pairs = zip(channels(first), channels(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighter(colour, share=0.3):
    return mix(colour, _SKY_LIGHT, share)


def darker(colour, share=0.3):
    return mix(colour, _SHADE, share)


def tones(colour):
    """The lit top, the warm left and the cool dark right of a solid of this colour."""
    return lighter(colour, 0.2), darker(mix(colour, _SUN_LIGHT, 0.1), 0.08), darker(colour, 0.46)


def lit(colour, normal):
    """The tone of a face that looks along the unit vector `normal`, given as (u, v, z)."""
    top, left, right = tones(colour)
    u, v, z = normal
    sideways = u * u + v * v
    if sideways < 1e-6:
        return top
    turned_away = (max(u, 0) ** 2 + min(v, 0) ** 2) / sideways
    return mix(mix(left, right, turned_away), top, max(z, 0) ** 2)
