"""A card frame for each grade, the marks on it, the packs, and the other level rewards."""

from drawing.canvas import sheet

INK = "#0d0a22"
# Light, middle and dark metal, from the commonest grade to the rarest.
METALS = (("#e8eefc", "#9fb0d4", "#56648f"), ("#c9ffe6", "#45e0a0", "#157a5c"), ("#cdf5ff", "#39c4ff", "#1a56b0"),
          ("#f0dcff", "#b18cff", "#5f2fb8"), ("#fff8cf", "#ffc23d", "#c4600c"))

STAR = "M24 9l4.4 9.8 10.6 1.1-8 7.2 2.3 10.5L24 32.2l-9.3 5.4L17 27.1l-8-7.2 10.6-1.1Z"


def sprite(name, width, height, body, metal=None):
    """`body` may paint with url(#metal)."""
    stops = "".join(f'<stop offset="{offset}" stop-color="{metal[tone]}"/>'
                    for offset, tone in ((0, 0), (0.25, 1), (0.55, 2), (0.75, 1), (1, 0))) if metal else ""
    return (f'<svg id="{name}" viewBox="0 0 {width} {height}" data-density="2">'
            f'<linearGradient id="{name}-metal" x2=".7" y2="1">{stops}</linearGradient>'
            f'<g stroke-linejoin="round" stroke-linecap="round">{body.replace("#metal", f"#{name}-metal")}</g></svg>')


def mirrored(shape, width):
    return f'{shape}<g transform="matrix(-1 0 0 1 {width} 0)">{shape}</g>'


def frame(grade, metal):
    """264 by 336, around a picture of 216 by 288. Every grade adds an ornament to those of the one below."""
    edge = f'fill="url(#metal)" stroke="{INK}" stroke-width="3"'
    behind = ""
    if grade >= 4:
        behind += mirrored(f'<path d="M18 120L3 108L8 168L3 228L18 216Z" {edge}/>', 264)
    if grade >= 5:
        behind += mirrored(f'<path d="M84 20L80 3L104 16L108 3L124 20Z" {edge}/>', 264)
    border = '<rect x="22" y="22" width="220" height="292" rx="16" fill="none" stroke="{}" stroke-width="{}"/>'
    body = ('<path d="M26 256L40 246H224L238 256V310H26Z" fill="#0b1122" opacity=".88"/>'
            f'<path d="M26 256L40 246H224L238 256" fill="none" stroke="{metal[1]}" stroke-width="2.5"/>'
            + behind + border.format(INK, 16) + border.format("url(#metal)", 10))
    if grade >= 2:
        body += mirrored(f'<path d="M12 272L28 286V308H50L64 324H28Q12 324 12 308Z" {edge}/>', 264)
    if grade >= 3:
        body += mirrored(f'<path d="M12 64L28 50V28H50L64 12H28Q12 12 12 28Z" {edge}/>', 264)
        body += (f'<path d="M132 3L150 21L132 41L114 21Z" {edge}/>'
                 '<path d="M132 11L142 21L132 32L122 21Z" fill="#fff" opacity=".8"/>')
    return sprite(f"CardFrame_{grade}", 264, 336, body, metal)


def pack(name, metal, stars):
    crimp = "".join("l6 -7l6 7" for _ in range(10))
    row = "".join(f'<path transform="translate({80 + (index - (stars - 1) / 2) * 26 - 18} 140) scale(.75)" d="{STAR}" '
                  'fill="#ffe27a"/>' for index in range(stars))
    return sprite(name, 160, 208, (
        f'<path d="M20 12{crimp}L136 32Q146 104 136 176L140 202{crimp.replace("l6", "l-6")}L24 176Q14 104 24 32Z" '
        f'fill="url(#metal)" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M26 32H134Q143 104 134 176H26Q17 104 26 32Z" fill="{INK}" opacity=".72"/>'
        f'<g stroke="{INK}" stroke-width="3"><rect x="42" y="58" width="50" height="70" rx="6" fill="{metal[2]}" '
        f'transform="rotate(-14 67 93)"/><rect x="64" y="54" width="54" height="76" rx="6" fill="{metal[0]}" '
        'transform="rotate(10 91 92)"/></g>'
        f'<path d="M71 108L72 80L83 91L94 68L99 94L113 87L106 114Z" fill="#ff3d7f"/>{row}'
        '<path d="M28 34H70L24 110Q22 70 28 34Z" fill="#fff" opacity=".14"/>'), metal)


