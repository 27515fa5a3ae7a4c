"""The night harbour's own: a copper urchin that walks on stilts, and the storm jellyfish that rises over the
towers, its bell crackling."""

import math

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, polar, specks, symmetric, tube


def spurchin():
    """A flat-bottomed urchin like a copper lid, short spines on its crown only, carried high on four long stilts and
    peering with two lamp eyes under its rim."""
    c = Creature("Spurchin", "#ffa04a", "#fff0d8", (-110, -220, 110, 14), (0, -140, 70), ("#0a1a2a", "#3a8a80"), 2.6)
    shell, spine = c.paint("#b8f0d8", "#4fa890", "#1f4a50"), c.paint("#fff0d0", "#ffa04a", "#a8502a", slant=0)
    stilt_paint = c.paint("#d8f0e0", "#3a7a70")

    def stilt(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 5), (*knee, 4)), stilt_paint, depth=2),
                    c.solid(tube((*knee, 4), (*foot, 1.4)), stilt_paint, depth=2))

    bristles = part("Spines", (0, -150), *(c.shard(polar((0, -118), angle, 40), angle, 26, 4, spine)
                                           for angle in range(-75, 76, 15)), z=-1)
    return c.rig(
        stilt("Leg1", (40, -112), (86, -70), (92, 4)), stilt("Leg2", (16, -108), (30, -60), (26, 8)),
        part("Body", (0, -112), bristles,
             c.solid(symmetric("M0 -166C44 -166 66 -140 70 -112Q40 -100 0 -100"), shell,
                     both(line("M18 -162Q30 -140 34 -108M44 -152Q54 -134 56 -110", "#1f4a50", 1.8, .5)),
                     specks("#fff", .5, (-26, -150, 8, 4)), depth=7),
             pair("Arm", (52, -108), c.solid(tube((50, -108, 4), (74, -120, 3)), stilt_paint, depth=0),
                  part("Hand", (74, -120), c.lamp(oval(76, -121, 5)))),
             part("Eyes", (0, -118), both(c.lamp(oval(22, -118, 9, 8)), flat(oval(23, -117, 3, 5), INK))),
             part("Jaw", (0, -104), c.maw(symmetric("M0 -108L22 -106Q16 -88 0 -86"), fangs(-20, 20, -108, 4, 6))),
             part("Glow", (0, -130), c.halo(0, -130, 70, 60), blend="add", z=2)))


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
