"""The medals of the achievements, one for each goal that the table counts."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "ui"))
from glyphs import GLYPHS  # noqa: E402

# Each achievement's medal: the line icon on it, and its metal.
MEDALS = {
    "Tap": ("Tap", "sky"), "KillWave": ("Sword", "rose"), "KillBoss": ("Bolt", "rose"), "Torvanax": ("Star", "violet"),
    "Tokyo_New": ("City", "sky"), "BuildingUpgrade": ("Upgrade", "gold"), "BuildingGradeChange": ("Sparkle", "gold"),
    "BuildingRestore": ("Hammer", "mint"), "MissionClear": ("List", "mint"), "WeakPoint": ("Target", "rose"),
    "UFO": ("Globe", "violet"), "Survivor": ("Heart", "mint"), "KaijuRunPlay": ("Forward", "gold"),
}
METALS = {
    "gold": ("#ffe98a", "#e08a12", "#6b3a05"), "sky": ("#8bebff", "#1a7fd0", "#0b2f66"),
    "rose": ("#ff9dbb", "#d81b5c", "#5a0826"), "mint": ("#a6fbd8", "#17a36b", "#06402a"),
    "violet": ("#cdb2ff", "#6d3fe0", "#2a1068"),
}


def _gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2=".3" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _medal(name, glyph, metal):
    """A round medal on two ribbon tails, its icon struck in white."""
    dark = METALS[metal][2]
    tails = (f'<path d="M30 60L22 92L34 84L42 94L46 62Z" fill="{dark}"/>'
             f'<path d="M66 60L74 92L62 84L54 94L50 62Z" fill="{dark}"/>')
    disc = (f'<circle cx="48" cy="44" r="40" fill="{dark}"/>'
            f'<circle cx="48" cy="42" r="37" fill="url(#{metal})"/>'
            f'<circle cx="48" cy="42" r="29" fill="{dark}" fill-opacity=".55"/>'
            '<path d="M20 30A30 30 0 0 1 44 13" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" '
            'opacity=".55"/>')
    icon = (f'<g transform="translate(27 21) scale(.875)" fill="none" stroke="#fff" stroke-linecap="round" '
            f'stroke-linejoin="round">{GLYPHS[glyph]}</g>')
    return f'<svg id="{name}" viewBox="0 0 96 96" data-density="2">{tails}{disc}{icon}</svg>'


def draw():
    defs = "".join(_gradient(metal, top, bottom) for metal, (top, bottom, _) in METALS.items())
    sprites = [_medal(f"Icon_Achievement_{name}", glyph, metal) for name, (glyph, metal) in MEDALS.items()]
    body = "\n".join(sprites)
    yield "achievements.svg", f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{defs}</defs>\n{body}\n</svg>'
