"""The pieces of the boss banners, and the medals of the defeat boost."""

DEFS = """<defs>
<radialGradient id="edge" r=".72"><stop offset=".5" stop-color="#fff" stop-opacity="0"/>
  <stop offset="1" stop-color="#fff" stop-opacity=".85"/></radialGradient>
<linearGradient id="band"><stop stop-color="#8a1450"/><stop offset=".45" stop-color="#2a0f3e" stop-opacity=".96"/>
  <stop offset="1" stop-color="#140a28" stop-opacity=".92"/></linearGradient>
<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff3b0"/><stop offset="1" stop-color="#ffb020"/></linearGradient>
</defs>"""

MEDAL_COLOURS = (("#39d5ff", "#14609c"), ("#a67bff", "#4a2a9c"), ("#ff5d8f", "#9c1446"))


def _tape():
    stripes = "".join(f'<path d="M{x} 28l24-24h32l-24 24z"/>' for x in (-64, 0, 64))
    return f'<svg id="Alert_Tape" viewBox="0 0 64 32"><g fill="#fff">{stripes}<path d="M0 0h64v2H0zM0 30h64v2H0z"/></g></svg>'


def _band():
    streaks = "".join(f'<path d="M{x} 190l70-180h{width}l-70 180z" fill="#ff3d7f" opacity="{opacity}"/>'
                      for x, width, opacity in ((-20, 90, .25), (110, 40, .2), (190, 16, .16), (660, 24, .14), (700, 50, .2)))
    return (f'<svg id="Alert_Band" viewBox="0 0 720 200" data-density="1"><path d="M0 10h720v180H0z" fill="url(#band)"/>'
            f'{streaks}<path d="M0 6h720v5H0zM0 189h720v5H0z" fill="#ff3d7f"/>'
            '<path d="M0 0h720v2H0zM0 198h720v2H0z" fill="#ffb3cd" opacity=".7"/></svg>')


def _medal(level):
    light, dark = MEDAL_COLOURS[level - 1]
    shield = "M64 8l44 16v40c0 26-18 45-44 56C38 109 20 90 20 64V24z"
    top = 54 - level * 10
    chevrons = "".join(f'<path d="M64 {top + index * 20}l26 18v15l-26-18-26 18v-15z"/>' for index in range(level))
    return (f'<svg id="Boost_Level{level}" viewBox="0 0 128 128" data-density="2">'
            f'<path d="{shield}" fill="{light}" stroke="#111a30" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="{shield}" fill="{dark}" transform="translate(64 63) scale(.84) translate(-64 -63)"/>'
            '<path d="M64 17L27 30v34c0 22 15 38 37 47z" fill="#fff" opacity=".13"/>'
            f'<g fill="url(#gold)" stroke="#111a30" stroke-width="3" stroke-linejoin="round">{chevrons}</g></svg>')


def draw():
    vignette = ('<svg id="Alert_Vignette" viewBox="0 0 90 160" data-density="1">'
                '<rect width="90" height="160" fill="url(#edge)"/></svg>')
    cells = [vignette, _tape(), _band(), *(_medal(level) for level in (1, 2, 3))]
    yield "Alerts.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{DEFS}{"".join(cells)}</svg>'
