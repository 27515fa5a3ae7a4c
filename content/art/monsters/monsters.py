"""Every monster's rig, in a bundle of its own, and the pictures of it that menus show."""

from _bosses import brinemaw, cogwyrm, geodrax, mycelord
from _creature import INK, flat, line, oval, polar, polygon
from _desert_species import mesagor, quartzling
from _harbour_night_species import spurchin, stormbell
from _harbour_species import coralgeist, shellsnap
from _iron_species import girdermaw, rivetick
from _river_species import lamplurk, slatejaw
from _small_species import driftbell, skitter, spindle, sporeling
from _torvanax import torvanax

SPECIES = (skitter, driftbell, sporeling, spindle, brinemaw, mycelord, geodrax, cogwyrm, torvanax, lamplurk, slatejaw,
           shellsnap, coralgeist, quartzling, mesagor, rivetick, girdermaw, spurchin, stormbell)
ICON = 128
CARD = (216, 288)
BANNER = (520, 440)
THUMBNAIL = 160
PAGE = (600, 400)
CYAN = "#39d5ff"


def document(view_box, creature, content, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}" {attributes}>\n'
            f"{creature.defs()}\n{content}</svg>\n")


def rig(creature, prefix=""):
    left, top, right, bottom = creature.box
    return document(f"{left} {top} {right - left} {bottom - top}", creature, creature.figure.svg(),
                    f'data-rig="{prefix}{creature.name}"')


def placed(creature, point, at, scale):
    """The figure, with its `point` at the picture's `at`."""
    return (f'<g transform="translate({at[0]} {at[1]}) scale({scale:.3f}) translate({-point[0]} {-point[1]})">'
            f"{creature.still()}</g>")


def rays(center, length, color, opacity):
    return flat("".join(polygon(center, polar(center, angle - 6, length), polar(center, angle + 6, length))
                        for angle in range(15, 360, 30)), color, opacity)


def framed(creature, size, outline, content):
    sky = flat(outline, creature.paint(*creature.sky, slant=0))
    clipped = f'<clipPath id="frame"><path d="{outline}"/></clipPath><g clip-path="url(#frame)">{sky}{content}</g>'
    return document(f"0 0 {size[0]} {size[1]}", creature, clipped + line(outline, INK, 3))


