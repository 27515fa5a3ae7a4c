"""The shop's goods: piles of premium gems for the gifts, the bonus gems on a package, the packages' crates and the
auto-click gauntlet."""

from drawing.canvas import sheet

INK = "#08231a"
GEM = ("#c9ffe9", "#6ceeb9", "#45e0a0", "#2bc888", "#16935f")


def gem(x, y, scale):
    """One cut gem whose table is centred on (x, y)."""
    return (f'<g transform="translate({x} {y}) scale({scale}) translate(-32 -32)" stroke-linejoin="round">'
            f'<path d="M17 8H47L60 24L32 59L4 24Z" fill="{GEM[4]}" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M4 24H21L32 59Z" fill="{GEM[2]}"/><path d="M21 24H43L32 59Z" fill="{GEM[3]}"/>'
            f'<path d="M17 8L21 24H4Z" fill="{GEM[0]}"/><path d="M47 8L60 24H43Z" fill="{GEM[3]}"/>'
            f'<path d="M17 8H47L43 24H21Z" fill="{GEM[1]}"/><path d="M32 8L43 24H21Z" fill="{GEM[0]}"/></g>')


# Where the gems of a pile lie, from the back to the front, on a 160 square: more gems for a larger gift.
PILES = (
    ((80, 84, 1.5),),
    ((58, 86, 1.1), (102, 86, 1.1), (80, 70, 1.35)),
    ((44, 96, .95), (116, 96, .95), (62, 70, 1.05), (98, 70, 1.05), (80, 92, 1.3)),
    ((34, 104, .85), (126, 104, .85), (50, 76, .95), (110, 76, .95), (80, 56, 1.05), (64, 102, 1.1),
     (96, 102, 1.1), (80, 86, 1.3)),
)


def tray(width):
    """The velvet tray that a pile lies on."""
    left = 80 - width / 2
    return (f'<ellipse cx="80" cy="130" rx="{width / 2 + 6}" ry="18" fill="#000" opacity=".35"/>'
            f'<path d="M{left} 118Q80 142 {left + width} 118L{left + width - 10} 134Q80 156 {left + 10} 134Z" '
            f'fill="#1a5e4a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{left + 6} 120Q80 138 {left + width - 6} 120" fill="none" stroke="#45e0a0" stroke-width="3" '
            'opacity=".6"/>')


def pile(name, index):
    glow = '<circle cx="80" cy="80" r="70" fill="#45e0a0" opacity=".14"/>'
    gems = "".join(gem(x, y, scale) for x, y, scale in PILES[index])
    return f'<svg id="{name}" viewBox="0 0 160 160" data-density="2">{glow}{tray(96 + index * 14)}{gems}</svg>'


def ribbon_box(name, body, band, index):
    """A package's crate, tied with a ribbon, with its bonus gems spilling over the lid."""
    gems = "".join(gem(x, y - 40, scale * .8) for x, y, scale in PILES[index][-3:])
    return (f'<svg id="{name}" viewBox="0 0 160 160" data-density="2" stroke-linejoin="round">'
            '<ellipse cx="80" cy="146" rx="62" ry="10" fill="#000" opacity=".35"/>'
            f'<path d="M24 70H136V140H24Z" fill="{body}" stroke="#0d0a22" stroke-width="4"/>'
            f'<path d="M16 56H144V76H16Z" fill="{body}" stroke="#0d0a22" stroke-width="4"/>'
            f'<path d="M70 56H90V140H70Z" fill="{band}" stroke="#0d0a22" stroke-width="3"/>'
            f'<path d="M80 56Q56 26 46 44Q44 56 80 56Q116 56 114 44Q104 26 80 56Z" fill="{band}" stroke="#0d0a22" '
            'stroke-width="3"/>'
            '<path d="M28 80H66V88H28Z" fill="#fff" opacity=".15"/>'
            f'{gems}</svg>')


