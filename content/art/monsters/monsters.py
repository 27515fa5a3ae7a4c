"""Every monster's rig, in a bundle of its own."""

from _bosses import brinemaw, cogwyrm, geodrax, mycelord
from _small_species import driftbell, skitter, spindle, sporeling
from _torvanax import torvanax

SPECIES = (skitter, driftbell, sporeling, spindle, brinemaw, mycelord, geodrax, cogwyrm, torvanax)


def document(view_box, creature, content, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}" {attributes}>\n'
            f"{creature.defs()}\n{content}</svg>\n")


def rig(creature, prefix=""):
    left, top, right, bottom = creature.box
    return document(f"{left} {top} {right - left} {bottom - top}", creature, creature.figure,
                    f'data-rig="{prefix}{creature.name}"')


def draw():
    # The title comes before any bundle is loaded, so it has a built-in copy.
    yield "TitleTorvanax.svg", rig(torvanax(), "Title")
    for creature in (species() for species in SPECIES):
        yield f"{creature.name.lower()}.bundle/{creature.name}.svg", rig(creature)