def rounded(width, height, radius):
    across, down, arc = width - 2 * radius - 3, height - 2 * radius - 3, f"a{radius} {radius} 0 0 1"
    return (f"M{radius + 1.5} 1.5h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def icon(creature, outline):
    *point, radius = creature.face
    middle = (ICON / 2, ICON / 2)
    return framed(creature, (ICON, ICON), outline, placed(creature, point, middle, ICON / 2 / radius))


def card(creature):
    """The monster wading in front of a skyline, large enough that its flanks leave the card."""
    width, height = CARD
    left, top, right, bottom = creature.box
    scale = min(236 / -top, 268 / (right - left))
    horizon, feet = 208, 254
    skyline = "".join(f"M{x} {horizon}v{-12 - x * 37 % 29}h15V{horizon}Z" for x in range(-4, width, 14))
    sea = flat(f"M0 {horizon}H{width}V{height}H0Z", creature.paint(creature.sky[0], INK, slant=0))
    scene = (rays((width / 2, 130), 260, "#fff", .09) + creature.halo(width / 2, 130, 120) + flat(skyline, creature.sky[0], .6)
             + sea + line(oval(width / 2, feet, 92, 15), creature.accent, 2, .5)
             + placed(creature, ((left + right) / 2, bottom), (width / 2, feet + 16), scale))
    return framed(creature, CARD, rounded(width, height, 14), scene)


def banner(creature):
    """The whole monster against its own glow, with no frame."""
    width, height = BANNER
    left, top, right, bottom = creature.box
    middle = (width / 2, height / 2)
    scale = min(height / (bottom - top), width / (right - left))
    return document(f"0 0 {width} {height}", creature, creature.halo(*middle, *middle)
                    + placed(creature, ((left + right) / 2, (top + bottom) / 2), middle, scale))


def thumbnail(creature):
    """The codex's tile: head and shoulders against the monster's own glow."""
    *point, radius = creature.face
    middle = (THUMBNAIL / 2, THUMBNAIL / 2)
    scene = creature.halo(*middle, THUMBNAIL / 2) + placed(creature, point, (middle[0], middle[1] + 10), THUMBNAIL * .31 / radius)
    return framed(creature, (THUMBNAIL, THUMBNAIL), rounded(THUMBNAIL, THUMBNAIL, 18), scene)


def skyline(width, horizon, seed, color, opacity):
    blocks = "".join(f"M{x} {horizon}v{-14 - (x * seed) % 37}h19V{horizon}Z" for x in range(-6, width, 17))
    return flat(blocks, color, opacity)


def sighting(creature):
    """The codex's first page: the whole monster rising over a harbour at dusk."""
    width, height = PAGE
    left, top, right, bottom = creature.box
    scale = min((height - 36) / (bottom - top), (width - 120) / (right - left))
    horizon, feet = height * .74, height - 22
    sea = flat(f"M0 {horizon}H{width}V{height}H0Z", creature.paint(creature.sky[0], INK, slant=0))
    scene = (rays((width / 2, height * .4), 520, "#fff", .07) + creature.halo(width / 2, height * .42, 260, 190)
             + skyline(width, horizon, 23, creature.sky[0], .75) + sea
             + line(oval(width / 2, feet, 150, 18), creature.accent, 2.5, .45)
             + placed(creature, ((left + right) / 2, bottom), (width / 2, feet + 14), scale))
    return framed(creature, PAGE, rounded(width, height, 14), scene)


def close_up(creature):
    """The second page: the face, as close as a camera dared."""
    width, height = PAGE
    *point, radius = creature.face
    scene = (rays((width / 2, height / 2), 520, "#fff", .05) + creature.halo(width / 2, height / 2, 300, 220)
             + placed(creature, point, (width / 2, height / 2 + 20), height * .5 / radius))
    return framed(creature, PAGE, rounded(width, height, 14), scene)


def field_sketch(creature):
    """The third page: the outline that the survey took, on its grid, beside a tower for its size."""
    width, height = PAGE
    left, top, right, bottom = creature.box
    ground = height - 40
    scale = min((ground - 40) / (bottom - top), (width - 220) / (right - left))
    grid = "".join(f"M{x} 0V{height}" for x in range(20, width, 40)) + "".join(f"M0 {y}H{width}" for y in range(20, height, 40))
    sketch = (f'<filter id="{creature.name}-sketch" x="-.1" y="-.1" width="1.2" height="1.2">'
              f'<feMorphology in="SourceAlpha" operator="dilate" radius="3" result="thick"/>'
              f'<feFlood flood-color="{CYAN}"/><feComposite in2="thick" operator="in" result="edge"/>'
              f'<feFlood flood-color="#0e2a52"/><feComposite in2="SourceAlpha" operator="in" result="body"/>'
              f'<feMerge><feMergeNode in="edge"/><feMergeNode in="body"/></feMerge></filter>')
    figure = (f'<g filter="url(#{creature.name}-sketch)">'
              + placed(creature, ((left + right) / 2, bottom), (width * .42, ground), scale) + "</g>")
    tower = (flat(f"M{width - 92} {ground}V{ground - 120}h14V{ground - 150}h8V{ground - 120}h14V{ground}Z", CYAN, .28)
             + line(f"M{width - 92} {ground}V{ground - 120}h14V{ground - 150}h8V{ground - 120}h14V{ground}", CYAN, 2))
    marks = "".join(f"M{width - 36} {ground - step * 40}h{-10 if step % 2 else -18}" for step in range(0, 9))
    ruler = line(f"M{width - 36} {ground}V{ground - 320}" + marks, CYAN, 2, .8)
    content = (f'<rect width="{width}" height="{height}" fill="#0a1430"/>' + line(grid, "#1d3a6e", 1.5)
               + line(f"M0 {ground}H{width}", CYAN, 2, .6) + sketch + figure + tower + ruler)
    clipped = f'<clipPath id="frame"><path d="{rounded(width, height, 14)}"/></clipPath><g clip-path="url(#frame)">{content}</g>'
    return document(f"0 0 {width} {height}", creature, clipped + line(rounded(width, height, 14), INK, 3))


def draw():
    # The title comes before any bundle is loaded, so it has a built-in copy.
    yield "TitleTorvanax.svg", rig(torvanax(), "Title")
    for creature in (species() for species in SPECIES):
        name = creature.name
        yield f"{name.lower()}.bundle/{name}.svg", rig(creature)
        yield f"{name.lower()}.bundle/{name}_TitleUI.svg", banner(creature)
        yield f"monstericons.bundle/{name}_Icon.svg", icon(creature, rounded(ICON, ICON, 18))
        yield f"monstericons.bundle/{name}_Icon_Circle.svg", icon(creature, oval(ICON / 2, ICON / 2, ICON / 2 - 2))
        yield f"cards.bundle/Card_{name}.svg", card(creature)
        # Any monster's card may be graded four stars, and a four-star card without a skill plays its cut-in.
        yield f"fourstarcardeffects.bundle/{name}_CutIn.svg", banner(creature)
        # The codex: a tile, and the pages of a monster's entry, numbered from 1.
        yield f"sprites.bundle/{name}_0.svg", thumbnail(creature)
        for page, picture in enumerate((sighting, close_up, field_sketch), start=1):
            yield f"collectiondetails.bundle/{name}_{page}.svg", picture(creature)
