"""Five more heroes, each its own kind of friend: a clockwork owl, a lamp moth, a mole miner, a toadstool and a paper
crane. Every rig has a Body that turns about its middle, so that the popups' showcase can make any of them hop."""

INK = 'stroke="#1a1636" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round"'
SVG = '<svg xmlns="http://www.w3.org/2000/svg"'


def _grad(name, top, bottom, diagonal=True):
    direction = 'x2="1" y2="1"' if diagonal else 'x2="0" y2="1"'
    return f'<linearGradient id="{name}" {direction}><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'


def _glow(name, colour):
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity=".85"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def _eye(x, y, r, iris, closed):
    if closed:
        return f'<path d="M{x - r} {y}q{r} {-r} {2 * r} 0" fill="none" stroke="{iris}" stroke-width="3" stroke-linecap="round"/>'
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" {INK}/><circle cx="{x + r * .15}" cy="{y + r * .1}" r="{r * .55}" fill="{iris}"/>'
            f'<circle cx="{x + r * .35}" cy="{y - r * .25}" r="{r * .22}" fill="#fff"/>')


# Brassquill: a clockwork owl with lens eyes and a winding key, who flings little gears.
def brassquill(closed):
    defs = _grad("brass", "#ffe39a", "#b8742a") + _grad("brassDark", "#d49a4a", "#7a4a1e") + _glow("lens", "#7df5ff")

    def wing(name, side):
        return f"""<g id="{name}" data-joint="{side * 22} -58">
  <path d="M{side * 20} -62q{side * 26} 6 {side * 24} 40q{-side * 8} -2 {-side * 12} -10q{-side * 4} 4 {-side * 8} 2z" fill="url(#brassDark)" {INK}/>
  <path d="M{side * 26} -48l{side * 10} 6M{side * 25} -38l{side * 10} 6" stroke="#ffe39a" stroke-width="2" stroke-linecap="round"/></g>"""
    return defs, f"""<g id="Body" data-joint="0 -50">
  <g id="Key" data-joint="0 -52" data-z="-1">
    <path d="M-3 -60h6v-10h-6z" fill="#8a5a26" {INK}/><path d="M0 -70q-14-6-14-14t14-2q14-6 14 2t-14 14z" fill="url(#brass)" {INK}/></g>
  <g id="Feet" data-joint="0 -4"><path d="M-14 -4h10M4 -4h10" stroke="#ff9a3d" stroke-width="5" stroke-linecap="round"/></g>
  {wing("WingL", -1)}
  <g id="Trunk" data-joint="0 -40">
    <ellipse cy="-40" rx="24" ry="34" fill="url(#brass)" {INK}/>
    <path d="M-12 -30q12 10 24 0M-10 -20q10 8 20 0" fill="none" stroke="#b8742a" stroke-width="2.2" stroke-linecap="round"/>
    <circle cy="-34" r="5" fill="#7a4a1e"/><circle cy="-34" r="2" fill="#ffe39a"/></g>
  {wing("WingR", 1)}
  <g id="Head" data-joint="0 -66">
    <path d="M-22 -70l-6-20l14 10zM22 -70l6-20l-14 10z" fill="url(#brassDark)" {INK}/>
    <ellipse cy="-72" rx="24" ry="18" fill="url(#brass)" {INK}/>
    <g id="Eyes" data-joint="0 -74">{_eye(-10, -74, 8, "#168aa8", closed)}{_eye(10, -74, 8, "#168aa8", closed)}</g>
    <path d="M-3 -64l3 6l3-6z" fill="#ff9a3d" {INK}/>
    <g id="Halo" data-joint="0 -74" data-blend="add"><circle cy="-74" r="30" fill="url(#lens)" opacity=".35"/></g></g></g>"""


