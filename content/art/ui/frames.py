"""The theme's stretchable surfaces: panels, buttons, tabs, bars and plain shapes to tint."""

EDGE = "#3d5486"

# Top and bottom of the face, and the lip that the face sinks onto.
ACCENTS = {
    "Amber": ("#ffd95e", "#f7a21b", "#a8600a"),
    "Cyan": ("#74e4ff", "#1aa3e8", "#0c5f9c"),
    "Green": ("#83f5c4", "#22bd80", "#0f7450"),
    "Magenta": ("#ff7aa8", "#e82668", "#8f1240"),
    "Violet": ("#bd9bff", "#7d4fe8", "#472799"),
    "Slate": ("#4a63a3", "#2f4278", "#18234a"),
}
LIP = 6
SINK = 4


def gradient(name, top, bottom, top_opacity=1, bottom_opacity=1):
    return (f'<linearGradient id="{name}" x2="0" y2="1">'
            f'<stop stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>')


def rect(x, y, width, height, radius, fill="none", extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" {extra}/>'


def stroke(color, width=2, opacity=1):
    return f'stroke="{color}" stroke-width="{width}" stroke-opacity="{opacity}"'


def sprite(name, width, height, body, border=None, density=2):
    if isinstance(border, int):
        border = f"{border} {border} {border} {border}"
    slices = f' data-slice="{border}"' if border else ""
    return f'<svg id="{name}" viewBox="0 0 {width} {height}" data-density="{density}"{slices}>{body}</svg>'


def card(name, fill, edge, radius=14, edge_width=2):
    inset = edge_width / 2
    body = rect(inset, inset, 64 - edge_width, 64 - edge_width, radius, fill, stroke(edge, edge_width))
    return sprite(name, 64, 64, body, radius + 4)


def button(name, accent, drop):
    """A glossy key standing on its lip, or pushed `drop` units into it."""
    lip = ACCENTS[accent][2]
    height = 72 - LIP
    gloss = 0.5 if accent == "Slate" else 1
    body = (rect(0, LIP, 64, height, 14, lip)
            + rect(0, drop, 64, height, 14, f"url(#{accent})")
            + rect(5, drop + 4, 54, 26, 10, "url(#Gloss)", f'opacity="{gloss}"')
            + rect(0.75, drop + 0.75, 62.5, height - 1.5, 13.3, extra=stroke("url(#Rim)", 1.5, gloss)))
    if drop:
        body += rect(0, drop, 64, height, 14, "#000", 'opacity=".1"')
    return sprite(name, 64, 72, body, "18 20 18 22")


def surfaces():
    yield card("Panel", "url(#Navy)", EDGE)
    yield card("Panel_Row", "url(#Row)", "#2d3f6d")
    yield card("Panel_Lit", "url(#Lit)", "#39d5ff", edge_width=3)
    yield card("Panel_Gold", "url(#Gold)", "#ffc23d", edge_width=3)
    # A city under attack: the same surfaces, gone red.
    yield card("Panel_Alert", "url(#Alert)", "#e82668", edge_width=3)
    yield sprite("Panel_Glass", 64, 64, rect(1, 1, 62, 62, 14, "#0b1122", 'fill-opacity=".8" ' + stroke(EDGE, 2, 0.7)), 18)
    yield sprite("Panel_Well", 64, 64, rect(0, 1.5, 64, 62.5, 12, "#33477a", 'opacity=".55"')
                 + rect(0, 0, 64, 62.5, 12, "url(#Well)"), 16)
    yield sprite("Panel_Well_Alert", 64, 64, rect(0, 1.5, 64, 62.5, 12, "#8f1240", 'opacity=".55"')
                 + rect(0, 0, 64, 62.5, 12, "url(#WellAlert)"), 16)
    yield sprite("Panel_Pill", 64, 44, rect(1, 1, 62, 42, 21, "#0d1426", 'fill-opacity=".92" ' + stroke(EDGE)), 22)
    yield sprite("Panel_Pill_Alert", 64, 44, rect(1, 1, 62, 42, 21, "#2a0a1c", 'fill-opacity=".92" ' + stroke("#e82668")),
                 22)
    yield sprite("Window_Frame", 96, 160, rect(1, 1, 94, 158, 22, "url(#Navy)", stroke("#4a65a3")), 26)
    yield sprite("Window_Header", 96, 84,
                 '<path d="M0 21A21 21 0 0 1 21 0H75A21 21 0 0 1 96 21V84H0Z" fill="url(#Header)"/>'
                 '<path d="M3 20A18 18 0 0 1 21 2H75A18 18 0 0 1 93 20" fill="none" stroke="url(#Rim)" opacity=".4"/>'
                 + rect(0, 64, 96, 17, 0, "url(#Underglow)") + rect(0, 81, 96, 3, 0, "#39d5ff"), "24 24 24 22")
    yield sprite("Shadow", 160, 160, rect(40, 40, 80, 80, 20, "#fff", 'filter="url(#Blur)"'), 76, density=0.5)
    yield sprite("Divider", 128, 2, rect(0, 0, 128, 2, 0, "url(#Fade)"))


def buttons():
    for accent in ACCENTS:
        yield button(f"Button_{accent}", accent, 0)
        yield button(f"Button_{accent}_Down", accent, SINK)
    # Flat and already sunk, so that it reads as dead by its shape too.
    yield sprite("Button_Disabled", 64, 72, rect(1, SINK + 1, 62, 70 - SINK, 13, "#263252", stroke("#2f3d63")), "18 20 18 22")
    yield sprite("Tab_Off", 64, 64, rect(1, 1, 62, 62, 13, "#141d37", stroke("#2a3a66")), 18)
    yield sprite("Tab_On", 64, 64, rect(1, 1, 62, 62, 13, "url(#Header)", stroke("#39d5ff"))
                 + rect(2, 40, 60, 22, 12, "url(#Underglow)") + rect(16, 57, 32, 4, 2, "#39d5ff"), "20 18 20 24")
    yield sprite("Knob", 44, 44, '<circle cx="22" cy="24" r="19" fill="#060a16" opacity=".5"/>'
                 '<circle cx="22" cy="21" r="19" fill="url(#Pearl)"/><circle cx="22" cy="21" r="7" fill="#1aa3e8"/>')


def bars():
    yield sprite("Bar_Track", 48, 24, rect(0.75, 0.75, 46.5, 22.5, 11.25, "#090e1d", stroke("#2d3f6d", 1.5)), 12)
    for accent in ACCENTS:
        yield sprite(f"Bar_{accent}", 48, 24, rect(0, 0, 48, 24, 12, f"url(#{accent})")
                     + rect(6, 2.5, 36, 8, 4, "url(#Gloss)"), 12)
    yield sprite("Pip_Off", 24, 12, rect(0.5, 0.5, 23, 11, 4.5, "#0b1122", stroke("#2d3f6d", 1)), 5)
    yield sprite("Pip_On", 24, 12, rect(0, 0, 24, 12, 5, "url(#Cyan)"), 5)
    yield sprite("NewMark", 32, 32, '<circle cx="16" cy="16" r="14" fill="url(#Magenta)" stroke="#12091d" stroke-width="3"/>'
                 '<path d="M16 9v8M16 22.4v.2" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
    yield sprite("Badge", 48, 48, '<circle cx="24" cy="24" r="22" fill="url(#Cyan)" stroke="#0b1122" stroke-width="3"/>'
                 '<ellipse cx="24" cy="15" rx="13" ry="9" fill="url(#Gloss)"/>')


def shapes():
    """White, to be tinted where they are used."""
    yield sprite("Shape_Square", 8, 8, rect(0, 0, 8, 8, 0, "#fff"), 3)
    yield sprite("Shape_Round", 40, 40, rect(0, 0, 40, 40, 14, "#fff"), 16)
    yield sprite("Shape_Outline", 40, 40, rect(1.5, 1.5, 37, 37, 13, extra=stroke("#fff", 3)), 16)
    yield sprite("Shape_Pill", 72, 64, rect(0, 0, 72, 64, 32, "#fff"), 32)
    yield sprite("Shape_Circle", 128, 128, '<circle cx="64" cy="64" r="63.5" fill="#fff"/>')
    yield sprite("Shape_Ring", 128, 128, f'<circle cx="64" cy="64" r="58" fill="none" {stroke("#fff", 10)}/>')
    yield sprite("Shape_Glow", 128, 128, '<circle cx="64" cy="64" r="64" fill="url(#Glow)"/>', density=1)
    yield sprite("Shape_Fade", 8, 128, rect(0, 0, 8, 128, 0, "url(#FadeDown)"), density=1)
    yield sprite("Shape_Tail", 32, 18, '<path d="M0 0H32L18.5 16.5Q16 19 13.5 16.5Z" fill="#fff"/>')
    rays = "".join(f'<path d="M128 128L112 0H144Z" transform="rotate({angle} 128 128)"/>' for angle in range(0, 360, 30))
    yield sprite("Shape_Rays", 256, 256, f'<g fill="url(#Rays)">{rays}</g>', density=1)
    dots = "".join(f'<circle cx="56" cy="12" r="{4 + step * 0.6}" fill="#fff" opacity="{(step + 1) / 10}" '
                   f'transform="rotate({step * 36} 56 56)"/>' for step in range(10))
    yield sprite("Shape_Spinner", 112, 112, dots)


def definitions():
    parts = [gradient(name, top, bottom) for name, (top, bottom, _) in ACCENTS.items()]
    parts += [gradient("Navy", "#1f2c4d", "#111a30"), gradient("Row", "#212e54", "#1a2545"),
              gradient("Lit", "#21436f", "#172a4d"), gradient("Gold", "#45382c", "#221e30"),
              gradient("Alert", "#4d1630", "#2a0c1f"), gradient("WellAlert", "#1d0713", "#2c0b1d"),
              gradient("Well", "#090e1d", "#101830"), gradient("Header", "#354b8a", "#26366a"),
              gradient("Pearl", "#ffffff", "#b9cbee"), gradient("Gloss", "#fff", "#fff", 0.42, 0.12),
              gradient("Rim", "#fff", "#fff", 0.6, 0), gradient("Underglow", "#39d5ff", "#39d5ff", 0, 0.2),
              gradient("FadeDown", "#fff", "#fff", 1, 0)]
    return "".join(parts) + (
        f'<linearGradient id="Fade"><stop stop-color="{EDGE}" stop-opacity="0"/><stop offset=".2" stop-color="{EDGE}"/>'
        f'<stop offset=".8" stop-color="{EDGE}"/><stop offset="1" stop-color="{EDGE}" stop-opacity="0"/></linearGradient>'
        '<radialGradient id="Glow"><stop stop-color="#fff"/><stop offset=".45" stop-color="#fff" stop-opacity=".4"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="Rays" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
        '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
        '<filter id="Blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="14"/></filter>')


def draw():
    sprites = "\n".join([*surfaces(), *buttons(), *bars(), *shapes()])
    yield "frames.svg", f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{definitions()}</defs>\n{sprites}\n</svg>'
