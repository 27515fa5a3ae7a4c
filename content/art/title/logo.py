"""The game's name in faceted letters, crowned with the title monster's spikes."""

# Each letter is 80 wide and 120 high; holes are further sub-paths.
LETTERS = {
    "T": "M-6 0H86L78 28H54V104L40 124L26 104V28H2Z",
    "O": "M18 0H62L80 20V100L62 120H18L0 100V20ZM27 30V90L32 95H48L53 90V30L48 25H32Z",
    "R": "M0 0H60L80 20V54L64 70L84 126L54 116L40 76H27V120H0ZM27 24V54H47L53 48V30L47 24Z",
    "V": "M-6 0H26L40 72L54 0H86L52 122L40 142L28 122Z",
    "A": "M26 0H54L84 120H55L50 96H30L25 120H-4ZM40 40L34 73H46Z",
    "N": "M0 0H27L54 62V0H80V120H53L26 58V120H0Z",
    "X": "M-2 0H28L41 36L56 -6L92 -22L57 58L92 140L56 124L40 82L27 120H-4L24 58Z",
}
ADVANCES = {"T": 86, "O": 88, "R": 84, "V": 76, "A": 89, "N": 88, "X": 84}
SPIKES = ((0, 112, 17), (-52, 72, 15), (52, 72, 15), (-104, 46, 13), (104, 46, 13))

DEFS = """<defs>
<linearGradient id="metal" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".46" stop-color="#ffe3ee"/>
<stop offset=".5" stop-color="#ff8fb8"/><stop offset=".78" stop-color="#ff3d7f"/><stop offset="1" stop-color="#ffb04a"/>
</linearGradient>
<linearGradient id="gem" x2="0" y2="1"><stop stop-color="#ffe0f0"/><stop offset=".4" stop-color="#ff5c9d"/>
<stop offset="1" stop-color="#8d1d68"/></linearGradient>
<filter id="blur" x="-20%" y="-60%" width="140%" height="220%"><feGaussianBlur stdDeviation="14"/></filter>
</defs>"""


def word(text):
    x = -sum(ADVANCES[letter] for letter in text) / 2
    for letter in text:
        yield f'<path transform="translate({x} -60)" d="{LETTERS[letter]}"/>'
        x += ADVANCES[letter]


def spike(x, height, half_width):
    tip = f"{x * 1.22} {-60 - height}"
    return (f'<path d="M{x - half_width} -56L{tip}L{x + half_width} -56Z" fill="url(#gem)" stroke="#0d0a22" '
            f'stroke-width="5"/><path d="M{x} -56L{tip}L{x + half_width} -56Z" fill="#70124f" opacity=".4"/>')


def draw():
    letters = "".join(word("TORVANAX"))

    def layer(style, drop=0):
        return f'<g transform="translate(0 {drop})" {style}>{letters}</g>'

    yield "Title_Logo.svg", (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-400 -190 800 330" fill-rule="evenodd" '
        f'stroke-linejoin="round">{DEFS}'
        + layer('stroke="#ff3d7f" stroke-width="30" opacity=".7" filter="url(#blur)"')
        + "".join(spike(*each) for each in SPIKES)
        + layer('fill="#0d0a22" stroke="#0d0a22" stroke-width="22"', 9)
        + layer('fill="#0d0a22" stroke="#0d0a22" stroke-width="22"')
        + layer('fill="#6b1450" stroke="#6b1450" stroke-width="3"', 8)
        + layer('fill="url(#metal)" stroke="#fff" stroke-opacity=".6" stroke-width="1.5"')
        + "</svg>")