def gauntlet(name, colour):
    """A pointing hand with a clock face: taps that go on by themselves."""
    return (f'<svg id="{name}" viewBox="0 0 160 160" data-density="2" stroke-linejoin="round" stroke-linecap="round">'
            f'<circle cx="80" cy="80" r="68" fill="{colour}" opacity=".16"/>'
            '<path d="M64 34Q64 22 74 22Q84 22 84 34V74L116 80Q130 84 128 100L122 128Q118 140 104 140H74Q62 140 56 '
            '130L36 96Q32 86 42 84Q50 82 56 92L64 104Z" fill="#e8eefc" stroke="#0d0a22" stroke-width="5"/>'
            '<path d="M84 76V98M100 80V100M114 84V102" stroke="#9fb0d4" stroke-width="4"/>'
            f'<circle cx="118" cy="44" r="26" fill="#16224a" stroke="{colour}" stroke-width="6"/>'
            f'<path d="M118 30V44L128 52" fill="none" stroke="{colour}" stroke-width="5"/>'
            '<path d="M50 40A28 28 0 0 1 60 18M44 30A40 40 0 0 1 52 10" fill="none" stroke="#fff" stroke-width="4" '
            'opacity=".7"/></svg>')


def banner(name, sky, body, band, emblem):
    """A limited offer's picture: its crate before a burst of light, with the offer's own emblem hung above it."""
    rays = "".join(f'<path d="M100 96L{100 + 140 * cos:.1f} {96 + 140 * sin:.1f}L{100 + 140 * cos2:.1f} '
                   f'{96 + 140 * sin2:.1f}Z" fill="#fff" opacity=".08"/>'
                   for cos, sin, cos2, sin2 in RAYS)
    crate = ribbon_box("", body, band, 3).split(">", 1)[1].rsplit("</svg>", 1)[0]
    return (f'<svg id="{name}" viewBox="0 0 200 200" data-density="2" stroke-linejoin="round">'
            f'<circle cx="100" cy="96" r="92" fill="{sky}"/>{rays}'
            f'<g transform="translate(20 44)">{crate}</g>{emblem}</svg>')


def _rays():
    from math import cos, pi, sin
    steps = 12
    return tuple((cos(2 * pi * i / steps), sin(2 * pi * i / steps), cos(2 * pi * (i + .45) / steps),
                  sin(2 * pi * (i + .45) / steps)) for i in range(steps))


RAYS = _rays()
# A lighthouse's lamp for the harbour's offer, a crescent for the Moon's.
LAMP = ('<path d="M92 12H108L112 40H88Z" fill="#ffc23d" stroke="#0d0a22" stroke-width="4"/>'
        '<circle cx="100" cy="24" r="6" fill="#fff"/>')
# A card sprouting spores for the skill card package.
SPORES = ('<path d="M78 4H122V58H78Z" fill="#16224a" stroke="#39d5ff" stroke-width="4"/>'
          '<circle cx="100" cy="30" r="12" fill="#b18cff"/><circle cx="88" cy="18" r="5" fill="#e8eefc"/>'
          '<circle cx="113" cy="44" r="4" fill="#e8eefc"/>')
CRESCENT = ('<path d="M112 8A26 26 0 1 0 124 50A20 20 0 1 1 112 8Z" fill="#e8eefc" stroke="#0d0a22" '
            'stroke-width="4"/>')

GIFTS = ("Product_Rodad_Handful", "Product_Rodad_Pouch", "Product_Rodad_Chest", "Product_Rodad_Vault")
CRATES = (("#3d5486", "#ffc23d"), ("#5f2fb8", "#45e0a0"), ("#1a56b0", "#ff3d7f"), ("#c4600c", "#39d5ff"))


def draw():
    yield "sprites.bundle/ShopGoods.svg", sheet(
        [pile(name, index) for index, name in enumerate(GIFTS)]
        + [gauntlet("Product_AutoClick_Daily", "#b18cff"), gauntlet("Product_AutoClick_Long", "#45e0a0")]
        + [banner("Product_Banner_Harbour", "#1a56b0", "#3d5486", "#ffc23d", LAMP),
           banner("Product_Banner_Moonrise", "#3b2a7a", "#5f2fb8", "#45e0a0", CRESCENT),
           banner("Product_Package_Skill", "#14506a", "#1a56b0", "#b18cff", SPORES)])
    yield "cards.bundle/ShopPackages.svg", sheet(
        [ribbon_box(f"CardPack_Package_{index + 1:02}_Rodad", body, band, index)
         for index, (body, band) in enumerate(CRATES)])
