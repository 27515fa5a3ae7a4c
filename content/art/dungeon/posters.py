"""The movie dungeon's posters: a monster's silhouette over its island at night, framed like a strip of film.

Each dungeon has its own colours and star; the ready screen shows a small still of the island itself.
"""

import random

WIDTH, HEIGHT = 624, 300

# Sky from top to horizon, sea, the glow behind the star, and the star's own colour.
POSTERS = {
    "OstrelIsland": (("#06222a", "#1f6a60", "#c9c06a"), "#0f3a4a", "#ffe28a", "#14292c", "crab"),
    "FullAssault": (("#160f2e", "#4a2a6a", "#e07a5a"), "#2a2250", "#ffb36a", "#1c1530", "horns"),
    "TorvanaxSkarv": (("#1a0610", "#5a1230", "#ff5a4a"), "#2a0a1a", "#ff8a5a", "#12040a", "spines"),
}


def _sky(name, colours):
    top, middle, horizon = colours
    return (f'<linearGradient id="{name}Sky" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset=".6" stop-color="{middle}"/><stop offset="1" stop-color="{horizon}"/></linearGradient>'
            f'<radialGradient id="{name}Glow"><stop stop-color="#fff" stop-opacity=".55"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def _star(kind, colour):
    """The monster as a dark shape rising behind the island, its eyes lit."""
    body = "M190 212Q200 120 262 96Q312 78 362 96Q424 120 434 212Z"
    crest = {
        "crab": "M236 112L200 70L214 66L252 102ZM388 112L424 70L410 66L372 102Z",
        "horns": "M262 100Q240 48 268 30Q258 64 290 90ZM362 100Q384 48 356 30Q366 64 334 90Z",
        "spines": "M250 106L262 52L280 96L300 38L318 92L338 40L352 98L372 54L378 108Z",
    }[kind]
    eyes = "".join(f'<ellipse cx="{x}" cy="138" rx="11" ry="6" fill="#ffe27a"/>' for x in (284, 340))
    return f'<path d="{body}{crest}" fill="{colour}"/>{eyes}'


def _island(rng, colour):
    """A low hilly isle with palms and two searchlights crossing over it."""
    points = " ".join(f"{x},{212 - rng.randint(8, 26)}" for x in range(60, 580, 40))
    palms = "".join(
        f'<path d="M{x} 200Q{x + 4} 180 {x + 2} 168M{x + 2} 168Q{x - 14} 162 {x - 22} 172M{x + 2} 168Q{x + 18} 160 {x + 26}'
        f' 170M{x + 2} 168Q{x - 4} 152 {x - 14} 150" fill="none" stroke="{colour}" stroke-width="4"/>'
        for x in (110, 150, 470, 520))
    return (f'<polygon points="40,230 {points} 600,230" fill="{colour}"/>{palms}'
            '<path d="M150 214L250 40L270 44Z M470 214L360 40L340 44Z" fill="#fff" opacity=".12"/>')


def _film(width, height):
    """Sprocket holes along both edges, as on a strip of film."""
    holes = "".join(f'<rect x="{x}" y="{y}" width="18" height="10" rx="2" fill="#0a0d1c"/>'
                    for x in range(14, width, 36) for y in (7, height - 17))
    return (f'<rect width="{width}" height="24" fill="#1a1d30"/><rect y="{height - 24}" width="{width}" height="24"'
            f' fill="#1a1d30"/>{holes}')


def _poster(name, spec, thumb=False):
    sky, sea, glow, star, kind = spec
    rng = random.Random(name)
    parts = [f'<svg id="{name}_thumb" ' if thumb else f'<svg id="{name}" ',
             f'viewBox="0 0 {WIDTH} {HEIGHT}" data-density="1">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#{name}Sky)"/>',
             f'<circle cx="312" cy="150" r="170" fill="url(#{name}Glow)" opacity=".5"/>',
             f'<circle cx="312" cy="150" r="110" fill="{glow}" opacity=".25"/>']
    if not thumb:
        parts.append(_star(kind, star))
    parts += [f'<rect y="212" width="{WIDTH}" height="{HEIGHT - 212}" fill="{sea}"/>', _island(rng, star),
              _film(WIDTH, HEIGHT), "</svg>"]
    return "".join(parts)


def draw():
    defs = "".join(_sky(name, spec[0]) for name, spec in POSTERS.items())
    posters = "\n".join(_poster(name, spec) for name, spec in POSTERS.items())
    thumb = _poster("OstrelIsland", POSTERS["OstrelIsland"], thumb=True)
    yield ("moviedungeonsprites.bundle/Posters.svg",
           f'<svg xmlns="http://www.w3.org/2000/svg">\n<defs>{defs}</defs>\n{posters}\n{thumb}\n</svg>\n')
