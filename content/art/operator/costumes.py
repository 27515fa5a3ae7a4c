"""The operator's wardrobe: each costume is her cut-out figure in other cloth with other headgear, so that every clip of
hers plays on it unchanged. Each also gets a portrait, cropped as her own are, named by the costume's id."""

import re
from pathlib import Path

import faces

FIGURE = Path(__file__).parent / "operatornirelle.bundle" / "Nirelle.svg"
INK = 'stroke="#1a1838" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

# A safari hat with a band and a feather.
EXPLORER_HAT = f"""<g transform="rotate(-8 -10 -110)" {INK}>
  <ellipse cx="-10" cy="-104" rx="142" ry="30" fill="url(#gold)"/>
  <path d="M-92-110C-96-160-56-186-10-186C36-186 76-160 72-110C30-124-52-124-92-110Z" fill="url(#navy)"/>
  <path d="M-90-122C-50-136 30-136 70-122L72-108C30-122-52-122-92-108Z" fill="#7a4a22"/>
  <path d="M48-128C76-170 104-176 118-168C100-160 82-144 62-120Z" fill="#e8503a" stroke-width="3"/>
</g>"""

# A leather flying cap with its goggles pushed up.
PILOT_CAP = f"""<g transform="rotate(-6 -10 -110)" {INK}>
  <path d="M-104-80C-124-140-70-178-10-178C52-178 100-140 84-80C40-104-60-104-104-80Z" fill="url(#navy)"/>
  <path d="M-60-160C-40-172 20-174 40-164" fill="none" stroke="#c98a52" stroke-width="3"/>
  <path d="M-100-112C-60-132 44-132 86-112" fill="none" stroke-width="14"/>
  <path d="M-100-112C-60-132 44-132 86-112" fill="none" stroke="#5a3418" stroke-width="8"/>
  <circle cx="-44" cy="-124" r="22" fill="#bdf0ff"/><circle cx="24" cy="-124" r="22" fill="#bdf0ff"/>
  <circle cx="-44" cy="-124" r="22" fill="none" stroke="url(#gold)" stroke-width="7"/>
  <circle cx="24" cy="-124" r="22" fill="none" stroke="url(#gold)" stroke-width="7"/>
  <path d="M-54-132Q-46-138-38-134M14-132Q22-138 30-134" fill="none" stroke="#fff" stroke-width="3"/>
</g>"""

# A diving mask on her forehead, with its snorkel.
DIVER_MASK = f"""<g transform="rotate(-10 -10 -110)" {INK}>
  <path d="M-100-96C-110-150-60-170-10-170C44-170 92-150 80-96C40-112-60-112-100-96Z" fill="url(#navy)"/>
  <path d="M-74-112C-80-150-50-160-10-160C30-160 60-150 54-112C20-124-40-124-74-112Z" fill="#bdf0ff" stroke="url(#gold)" stroke-width="8"/>
  <path d="M-56-148Q-40-156-24-152" fill="none" stroke="#fff" stroke-width="4"/>
  <path d="M82-104C100-130 104-170 96-196" fill="none" stroke-width="14"/>
  <path d="M82-104C100-130 104-170 96-196" fill="none" stroke="url(#gold)" stroke-width="8"/>
  <rect x="86" y="-206" width="20" height="14" rx="5" fill="#ff7a3d"/>
</g>"""

# id: (rig, cloth light and shade, trim light and shade, metal light and shade, headgear)
COSTUMES = {
    "OperatorExplorer": ("NirelleExplorer", ("#fbf0d0", "#d8c090"), ("#8aa05a", "#4a5e2c"), ("#f0d8a0", "#c09a5a"),
                         EXPLORER_HAT),
    "OperatorPilot": ("NirellePilot", ("#f4e0c8", "#c89a70"), ("#9a5e34", "#4e2c16"), ("#f0f4ff", "#9aa8c8"),
                      PILOT_CAP),
    "OperatorDiver": ("NirelleDiver", ("#7ff0e0", "#1e9aa8"), ("#2a5ab0", "#0e2256"), ("#ffc060", "#ff7a2a"),
                      DIVER_MASK),
}


def _recolour(svg, gradient, light, shade):
    pattern = rf'(<linearGradient id="{gradient}"[^>]*>)<stop stop-color="[^"]+"/><stop offset="1" stop-color="[^"]+"/>'
    replaced, count = re.subn(pattern, rf'\g<1><stop stop-color="{light}"/><stop offset="1" stop-color="{shade}"/>', svg)
    assert count == 1, gradient
    return replaced


def _headgear(svg, headgear):
    start = svg.index('<g id="Cap"')
    inner = svg.index(">", start) + 1
    end = svg.index("</g>\n      </g>", inner) + len("</g>\n      </g>")
    return svg[:inner] + headgear + "</g>" + svg[end:]


def costume(rig, cloth, trim, metal, headgear):
    svg = FIGURE.read_text().replace('data-rig="Nirelle"', f'data-rig="{rig}"')
    svg = _recolour(svg, "cloth", *cloth)
    svg = _recolour(svg, "navy", *trim)
    svg = _recolour(svg, "gold", *metal)
    return _headgear(svg, headgear)


def draw():
    for costume_id, (rig, *look) in COSTUMES.items():
        svg = costume(rig, *look)
        yield f"{costume_id.lower()}.bundle/{rig}.svg", svg
        yield f"sprites.bundle/{costume_id}.svg", faces.portrait(*faces.MOODS["Smile"], figure=svg)
    yield "sprites.bundle/OperatorNirelle.svg", faces.portrait(*faces.MOODS["Smile"])
