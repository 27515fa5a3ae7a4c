"""The credits runner's scene: a dusk sky, a skyline and a road that scroll, two little monsters and what they hop."""

import random

OUTLINE = "#1a1330"
LINE = f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"'

# Each runner: body gradient, belly, glowing accent.
RUNNERS = {
    "RunnerA": ("#ff8a5c", "#e0483a", "#ffd9b0", "#39d5ff"),
    "RunnerB": ("#5fe0c0", "#1f8f8a", "#d8fff2", "#ff3d7f"),
}


def svg(view, body, defs="", density=None):
    dense = f' data-density="{density}"' if density else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}"{dense}>'
            f'<defs>{defs}</defs>{body}</svg>')


def runner(name, pose):
    top, bottom, belly, accent = RUNNERS[name]
    defs = (f'<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<radialGradient id="g"><stop offset="0" stop-color="{accent}" stop-opacity=".9"/>'
            f'<stop offset="1" stop-color="{accent}" stop-opacity="0"/></radialGradient>')
    line = LINE + ' stroke-linecap="round"'
    # Legs by pose: feet reach y = 0 when standing.
    legs = {
        "Run0": [(-12, -2, -18, 0), (10, -10, 16, -6)],
        "Run1": [(-12, -10, -18, -6), (10, -2, 16, 0)],
        "Jump": [(-12, -10, -20, -12), (10, -10, 4, -14)],
        "Dead": [(-14, -4, -24, -2), (12, -4, 22, -2)],
    }[pose]
    parts = []
    # A soft shadow on the road, which stays there in a jump.
    if pose != "Jump":
        parts.append(shadow(26))
    body = []
    # Tail, behind the body.
    body.append(f'<path d="M-22,-26 Q-44,-22 -50,-8 Q-36,-14 -20,-14 Z" fill="url(#b)" {line}/>')
    for hip_x, hip_y, foot_x, foot_y in legs:
        body.append(f'<path d="M{hip_x},{hip_y - 14} L{foot_x},{foot_y - 4}" stroke="{OUTLINE}" stroke-width="13" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="M{hip_x},{hip_y - 14} L{foot_x},{foot_y - 4}" stroke="{bottom}" stroke-width="7" '
                    f'stroke-linecap="round"/>')
    # Back spikes glow in the accent.
    body.append('<circle cx="-4" cy="-62" r="22" fill="url(#g)"/>')
    for x, y, h in ((-20, -52, 14), (-8, -62, 16), (6, -64, 14)):
        body.append(f'<path d="M{x - 7},{y + 6} L{x - 2},{y - h} L{x + 7},{y + 4} Z" fill="{accent}" {line}/>')
    # Body and head in one round shape, belly, arm.
    body.append(f'<path d="M-24,-18 Q-30,-46 -10,-58 Q10,-68 26,-52 Q36,-40 30,-26 Q26,-12 6,-12 L-14,-12 Q-22,-12 '
                f'-24,-18 Z" fill="url(#b)" {line}/>')
    body.append(f'<path d="M-8,-16 Q-12,-32 2,-38 Q16,-40 20,-28 Q22,-16 8,-15 Z" fill="{belly}" opacity=".85"/>')
    arm = "M14,-34 Q26,-44 30,-52" if pose == "Jump" else "M12,-30 Q24,-30 28,-22"
    body.append(f'<path d="{arm}" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round" fill="none"/>')
    body.append(f'<path d="{arm}" stroke="{top}" stroke-width="4" stroke-linecap="round" fill="none"/>')
    if pose == "Dead":
        body.append(f'<path d="M10,-50 L20,-40 M20,-50 L10,-40" stroke="{OUTLINE}" stroke-width="4" '
                    f'stroke-linecap="round"/>')
    else:
        body.append(f'<ellipse cx="16" cy="-46" rx="7" ry="8" fill="#fff" stroke="{OUTLINE}" stroke-width="3"/>')
        body.append(f'<circle cx="18" cy="-45" r="3.6" fill="{OUTLINE}"/>')
        body.append('<circle cx="19.5" cy="-47" r="1.3" fill="#fff"/>')
    mouth = "M22,-32 Q27,-30 30,-34" if pose != "Dead" else "M20,-30 Q25,-34 30,-30"
    body.append(f'<path d="{mouth}" stroke="{OUTLINE}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    turn = ' transform="rotate(-78 0 -6) translate(0 8)"' if pose == "Dead" else ""
    parts.append(f'<g{turn}>{"".join(body)}</g>')
    return svg("-56 -80 112 86", "".join(parts), defs)


def shadow(rx):
    """The soft shadow under whatever stands on the road."""
    return f'<ellipse cx="0" cy="0" rx="{rx}" ry="5" fill="#000" opacity=".28"/>'


def cone():
    body = (shadow(26) +
            f'<path d="M-24,-2 L24,-2 L20,-10 L-20,-10 Z" fill="#c4402a" {LINE}/>'
            f'<path d="M-15,-10 L-5,-52 L5,-52 L15,-10 Z" fill="#ff7a3d" {LINE}/>'
            '<path d="M-11,-24 L11,-24 L9,-34 L-9,-34 Z" fill="#fff2e0"/>'
            '<path d="M-3,-50 L-12,-14" stroke="#ffd2a8" stroke-width="3" opacity=".7"/>')
    return svg("-30 -58 60 64", body)


def barrier():
    stripes = "".join(f'<path d="M{x},-44 L{x + 12},-44 L{x + 2},-26 L{x - 10},-26 Z" fill="#1f2c4d"/>'
                      for x in range(-26, 30, 22))
    body = (shadow(40) +
            f'<path d="M-28,-26 L-32,-2 M28,-26 L32,-2" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M-28,-26 L-32,-2 M28,-26 L32,-2" stroke="#9fb4dd" stroke-width="4" stroke-linecap="round"/>'
            f'<clipPath id="c"><rect x="-38" y="-44" width="76" height="18" rx="3"/></clipPath>'
            f'<rect x="-38" y="-44" width="76" height="18" rx="3" fill="#ffc23d"/>'
            f'<g clip-path="url(#c)">{stripes}</g>'
            f'<rect x="-38" y="-44" width="76" height="18" rx="3" fill="none" {LINE}/>'
            '<circle cx="-30" cy="-50" r="5" fill="#ff3d7f" stroke="#1a1330" stroke-width="3"/>'
            '<circle cx="30" cy="-50" r="5" fill="#ff3d7f" stroke="#1a1330" stroke-width="3"/>')
    return svg("-44 -60 88 66", body)


def tank():
    wheels = "".join(f'<circle cx="{x}" cy="-9" r="5" fill="#39405a" stroke="{OUTLINE}" stroke-width="2"/>'
                     for x in (-26, -13, 0, 13, 26))
    body = (shadow(44) +
            f'<rect x="-38" y="-18" width="76" height="17" rx="8" fill="#2b3350" {LINE}/>{wheels}'
            f'<path d="M-34,-18 L-28,-30 L30,-30 L36,-18 Z" fill="#6f8f4e" {LINE}/>'
            f'<path d="M-62,-40 L-10,-36" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M-62,-40 L-10,-36" stroke="#8fae68" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-16,-30 Q-14,-46 4,-46 Q20,-46 20,-30 Z" fill="#86a862" {LINE}/>'
            '<circle cx="6" cy="-38" r="3" fill="#ffc23d"/>')
    return svg("-68 -52 114 58", body)


def sky():
    # The whole screen behind the scene, dusk from the top down.
    defs = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#150f36"/><stop offset=".3" stop-color="#3b2266"/>'
            '<stop offset=".45" stop-color="#a83f78"/><stop offset=".55" stop-color="#ff7a5c"/>'
            '<stop offset=".62" stop-color="#ffc27a"/><stop offset="1" stop-color="#ffc27a"/></linearGradient>'
            '<radialGradient id="sun"><stop offset="0" stop-color="#fff1c2"/><stop offset=".5" stop-color="#ffd27a"/>'
            '<stop offset="1" stop-color="#ff9a6a" stop-opacity="0"/></radialGradient>')
    rng = random.Random(7)
    stars = "".join(f'<circle cx="{rng.uniform(0, 720):.0f}" cy="{rng.uniform(0, 480):.0f}" '
                    f'r="{rng.uniform(0.8, 2.2):.1f}" fill="#fff" opacity="{rng.uniform(.3, .9):.2f}"/>'
                    for _ in range(70))
    body = (f'<rect width="720" height="1280" fill="url(#s)"/>{stars}'
            '<circle cx="470" cy="560" r="150" fill="url(#sun)"/>'
            '<circle cx="470" cy="560" r="62" fill="#ffe6a8" opacity=".95"/>')
    return svg("0 0 720 1280", body, defs, density=1)