# Lumimoth: a soft lamp moth with feathered antennae, whose wings carry moons.
def lumimoth(closed):
    defs = _grad("fur", "#f4e8ff", "#a98ad8") + _grad("wing", "#c8a8ff", "#5a3c9e") + _glow("moon", "#fff09a")

    def wing(name, side):
        return f"""<g id="{name}" data-joint="{side * 8} -56">
  <path d="M{side * 8} -60q{side * 40} -40 {side * 52} -6q{side * 4} 22 {-side * 20} 26q{side * 16} 14 {side * 2} 26q{-side * 18} 0 {-side * 34} -40z" fill="url(#wing)" {INK}/>
  <circle cx="{side * 36}" cy="-56" r="8" fill="#fff09a" stroke="#1a1636" stroke-width="1.6"/>
  <circle cx="{side * 33}" cy="-58" r="6" fill="#5a3c9e"/></g>"""
    return defs, f"""<g id="Body" data-joint="0 -48">
  {wing("WingL", -1)}{wing("WingR", 1)}
  <g id="Trunk" data-joint="0 -40">
    <ellipse cy="-34" rx="10" ry="22" fill="url(#fur)" {INK}/>
    <path d="M-8 -28h16M-8 -20h16" stroke="#a98ad8" stroke-width="2"/></g>
  <g id="Head" data-joint="0 -60">
    <g id="Antennae" data-joint="0 -70">
      <path d="M-4 -70q-10-20-22-22M4 -70q10-20 22-22" fill="none" stroke="#1a1636" stroke-width="3" stroke-linecap="round"/>
      <circle cx="-26" cy="-92" r="5" fill="#fff09a" {INK}/><circle cx="26" cy="-92" r="5" fill="#fff09a" {INK}/></g>
    <circle cy="-64" r="15" fill="url(#fur)" {INK}/>
    <g id="Eyes" data-joint="0 -64">{_eye(-6, -64, 5.5, "#3a2a7a", closed)}{_eye(6, -64, 5.5, "#3a2a7a", closed)}</g>
    <g id="Halo" data-joint="0 -60" data-blend="add"><circle cy="-60" r="34" fill="url(#moon)" opacity=".4"/></g></g></g>"""


# Cragmole: a stout mole miner with a helmet lamp and a drill for a hand.
def cragmole(closed):
    defs = _grad("mole", "#b89a86", "#5e4638") + _grad("steel", "#e8f0ff", "#7a86a8") + _grad("hat", "#ffd23d", "#d8861e") + _glow("lamp", "#fff4b0")
    return defs, f"""<g id="Body" data-joint="0 -40">
  <g id="Feet" data-joint="0 -6"><ellipse cx="-12" cy="-5" rx="10" ry="5" fill="#f0a8a0" {INK}/><ellipse cx="12" cy="-5" rx="10" ry="5" fill="#f0a8a0" {INK}/></g>
  <g id="ArmL" data-joint="-22 -40"><path d="M-22 -42q-14 4-16 16" fill="none" stroke="#1a1636" stroke-width="9" stroke-linecap="round"/>
    <path d="M-22 -42q-14 4-16 16" fill="none" stroke="#8a6c5a" stroke-width="5" stroke-linecap="round"/>
    <path d="M-44 -26l6-6l6 6l-6 4z" fill="#f0a8a0" {INK}/></g>
  <g id="Trunk" data-joint="0 -36">
    <path d="M-26 -10q-4-46 26-50q30 4 26 50z" fill="url(#mole)" {INK}/>
    <path d="M-14 -16q14 8 28 0v-16h-28z" fill="#3d6ab0" {INK}/><path d="M-10 -32v-10M10 -32v-10" stroke="#3d6ab0" stroke-width="4"/></g>
  <g id="ArmR" data-joint="22 -40"><path d="M22 -42q14 2 18 14" fill="none" stroke="#1a1636" stroke-width="9" stroke-linecap="round"/>
    <path d="M22 -42q14 2 18 14" fill="none" stroke="#8a6c5a" stroke-width="5" stroke-linecap="round"/>
    <g id="Drill" data-joint="42 -26"><path d="M34 -30h16v10h-16z" fill="url(#steel)" {INK}/>
      <path d="M50 -32l22 7l-22 7z" fill="url(#steel)" {INK}/><path d="M56 -29l4 8M63 -27l2 4" stroke="#7a86a8" stroke-width="1.6"/></g></g>
  <g id="Head" data-joint="0 -56">
    <ellipse cy="-62" rx="20" ry="15" fill="url(#mole)" {INK}/>
    <ellipse cy="-56" rx="7" ry="5" fill="#ff8aa0" {INK}/>
    <g id="Eyes" data-joint="0 -66">{_eye(-8, -66, 3.6, "#1a1636", True) if closed else '<circle cx="-8" cy="-66" r="2.6" fill="#1a1636"/><circle cx="8" cy="-66" r="2.6" fill="#1a1636"/>'}</g>
    <path d="M-22 -70q0-22 22-22t22 22z" fill="url(#hat)" {INK}/>
    <rect x="-6" y="-90" width="12" height="10" rx="3" fill="#fff4b0" {INK}/>
    <g id="Halo" data-joint="0 -85" data-blend="add"><circle cy="-85" r="26" fill="url(#lamp)" opacity=".6"/></g></g></g>"""