def unlock(name, metal, emblem):
    return sprite(name, 160, 160, (
        f'<circle cx="80" cy="80" r="72" fill="url(#metal)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="80" cy="80" r="59" fill="#16224a" stroke="{INK}" stroke-width="3"/>'
        f'<g fill="{metal[1]}" stroke="#fff" stroke-width="4">{emblem}</g>'), metal)


def evolution_mark(name, colour):
    return sprite(f"CardMark_Evolution{name}", 24, 24,
                  f'<path d="M12 2L22 12L12 22L2 12Z" fill="{colour}" stroke="{INK}" stroke-width="3"/>')


def back(metal):
    """The face-down side of every card: 264 by 336, with the frame's outline, a lattice and the city's emblem."""
    lattice = "".join(f'<path d="M{x} 22L{x + 160} 314" stroke="#2b3c72" stroke-width="2"/>'
                      f'<path d="M{x + 160} 22L{x} 314" stroke="#2b3c72" stroke-width="2"/>' for x in range(-120, 260, 40))
    spikes = ('<path d="M132 118L144 152L132 146L120 152Z" fill="#ff3d7f"/>'
              '<path d="M106 132L124 158L112 160L100 150Z" fill="#c02a7a"/>'
              '<path d="M158 132L164 150L152 160L140 158Z" fill="#c02a7a"/>')
    return sprite("CardBack", 264, 336, (
        f'<rect x="14" y="14" width="236" height="308" rx="20" fill="url(#metal)" stroke="{INK}" stroke-width="4"/>'
        '<clipPath id="CardBack-inside"><rect x="24" y="24" width="216" height="288" rx="14"/></clipPath>'
        f'<g clip-path="url(#CardBack-inside)"><rect x="24" y="24" width="216" height="288" fill="#131d3f"/>{lattice}</g>'
        f'<rect x="24" y="24" width="216" height="288" rx="14" fill="none" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="132" cy="168" r="58" fill="#0d1430" stroke="{metal[1]}" stroke-width="6"/>'
        f'<circle cx="132" cy="168" r="44" fill="none" stroke="#39d5ff" stroke-width="2" opacity=".6"/>{spikes}'
        '<path d="M100 184Q132 206 164 184Q150 196 132 196Q114 196 100 184Z" fill="#39d5ff" opacity=".8"/>'
        f'<path d="M132 34L140 44L132 54L124 44Z" fill="{metal[1]}"/><path d="M132 282L140 292L132 302L124 292Z" '
        f'fill="{metal[1]}"/>'), metal)


def draw():
    yield "CardFrames.svg", sheet([*(frame(grade, metal) for grade, metal in enumerate(METALS, 1)),
                                   evolution_mark("Off", "#3d5486"), evolution_mark("On", "#ff8fd0"),
                                   back(METALS[4])])
    yield "cards.bundle/CardPacks.svg", sheet([pack("CardPack_Supply", METALS[2], 1), pack("CardPack_Elite", METALS[4], 3),
                                                         pack("CardPack_Grand", METALS[3], 2),
                                                         pack("CardPack_Lunar", METALS[0], 2)])
    yield "sprites.bundle/LevelUnlocks.svg", sheet([
        unlock("UnlockMaxCost", METALS[2], '<path d="M70 38Q98 74 98 92A28 28 0 0 1 42 92Q42 74 70 38Z"/>'
                                           '<path d="M110 48V76M96 62H124" stroke-width="9"/>'),
        unlock("UnlockTimeTravel", METALS[3], '<path d="M56 42H104Q104 66 86 80Q104 94 104 118H56Q56 94 74 80Q56 66 56 42Z"/>'
                                              '<path d="M52 42H108M52 118H108" stroke-width="8"/>')])
