"""The fever bonus's display letters: the knock-out banner in three scripts, the ranks and the large digits."""

from drawing.canvas import sheet

INK = "#140a24"
# Each metal runs from its highlight to its reflected light, then gives the colour of its side.
GOLD = ("#fffbe0", "#ffe27a", "#ffab1f", "#ffd95c", "#9a3d0a")
FIRE = ("#ffffff", "#ffe9a8", "#ff5c7a", "#ffb04a", "#7a1450")
ICE = ("#ffffff", "#c8f6ff", "#2fb6f5", "#8ff0ff", "#134a8f")
JADE = ("#f2fff8", "#b4f7d8", "#2bc78a", "#86f0bd", "#0b5a48")
STEEL = ("#ffffff", "#dbe4fa", "#8498c8", "#c0cdee", "#34426e")

LATIN, CJK = "Play", "Noto Sans CJK JP"


def letters(name, text, font, size, width, metal, weight=0.06):
    """Slanted, extruded text with its pivot in the middle. `weight` fattens the font's strokes."""
    height = round(size * (1.06 if font == LATIN else 1.32))
    top, bottom = (-0.66 * size, 0) if font == LATIN else (-0.84 * size, 0.08 * size)
    depth, fat = size * 0.055, size * weight
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>'
                    for offset, colour in zip((0, 0.48, 0.54, 1), metal))

    def layer(paint, stroke, drop=0.0):
        return f'<text y="{drop:.1f}" fill="{paint}" stroke="{paint}" stroke-width="{stroke:.1f}">{text}</text>'

    side = "".join(layer(metal[4], fat, depth * step / 4) for step in range(1, 5))
    return (f'<svg id="{name}" viewBox="0 0 {width} {height}">'
            f'<linearGradient id="{name}-metal" gradientUnits="userSpaceOnUse" x2="0" y1="{top}" y2="{bottom}">{stops}'
            f'</linearGradient><g transform="translate({width / 2} {(height - depth) / 2}) skewX(-9) '
            f'translate(0 {-(top + bottom) / 2})" font-family="{font}" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" stroke-linejoin="round">'
            + layer(INK, fat + size * 0.11, depth) + layer(INK, fat + size * 0.11) + side
            + layer("#fff", fat + size * 0.014) + layer(f"url(#{name}-metal)", fat) + "</g></svg>")


def draw():
    banner = [letters(f"Banner_Latin{index}", text, LATIN, 200, 250, FIRE) for index, text in enumerate(("K.", "O."))]
    for script, word in (("Han", "成功"), ("Hangul", "격파")):
        banner += [letters(f"Banner_{script}{index}", text, CJK, 156, 210, FIRE, 0.02) for index, text in enumerate(word)]
    ranks = [letters(f"Rank_{rank}", rank, LATIN, 132, 60 + 74 * len(rank), metal)
             for rank, metal in (("SS", FIRE), ("S", GOLD), ("A", JADE), ("B", STEEL))]
    digits = [letters(f"Digit_{digit}", digit, LATIN, 112, 98, ICE) for digit in range(10)]
    yield "Lettering.svg", sheet(banner + ranks + digits + [letters("Digit_Plus", "+", LATIN, 112, 98, ICE)])