def skyline(name, seed, height, colour, window, width=800):
    """A row of towers that tiles: its two ends match, so two copies side by side scroll without a seam."""
    rng = random.Random(seed)
    shapes, x = [], 0
    while x < width:
        w = rng.choice((40, 50, 60, 70))
        w = min(w, width - x)
        h = rng.uniform(height * 0.35, height)
        shapes.append(f'<rect x="{x}" y="{height - h:.0f}" width="{w}" height="{h:.0f}" fill="{colour}"/>')
        if rng.random() < 0.3:
            shapes.append(f'<rect x="{x + w / 2 - 2}" y="{height - h - 18:.0f}" width="4" height="18" fill="{colour}"/>')
        for wy in range(int(height - h) + 10, height - 8, 16):
            for wx in range(x + 7, x + w - 8, 12):
                if rng.random() < 0.32:
                    shapes.append(f'<rect x="{wx}" y="{wy}" width="5" height="7" fill="{window}" '
                                  f'opacity="{rng.uniform(.5, 1):.2f}"/>')
        x += w
    return name, svg(f"0 0 {width} {height}", "".join(shapes), density=1)


def road():
    """The road the runner keeps to, 8 units wide so that it tiles, and the quay with the bay below it."""
    rng = random.Random(5)
    dashes = "".join(f'<rect x="{x}" y="52" width="60" height="8" rx="3" fill="#ffc23d" opacity=".8"/>'
                     for x in range(20, 800, 100))
    rails = "".join(f'<rect x="{x}" y="-26" width="5" height="26" fill="#3d5486"/>' for x in range(0, 800, 40))
    # The quay's lamps, and their glow on the wall.
    lamps = "".join(f'<circle cx="{x}" cy="150" r="22" fill="url(#l)"/><rect x="{x - 6}" y="146" width="12" height="7" '
                    f'rx="2" fill="#ffe3a0"/>' for x in range(50, 800, 100))
    # The water mirrors the dusk: short bright ripples, warm under the sun's side, cooler further down.
    ripples = []
    for _ in range(150):
        y = rng.uniform(190, 640)
        depth = (y - 190) / 450
        colour = rng.choice(("#ffc27a", "#ff7a5c", "#ff9fc0")) if depth < 0.45 else rng.choice(("#b18cff", "#39d5ff"))
        w = rng.uniform(14, 60) * (1.2 - depth * 0.6)
        x = rng.uniform(0, 800 - w)
        ripples.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="3" rx="1.5" fill="{colour}" '
                       f'opacity="{0.55 - depth * 0.35:.2f}"/>')
    defs = ('<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a2a66"/>'
            '<stop offset=".35" stop-color="#22184a"/><stop offset="1" stop-color="#0b0a1e"/></linearGradient>'
            '<radialGradient id="l"><stop offset="0" stop-color="#ffc23d" stop-opacity=".55"/>'
            '<stop offset="1" stop-color="#ffc23d" stop-opacity="0"/></radialGradient>')
    body = (f'{rails}<rect x="0" y="-28" width="800" height="6" fill="#5a6fa0"/>'
            '<rect x="0" y="0" width="800" height="8" fill="#9fb4dd"/>'
            '<rect x="0" y="8" width="800" height="104" fill="#39405a"/>'
            '<rect x="0" y="8" width="800" height="6" fill="#4c5575"/>'
            f'{dashes}<rect x="0" y="112" width="800" height="14" fill="#5a6282"/>'
            '<rect x="0" y="126" width="800" height="58" fill="#262b44"/>'
            '<rect x="0" y="126" width="800" height="4" fill="#1a1e33"/>'
            f'{lamps}<rect x="0" y="184" width="800" height="466" fill="url(#w)"/>{"".join(ripples)}')
    return svg("0 -30 800 680", body, defs, density=1)


def draw():
    for name in RUNNERS:
        for pose in ("Run0", "Run1", "Jump", "Dead"):
            yield f"{name}_{pose}.svg", runner(name, pose)
    yield "Credit_Cone.svg", cone()
    yield "Credit_Barrier.svg", barrier()
    yield "Credit_Tank.svg", tank()
    yield "Credit_Sky.svg", sky()
    name, text = skyline("Credit_SkylineFar", 3, 300, "#4a2d6e", "#ff9fc0")
    yield name + ".svg", text
    name, text = skyline("Credit_SkylineNear", 11, 340, "#241a44", "#ffc23d")
    yield name + ".svg", text
    yield "Credit_Road.svg", road()
