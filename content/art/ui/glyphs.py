"""Line icons on a 48-unit grid. They are white, to be tinted where they are used."""

import math


def solid(path):
    return f'<path d="{path}" fill="#fff" stroke-width="3"/>'


def line(path, width=5):
    return f'<path d="{path}" stroke-width="{width}"/>'


def ring(x, y, radius, width=4):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" stroke-width="{width}"/>'


def dot(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#fff" stroke="none"/>'


def spokes(radii, count):
    """A closed outline that goes round `count` times through the given radii."""
    steps = count * len(radii)
    corners = ((radii[i % len(radii)], 2 * math.pi * i / steps) for i in range(steps))
    return "M" + "L".join(f"{24 + r * math.sin(a):.1f} {24 - r * math.cos(a):.1f}" for r, a in corners) + "Z"


GLYPHS = {
    "Close": line("M11 11L37 37M37 11L11 37"),
    "Check": line("M8 25L19 36L40 13", 6),
    "Plus": line("M24 9V39M9 24H39", 7),
    "Minus": line("M9 24H39", 7),
    "Left": line("M30 9L15 24L30 39", 6),
    "Right": line("M18 9L33 24L18 39", 6),
    "Up": line("M9 31L24 16L39 31", 6),
    "Down": line("M9 18L24 33L39 18", 6),
    "Arrow": solid("M6 19H25V9L43 24L25 39V29H6Z"),
    "Upgrade": solid("M24 5L42 25H31V42H17V25H6Z"),
    "Play": solid("M14 8L40 24L14 40Z"),
    "Forward": solid("M6 12L23 24L6 36ZM26 12L43 24L26 36Z"),
    "Lock": line("M15 22V15A9 9 0 0 1 33 15V22") + '<path fill="#fff" stroke="none" fill-rule="evenodd" d="M12 20H36'
            'A4 4 0 0 1 40 24V40A4 4 0 0 1 36 44H12A4 4 0 0 1 8 40V24A4 4 0 0 1 12 20ZM22 33V38H26V33A4 4 0 1 0 22 33Z"/>',
    "Info": ring(24, 24, 19) + line("M24 22V34") + dot(24, 14.5, 3),
    "Help": ring(24, 24, 19) + line("M18 19A6 6 0 1 1 27 24Q24 25.5 24 28", 4) + dot(24, 35, 2.6),
    "Warning": line("M24 6L44 41H4Z", 4) + line("M24 19V28", 4) + dot(24, 34.5, 2.5),
    "Clock": ring(24, 24, 19) + line("M24 13V25L32 29", 4),
    "Globe": ring(24, 24, 20, 3.5) + line("M4 24H44M24 4C11 14 11 34 24 44C37 34 37 14 24 4", 3),
    "Gear": f'<path fill="#fff" stroke-width="2" fill-rule="evenodd" d="{spokes([21, 21, 15, 15], 8)}'
            'M24 16A8 8 0 1 0 24.1 16Z"/>',
    "Star": solid(spokes([20, 9.5], 5)),
    "Sparkle": solid(spokes([20, 6], 4)),
    "Heart": solid("M24 41C4 27 3 17 9 11C14 6 21 8 24 14C27 8 34 6 39 11C45 17 44 27 24 41Z"),
    "Bolt": solid("M28 4L10 27H22L19 44L38 20H26Z"),
    "Target": ring(24, 24, 15) + line("M24 3V14M24 34V45M3 24H14M34 24H45", 4) + dot(24, 24, 3.5),
    "Sword": solid("M42 6L40 15L22 33L15 26L33 8Z") + line("M10 25L23 38M16 32L7 41"),
    "Shield": solid("M24 5Q32 10 40 10C41 27 35 38 24 43C13 38 7 27 8 10Q16 10 24 5Z"),
    "Mail": line("M6 11H42V37H6ZM7 13L24 27L41 13", 4),
    "Gift": solid("M7 17H20V23H7ZM28 17H41V23H28ZM10 29H20V42H10ZM28 29H38V42H28Z")
            + line("M24 14C14 14 11 5 17 5C21 5 24 10 24 14C24 10 27 5 31 5C37 5 34 14 24 14", 3.5),
    "Trophy": solid("M14 7H34V18A10 10 0 0 1 14 18ZM15 42L17 37H31L33 42Z")
              + line("M24 28V37M13 11H6Q6 22 15 23M35 11H42Q42 22 33 23", 3.5),
    "Flag": line("M10 6V43", 4) + solid("M11 8H39L32 17L39 26H11Z"),
    "Cart": line("M4 8H10L16 32H37", 4) + solid("M12 13H43L38 26H15Z") + dot(18, 40, 3.7) + dot(35, 40, 3.7),
    "Cards": solid("M21 7L41 11L35 42L15 38Z") + line("M14 11L5 14L10 35", 4),
    "Book": line("M24 12Q15 6 5 9V37Q15 34 24 40Q33 34 43 37V9Q33 6 24 12V40", 4),
    "List": line("M17 12H41M17 24H41M17 36H41") + dot(8, 12, 3.2) + dot(8, 24, 3.2) + dot(8, 36, 3.2),
    "Person": dot(24, 14, 9) + solid("M8 42C8 23 40 23 40 42Z"),
    "City": solid("M5 42V22H12V42ZM18 42V7H29V42ZM35 42V17H43V42Z"),
    "Hammer": solid("M21 9L28 5L43 20L36 27Z") + line("M29 19L8 40", 7),
    "Film": line("M6 9H42V39H6Z", 4) + solid("M20 18L30 24L20 30Z"),
    "Moon": solid("M22 6A18.5 18.5 0 1 0 42 29A15 15 0 0 1 22 6Z"),
    "Refresh": line("M39 29A16 16 0 1 1 36 13") + solid("M41 7V19H29Z"),
    "Exit": line("M22 7H8V41H22M20 24H41M33 15L42 24L33 33", 4.5),
    "Download": line("M24 6V30M14 21L24 31L34 21M8 41H40"),
    "Cloud": solid("M13 37A9 9 0 0 1 12 19A12.5 12.5 0 0 1 36 21A8 8 0 0 1 36 37Z"),
    "Sound": solid("M6 19H13L24 9V39L13 29H6Z") + line("M31 18Q35 24 31 30M37 12Q46 24 37 36", 4),
    "Music": line("M18 35V11L39 7V31", 4) + dot(13, 36, 7) + dot(34, 32, 7),
    "Bell": solid("M8 34Q13 30 13 19A11 11 0 0 1 35 19Q35 30 40 34Z") + line("M21 42H27", 4),
    "Trash": line("M8 12H40M19 6H29", 4) + solid("M12 19H36L34 42H14Z"),
    "Tap": solid("M18 27V14A3 3 0 0 1 24 14V24L36 26Q40 27 39 32L37 43H20L10 31Q10 26 14 28L18 32Z")
           + line("M12 16A9.5 9.5 0 1 1 30 16", 2.5),
    "Pause": solid("M12 9H20V39H12ZM28 9H36V39H28Z"),
    "Saucer": solid("M15 23A9 9 0 0 1 33 23Z") + solid("M4 28Q24 17 44 28Q24 37 4 28Z") + line("M16 39L13 44M32 39L35 44", 3),
}


def draw():
    sprites = "\n".join(
        f'<svg id="Glyph_{name}" viewBox="0 0 48 48" data-density="2.5">'
        f'<g fill="none" stroke="#fff" stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>'
        for name, body in GLYPHS.items())
    yield "glyphs.svg", f'<svg xmlns="http://www.w3.org/2000/svg">\n{sprites}\n</svg>'
