"""Every monster's rig, in a bundle of its own, and the pictures of it that menus show."""

from _bosses import brinemaw, cogwyrm, geodrax, mycelord
from _creature import INK, flat, line, oval, polar, polygon
from _desert_species import mesagor, quartzling
from _harbour_night_species import spurchin, stormbell
from _harbour_species import coralgeist, shellsnap
from _iron_species import girdermaw, rivetick
from _lunar_species import cratharon, dustling
from _river_species import lamplurk, slatejaw
from _small_species import driftbell, skitter, spindle, sporeling
from _torvanax import torvanax

SPECIES = (skitter, driftbell, sporeling, spindle, brinemaw, mycelord, geodrax, cogwyrm, torvanax, lamplurk, slatejaw,
           shellsnap, coralgeist, quartzling, mesagor, rivetick, girdermaw, spurchin, stormbell, dustling, cratharon)
ICON = 128
CARD = (216, 288)
BANNER = (520, 440)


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
