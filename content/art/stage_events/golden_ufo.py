"""The golden saucer of the UFO event stage: the gem thief's ship in a gilt hull, its haul a heavier stone, so that a
finger picks it out of the swarm at a glance."""

from pathlib import Path

_RECOLOURS = (
    ('data-rig="Ufo"', 'data-rig="UfoGold"'),
    ("A gem thief: a three-eyed snail in a flying teapot", "A rich gem thief: the same snail in a gilt teapot"),
    ('<stop offset=".45" stop-color="#cfd8f5"/><stop offset="1" stop-color="#7a80c2"/>',
     '<stop offset=".45" stop-color="#ffe27a"/><stop offset="1" stop-color="#c2761f"/>'),
    ('<stop stop-color="#ff9a5c"/><stop offset="1" stop-color="#e03d6e"/>',
     '<stop stop-color="#fff3c0"/><stop offset="1" stop-color="#ff9a2a"/>'),
    ('fill="#45e0a0" stroke="#0b3a30"', 'fill="#ff4f9a" stroke="#4a0b2a"'),
    ('fill="#d6ffec"', 'fill="#ffd6ea"'), ('fill="#1fa876"', 'fill="#c21f62"'), ('fill="#8cf5c6"', 'fill="#ff9ac6"'),
    ('stop-color="#7dffcf"', 'stop-color="#ffe98a"'), ('stop-color="#45e0a0"', 'stop-color="#ffc23d"'),
    ('fill="#27418a"', 'fill="#8a4a1f"'),
)


def draw():
    svg = (Path(__file__).parent / "Ufo.svg").read_text()
    for old, new in _RECOLOURS:
        if old not in svg:
            raise ValueError(f"Ufo.svg no longer holds {old!r}")
        svg = svg.replace(old, new)
    yield "UfoGold.svg", svg
