"""Pellumin 66: a lantern of a robot, whose lamp is too big for it and whose scarf was a present."""

INK = 'stroke="#1a1636" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round"'
DEFS = """<defs>
<linearGradient id="shell" x2="1" y2="1"><stop stop-color="#fffaf0"/><stop offset=".55" stop-color="#ffe6c4"/>
  <stop offset="1" stop-color="#b7a6d8"/></linearGradient>
<linearGradient id="teal" x2="1" y2="1"><stop stop-color="#5ff0d8"/><stop offset="1" stop-color="#168aa8"/></linearGradient>
<linearGradient id="visor" x2="0" y2="1"><stop stop-color="#141a44"/><stop offset="1" stop-color="#28407c"/></linearGradient>
<radialGradient id="bulb" cx=".4" cy=".35"><stop stop-color="#fff"/><stop offset=".5" stop-color="#fff09a"/>
  <stop offset="1" stop-color="#ffb62e"/></radialGradient>
<radialGradient id="halo"><stop stop-color="#ffd95a" stop-opacity=".85"/><stop offset="1" stop-color="#ffd95a" stop-opacity="0"/></radialGradient>
</defs>"""


def _arm(name, side):
    return f"""<g id="{name}" data-joint="{side * 15} -50">
  <path d="M{side * 15} -50q{side * 9} 2 {side * 11} 10" fill="none" stroke="#1a1636" stroke-width="7" stroke-linecap="round"/>
  <path d="M{side * 15} -50q{side * 9} 2 {side * 11} 10" fill="none" stroke="#9aa6d8" stroke-width="3" stroke-linecap="round"/>
  <circle cx="{side * 27}" cy="-36" r="7" fill="url(#teal)" {INK}/>
  <circle cx="{side * 27 - 2}" cy="-38.5" r="1.8" fill="#fff" opacity=".8"/></g>"""


def _head(with_closed_eyes):
    joy = """<g id="Joy" data-joint="1 -76" data-hidden="true">
    <path d="M-14 -74q5-9 10 0M6 -74q5-9 10 0" fill="none" stroke="#fff09a" stroke-width="3.4" stroke-linecap="round"/></g>"""
    return f"""<g id="Head" data-joint="0 -58">
  <g id="Stalk" data-joint="0 -96">
    <path d="M0 -94q-2-22 14-22q8 0 10 6" fill="none" stroke="#1a1636" stroke-width="6" stroke-linecap="round"/>
    <path d="M0 -94q-2-22 14-22q8 0 10 6" fill="none" stroke="#9aa6d8" stroke-width="2.4" stroke-linecap="round"/>
    <g id="Lamp" data-joint="25 -110" data-z="2">
      <circle cx="28" cy="-100" r="9" fill="url(#bulb)" {INK}/>
      <path d="M18 -104q1-9 8-9t11 6z" fill="url(#teal)" {INK}/>
      <g id="Halo" data-joint="28 -100" data-blend="add"><circle cx="28" cy="-100" r="24" fill="url(#halo)"/></g>
    </g>
  </g>
  <g id="Face" data-joint="0 -58">
    <rect x="-32" y="-84" width="64" height="16" rx="6" fill="url(#teal)" {INK}/>
    <rect x="-27" y="-97" width="54" height="40" rx="19" fill="url(#shell)" {INK}/>
    <rect x="-20" y="-88" width="42" height="25" rx="12" fill="url(#visor)" stroke="#1a1636" stroke-width="1.4"/>
    <path d="M-15 -84q5-2 10-2" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round" opacity=".35"/>
    <path d="M-2 -69q3 3 6 0" fill="none" stroke="#7df5ff" stroke-width="1.8" stroke-linecap="round"/>
    <ellipse cx="-14" cy="-68" rx="3.4" ry="2" fill="#ff7aa8"/><ellipse cx="16" cy="-68" rx="3.4" ry="2" fill="#ff7aa8"/>
    <path d="M-18 -97l10 5M-16 -91l6-7" stroke="#f0a868" stroke-width="3.4" stroke-linecap="round"/>
  </g>
  <g id="Eyes" data-joint="1 -76">
    <ellipse cx="-8" cy="-77" rx="4" ry="5.6" fill="#7df5ff"/><ellipse cx="10" cy="-77" rx="4" ry="5.6" fill="#7df5ff"/>
    <circle cx="-7" cy="-79" r="1.6" fill="#fff"/><circle cx="11" cy="-79" r="1.6" fill="#fff"/>
  </g>{joy if with_closed_eyes else ""}</g>"""


def _figure(with_closed_eyes):
    sixes = "".join(f'<path d="M{x + 2} -44q-5 1-5 7a2.8 2.8 0 1 0 .4-1.6"/>' for x in (-4, 5))
    return f"""<g id="Body" data-joint="0 -42">
  <g id="Jet" data-joint="0 -22">
    <path d="M-7 -22q-1 10 7 20q8-10 7-20z" fill="#39d5ff"/><path d="M-4 -22q0 7 4 12q4-5 4-12z" fill="#fff"/></g>
  <g id="Scarf" data-joint="-10 -57">
    <path d="M-10 -60q-12-7-20-2t-16-1l4 7-5 6q11 4 18-1t19-2z" fill="#ff3d5f" {INK}/></g>
  {_arm("ArmL", -1)}
  <g id="Trunk" data-joint="0 -42">
    <path d="M-10 -28h20l-2 8h-16z" fill="#6a74b0" {INK}/>
    <path d="M-14 -58h28q6 12 3 22t-17 10t-17-10t3-22z" fill="url(#shell)" {INK}/>
    <circle cy="-39" r="10" fill="#1ea6b8"/>
    <g fill="none" stroke="#fff" stroke-width="1.8" stroke-linecap="round">{sixes}</g>
    <path d="M-17 -60h34q2 9-17 10t-17-10z" fill="#ff3d5f" {INK}/></g>
  {_arm("ArmR", 1)}
  {_head(with_closed_eyes)}</g>"""


def draw():
    svg = '<svg xmlns="http://www.w3.org/2000/svg"'
    yield ("hero_pellumin66.bundle/Pellumin.svg",
           f'{svg} viewBox="-60 -130 120 134" data-rig="Pellumin" data-density="2.5">{DEFS}{_figure(True)}</svg>')
    yield "heroicons.bundle/Hero_Pellumin66.svg", (
        f'{svg} viewBox="0 0 128 128">{DEFS}<g transform="translate(62 152) scale(1.24)">{_figure(False)}</g></svg>')
