"""The night harbour's own: a sea urchin that walks on its longest spines, and the storm jellyfish that rises over the
towers, its bell crackling."""

import math

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, polar, specks, symmetric, tube


def spurchin():
    """A violet urchin held up on four long spines, the rest bristling round one wide eye."""
    c = Creature("Spurchin", "#c86aff", "#f4e8ff", (-110, -200, 110, 14), (0, -96, 70), ("#100a30", "#6a4ab0"), 2.6)
    shell, spine = c.paint("#e0b0ff", "#8a4ad0", "#3a1a6a"), c.paint("#f0d8ff", "#6a3aa8", slant=0)

    def stilt(name, hip, foot):
        return pair(name, hip, c.solid(tube((*hip, 6), (*foot, 1.6)), spine, depth=2))

    bristles = part("Spines", (0, -96), *(c.shard(polar((0, -96), angle, 48), angle, 46, 5, spine)
                                          for angle in range(-150, 151, 20)), z=-1)
    return c.rig(
        stilt("Leg1", (34, -66), (84, 4)), stilt("Leg2", (14, -56), (30, 8)),
        part("Body", (0, -60), bristles,
             c.solid(oval(0, -96, 52, 48), shell, specks("#fff", .5, (-20, -118, 8, 5)),
                     both(line("M10 -140Q30 -110 40 -70", "#3a1a6a", 1.6, .4)), depth=7),
             pair("Arm", (40, -84), c.solid(tube((40, -84, 4), (66, -100, 3)), spine, depth=0),
                  part("Hand", (66, -100), c.lamp(oval(68, -102, 5)))),
             part("Eyes", (0, -104), c.solid(oval(0, -104, 22, 18), c.paint("#fff", "#d8c8ff"), depth=0),
                  c.lamp(oval(0, -104, 11)), flat(oval(2, -102, 4, 7), INK)),
             part("Jaw", (0, -72), c.maw(symmetric("M0 -80L20 -78Q14 -60 0 -58"), fangs(-18, 18, -80, 4, 6))),
             part("Glow", (0, -96), c.halo(0, -96, 70, 64), blend="add", z=2)))


def stormbell():
    """A jellyfish as tall as a tower: a glowing bell with a face under its rim, two heavy arms of braided tentacles,
    and a fringe of stinging threads that reach down to the water."""
    c = Creature("Stormbell", "#6af0ff", "#eaffff", (-270, -480, 270, 24), (0, -330, 120), ("#060a24", "#2a4a8a"))
    bell, inner = c.paint("#c8f4ff", "#5ab0e0", "#1a3a8a"), c.paint("#1a2a6a", "#0a1240")
    tentacle = c.paint("#a8e8ff", "#3a78c0", "#1a2a6a", slant=0)

    def strand(x, y, length, sway):
        points = [(x + sway * math.sin(step / 3) * (step / 8), y + length * step / 8) for step in range(9)]
        return line("M" + "L".join(f"{a:.1f} {b:.1f}" for a, b in points), "#8ae8ff", 3, .6)

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 20), (*knee, 16)), tentacle, depth=6),
                    c.solid(tube((*knee, 16), (*foot, 6)), tentacle, depth=6))

    fringe = part("Fringe", (0, -250), *(strand(x, -250, 190 + (x * 7) % 40, 10 + x % 7) for x in range(-150, 151, 25)),
                  z=-1)
    coil = part("Hand", (200, -170), c.solid(tube((186, -190, 18), (210, -150, 16), (196, -110, 12), (214, -84, 6)),
                                             tentacle, depth=6), c.lamp(oval(214, -84, 7)))
    head = part(
        "Head", (0, -330),
        c.solid(symmetric("M0 -480C110 -480 180 -400 180 -300Q120 -280 60 -290Q30 -260 0 -262"), bell,
                both(c.vein("M40 -460Q80 -400 70 -300", 2.4), c.vein("M110 -440Q140 -380 130 -296", 2)),
                specks("#fff", .55, (-80, -440, 20, 8), (-120, -400, 8)), depth=10),
        part("Eyes", (0, -330), both(c.lamp("M26 -340L70 -350C68 -326 44 -320 26 -340Z"),
                                     flat("M48 -346Q54 -336 48 -328Q42 -336 48 -346Z", INK))),
        part("Jaw", (0, -290), c.maw(symmetric("M0 -302L46 -298Q36 -258 0 -252"), fangs(-44, 44, -302, 7, 14, -3))),
        part("Glow", (0, -360), c.halo(0, -360, 200, 130), blend="add"), z=1)
    return c.rig(
        leg("Leg1", (70, -150), (130, -80), (150, -4)), leg("Leg2", (30, -140), (50, -70), (46, 8)),
        part("Body", (0, -150), fringe,
             pair("Arm", (120, -260), c.solid(tube((116, -262, 24), (160, -228, 20), (188, -192, 18)), tentacle,
                                              depth=6), coil, z=1),
             c.solid(symmetric("M0 -290Q70 -292 110 -270Q96 -190 60 -140Q30 -124 0 -124"), inner,
                     both(c.vein("M30 -270Q50 -210 36 -150", 2)), depth=6),
             head))
