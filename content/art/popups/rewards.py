"""The prize wheel, the stamp, the night watch of the absent income, and the stage that buildings are shown on."""

import math
import random

GRADIENTS = {
    "Brass": ("#fff0a8", "#e08a12"), "Coin": ("#ffe98a", "#f59d16"), "Plan": ("#16346b", "#0d1a3a"),
    "Night": ("#101645", "#6a3a86"), "Ruby": ("#ff8fb4", "#d81b5c"), "Well": ("#27386b", "#0e1630"),
}
SLOT_COLOURS = ("#2f7fe0", "#7d4fe8", "#1aa3a8", "#d0387c", "#3d56c8", "#e0801f")


def sprite(name, view_box, body, extra=""):
    return f'<svg id="{name}" viewBox="{view_box}" {extra}>{body}</svg>'


def at(radius, degrees):
    """A point that many degrees clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def disc(centre, radius, paint):
    return f'<circle cx="{centre[0]:.1f}" cy="{centre[1]:.1f}" r="{radius}" {paint}/>'


def slot(index, paint):
    (x0, y0), (x1, y1) = at(250, index * 60 - 30), at(250, index * 60 + 30)
    return f'<path d="M0 0L{x0:.1f} {y0:.1f}A250 250 0 0 1 {x1:.1f} {y1:.1f}Z" {paint}/>'


def footprint(paint):
    toes = "".join(f'<path transform="rotate({turn} 0 16)" d="M0-34Q9-20 7-9Q0-4-7-9Q-9-20 0-34Z"/>' for turn in (-33, 0, 33))
    return f'<g {paint}>{toes}<path d="M0-2Q15 0 17 12Q14 28 0 30Q-14 28-17 12Q-15 0 0-2Z"/></g>'


def wheel():
    middle, board = (0, 0), "-250 -250 500 500"
    slots = "".join(slot(index, f'fill="{colour}"') for index, colour in enumerate(SLOT_COLOURS))
    spokes = "".join(slot(index, 'fill="none" stroke="#ffe9a8" stroke-width="4"') for index in range(6))
    yield sprite("Wheel_Board", board, slots + disc(middle, 250, 'fill="url(#Depth)"') + spokes)
    yield sprite("Wheel_Winner", board, slot(0, 'fill="#fff" opacity=".4"'), 'data-density="0.5"')

    bulbs = "".join(disc(at(264, step * 15), 7, 'fill="#c98a2a" stroke="#5c3305" stroke-width="2"') for step in range(24))
    rings = "".join(disc(middle, radius, f'fill="none" stroke="{paint}" stroke-width="{width}"') for radius, paint, width in (
        (240, "#05081455", 14), (264, "#3a2204", 46), (264, "url(#Brass)", 40), (264, "#1b1440", 26)))
    yield sprite("Wheel_Rim", "-290 -290 580 580", rings + bulbs)
    lit = "".join(disc(at(264, step * 30), 22, 'fill="url(#Lamp)"') for step in range(12))
    yield sprite("Wheel_Lamps", "-290 -290 580 580", lit, 'data-density="0.75"')

    yield sprite("Wheel_Hub", "-64 -64 128 128", disc((0, 4), 60, 'fill="#050814" opacity=".45"')
                 + disc(middle, 54, 'fill="url(#Brass)" stroke="#5c3305" stroke-width="3"') + disc(middle, 43, 'fill="#1b1440"')
                 + footprint('fill="url(#Brass)" transform="translate(0 1) scale(.92)"'))
    yield sprite("Wheel_Pointer", "0 0 64 88",
                 '<path d="M32 84L10 38A25 25 0 1 1 54 38Z" fill="url(#Ruby)" stroke="#4a0820" stroke-width="4" '
                 'stroke-linejoin="round"/><path d="M14 22A19 19 0 0 1 28 8" fill="none" stroke="#fff" stroke-width="3" '
                 'stroke-linecap="round" opacity=".7"/>' + disc((32, 26), 9, 'fill="url(#Brass)" stroke="#4a0820" stroke-width="3"'))


def stamps():
    box = "-50 -50 100 100"
    yield sprite("Stamp_Seal", box, disc((0, 0), 46, 'fill="#2a0d24" fill-opacity=".72" stroke="#ff5c93" stroke-width="5"')
                 + disc((0, 0), 39, 'fill="none" stroke="#ff5c93" stroke-width="1.5" stroke-dasharray="5 3"')
                 + footprint('fill="#ff5c93" transform="translate(0 1) scale(.92)"'), 'data-density="2"')
    yield sprite("Stamp_Outline", box, footprint('fill="#3d5486" transform="scale(1.3)"'))


def skyline(dice, colour, lowest, highest, window_share):
    parts, x = [], -8
    while x < 572:
        width, height = dice.randint(30, 56), dice.randint(lowest, highest)
        parts.append(f'<rect x="{x}" y="{280 - height}" width="{width}" height="{height}" fill="{colour}"/>')
        if dice.random() < 0.3:
            parts.append(f'<path d="M{x + 12} {280 - height}v-16" stroke="{colour}" stroke-width="3"/>')
        parts += [f'<rect x="{left}" y="{top}" width="5" height="6" fill="#ffd77a" opacity=".85"/>'
                  for left in range(x + 6, x + width - 8, 10) for top in range(288 - height, 274, 13)
                  if dice.random() < window_share]
        x += width + 2
    return "".join(parts)


def night_watch():
    dice = random.Random(7)
    stars = "".join(disc((dice.uniform(0, 572), dice.uniform(0, 150)), dice.choice((0.8, 1.1, 1.6)), 'fill="#fff" opacity=".8"')
                    for _ in range(60))
    moon = disc((484, 62), 70, 'fill="url(#Lamp)" opacity=".3"') + '<path d="M486 30A33 33 0 1 0 515 76A28 28 0 0 1 486 30Z" fill="#fff3c4"/>'
    beams = '<path d="M90 280L170 0H240ZM480 280L330 0H390Z" fill="#9fe6ff" opacity=".12"/>'
    scene = ('<rect width="572" height="280" fill="url(#Night)"/>' + stars + moon + beams
             + skyline(dice, "#32276a", 90, 160, 0) + skyline(dice, "#171740", 50, 125, 0.35))
    yield sprite("NightWatch", "0 0 572 280", f'<g clip-path="url(#NightFrame)">{scene}</g>')

    coins = []
    for row in range(8):
        for column in range(-row - 1, row + 2):
            x, y = 190 + column * 19 + dice.uniform(-5, 5), 22 + row * 15 + abs(column) * 1.5 + dice.uniform(-5, 5)
            coins.append((y, f'<g transform="translate({x:.0f} {y:.0f}) rotate({dice.uniform(-24, 24) + column * 2:.0f})">'
                             '<ellipse cy="4" rx="20" ry="12" fill="#b4690b" stroke="#5c3305" stroke-width="2"/>'
                             '<ellipse rx="19" ry="11" fill="url(#Coin)"/>'
                             '<ellipse rx="13" ry="7" fill="none" stroke="#d88a12" stroke-width="1.6"/>'
                             '<path d="M0-4L6 0L0 4L-6 0Z" fill="#c77a0e"/></g>'))
    yield sprite("CoinHeap", "0 0 380 140", '<path d="M30 140L190 24L350 140Z" fill="#7a4508"/>' + "".join(c for _, c in sorted(coins)))


def stage():
    yield sprite("Blueprint", "0 0 64 64", '<rect x="1" y="1" width="62" height="62" rx="12" fill="url(#Plan)" stroke="#2f5aa0" '
                 'stroke-width="2"/>', 'data-slice="16 16 16 16"')
    yield sprite("UnitBadge", "-62 -62 124 124", disc((0, 0), 59, 'fill="url(#Well)" stroke="#39d5ff" stroke-width="3"')
                 + disc((0, 0), 52, 'fill="#7fb2ff" opacity=".22"'))


def draw():
    defs = "".join(f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                   '</linearGradient>' for name, (top, bottom) in GRADIENTS.items())
    defs += ('<radialGradient id="Depth"><stop offset=".15" stop-color="#0b0830" stop-opacity=".75"/>'
             '<stop offset=".7" stop-color="#0b0830" stop-opacity="0"/><stop offset="1" stop-color="#fff" stop-opacity=".14"/>'
             '</radialGradient><radialGradient id="Lamp"><stop offset=".25" stop-color="#fff"/>'
             '<stop offset=".4" stop-color="#ffd24d" stop-opacity=".6"/><stop offset="1" stop-color="#ffd24d" stop-opacity="0"/>'
             '</radialGradient><clipPath id="NightFrame"><rect width="572" height="280" rx="14"/></clipPath>')
    sprites = "".join((*wheel(), *stamps(), *night_watch(), *stage()))
    yield "PopupPictures.svg", f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{defs}</defs>{sprites}</svg>'