# Sporrik: a toadstool who naps between puffs of bright spores.
def sporrik(closed):
    defs = _grad("cap", "#ff6a7a", "#b0203a") + _grad("stem", "#fff8e8", "#d8c8a8") + _glow("spore", "#9affc8")
    dots = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * .8}" fill="#fff4e0"/>' for x, y, r in ((-22, -72, 5), (0, -84, 6), (20, -70, 4.5), (-8, -66, 3)))
    return defs, f"""<g id="Body" data-joint="0 -36">
  <g id="Feet" data-joint="0 -4"><ellipse cx="-9" cy="-4" rx="8" ry="4" fill="#8a6a4a" {INK}/><ellipse cx="9" cy="-4" rx="8" ry="4" fill="#8a6a4a" {INK}/></g>
  <g id="Trunk" data-joint="0 -30">
    <path d="M-15 -6q-3-28 4-50h22q7 22 4 50z" fill="url(#stem)" {INK}/>
    <path d="M-18 -32q-10 0-12 8M18 -32q10 0 12 8" fill="none" stroke="#1a1636" stroke-width="4" stroke-linecap="round"/>
    <g id="Eyes" data-joint="0 -38">{_eye(-6, -40, 4.4, "#2a8a5a", closed)}{_eye(6, -40, 4.4, "#2a8a5a", closed)}</g>
    <path d="M-3 -30q3 3 6 0" fill="none" stroke="#1a1636" stroke-width="1.8" stroke-linecap="round"/></g>
  <g id="Head" data-joint="0 -58">
    <path d="M-36 -58q0-38 36-40q36 2 36 40q-36 8-72 0z" fill="url(#cap)" {INK}/>{dots}
    <g id="Halo" data-joint="0 -70" data-blend="add"><circle cy="-70" r="40" fill="url(#spore)" opacity=".35"/></g></g></g>"""


# Origamo: a paper crane folded from an old city map, who glides on its creases.
def origamo(closed):
    defs = _grad("paper", "#ffffff", "#c8d8f0") + _grad("fold", "#9ac8ff", "#4a7ac8") + _glow("ink", "#7df5ff")

    def wing(name, side):
        return f"""<g id="{name}" data-joint="{side * 4} -48">
  <path d="M{side * 4} -48l{side * 50} -34l{-side * 12} 40z" fill="url(#paper)" {INK}/>
  <path d="M{side * 4} -48l{side * 38} -6" stroke="#4a7ac8" stroke-width="1.6"/>
  <path d="M{side * 30} -66l{side * 8} 6M{side * 20} -60l{side * 6} 8" stroke="#ff7a5a" stroke-width="1.4"/></g>"""
    return defs, f"""<g id="Body" data-joint="0 -44">
  {wing("WingL", -1)}
  <g id="Trunk" data-joint="0 -40">
    <path d="M-24 -40l24 -16l24 16l-24 10z" fill="url(#fold)" {INK}/>
    <path d="M18 -44l26 -2l-20 10z" fill="url(#paper)" {INK}/></g>
  {wing("WingR", 1)}
  <g id="Head" data-joint="-20 -44">
    <path d="M-20 -42l-12 -30l6 0z" fill="url(#paper)" {INK}/>
    <path d="M-29 -70l-12 4l10 4z" fill="url(#fold)" {INK}/>
    <g id="Eyes" data-joint="-30 -68">{_eye(-30, -68, 2.8, "#1a1636", closed)}</g>
    <g id="Halo" data-joint="-30 -66" data-blend="add"><circle cx="-30" cy="-66" r="20" fill="url(#ink)" opacity=".5"/></g></g>
  <g id="Feet" data-joint="0 -30"><path d="M-2 -30v-22" stroke="#1a1636" stroke-width="1.4" opacity=".5"/></g></g>"""


HEROES = {
    "Hero_Brassquill": ("Brassquill", brassquill),
    "Hero_Lumimoth": ("Lumimoth", lumimoth),
    "Hero_Cragmole": ("Cragmole", cragmole),
    "Hero_Sporrik": ("Sporrik", sporrik),
    "Hero_Origamo": ("Origamo", origamo),
}


def draw():
    for hero_id, (rig, painter) in HEROES.items():
        defs, figure = painter(False)
        yield (f"{hero_id.lower()}.bundle/{rig}.svg",
               f'{SVG} viewBox="-80 -130 160 134" data-rig="{rig}" data-density="2.5"><defs>{defs}</defs>{figure}</svg>')
        defs, figure = painter(False)
        yield (f"heroicons.bundle/{hero_id}.svg",
               f'{SVG} viewBox="0 0 128 128"><defs>{defs}</defs><g transform="translate(64 150) scale(1.24)">{figure}</g></svg>')
