"""The title monster: a crowned crab of black glass."""

from _creature import Creature, both, fangs, flat, line, pair, part, symmetric


def torvanax():
    c = Creature("Torvanax", "#ff5c9d", "#ffd3e6", (-250, -400, 250, 78), (0, -140, 128), ("#3a1a66", "#f0806a"))
    shell, limb = c.paint("#7a69bd", "#382d68", "#171232", slant=.5), c.paint("#5e4fa0", "#161130", slant=.6)
    gem = c.paint("#ffe0f0", "#ff5c9d", "#c0357f", "#8d1d68", slant=0)
    ivory = c.paint("#ffffff", "#b9a8e8")

    far_leg = pair(
        "Leg1", (98, -124), c.solid("M90 -140L178 -224L200 -218L184 -180L108 -106Z", limb),
        part("Shin1", (188, -210), c.shard((189, -218), 8, 40, 11, gem),
             c.solid("M176 -222L200 -218L238 -110L228 -30L208 -106L178 -184Z", limb,
                     line("M192 -206L224 -110L227 -50", "#9b8be0", 1.5, .5))))
    near_leg = pair(
        "Leg2", (100, -90), c.solid("M96 -106L168 -154L188 -142L164 -114L104 -72Z", limb),
        part("Shin2", (176, -142), c.shard((178, -146), 14, 32, 10, gem),
             c.solid("M166 -152L188 -142L202 -60L184 2L174 -64L161 -118Z", limb,
                     line("M178 -134L190 -60L185 -16", "#9b8be0", 1.5, .5))))
    claw = part(
        "Hand", (120, -46),
        part("Pincer", (90, -14), c.solid("M74 -26C62 -8 58 14 64 40L84 16L88 22L96 4L104 -16Z", shell)),
        c.shard((154, -36), 52, 40, 13, gem),
        c.solid("M104 -58C150 -74 178 -36 162 8C152 36 126 56 92 62C112 40 118 24 114 6L104 12L102 -2L90 2"
                "C80 -4 72 -12 70 -22C76 -40 86 -52 104 -58Z", shell,
                line("M108 -48C138 -56 156 -36 154 -12", "#9b8be0", 3, .8), depth=9),
        c.vein("M104 -30L124 -20L136 4L124 34", 1.6))
    arm = pair("Arm", (88, -84), c.solid("M80 -98L128 -86L142 -48L108 -34L72 -64Z", limb), claw, z=1)
    carapace = c.solid(
        symmetric("M0 -266L52 -258L104 -224L134 -168L126 -112L84 -62L0 -36"), shell,
        both(flat("M0 -266L52 -258L104 -224L66 -202L0 -216Z", "#8676c8", .55),
             flat("M104 -224L134 -168L126 -112L88 -144L66 -202Z", "#120e2a", .35)), depth=10)
    head = part(
        "Head", (0, -110),
        c.solid(symmetric("M0 -186L40 -176L62 -134L46 -90L0 -58"), "#231b48",
                flat(symmetric("M0 -186L40 -176L54 -150L0 -142"), "#4a3d86")),
        part("Eyes", (0, -128), both(c.halo(28, -130, 36, 25), flat("M9 -124L50 -144L42 -122L18 -116Z", "#fff3b0"),
                                     flat("M24 -152L42 -162L40 -151Z", "#fff3b0"))),
        part("Jaw", (0, -102), c.solid(symmetric("M0 -100L31 -104L23 -80L0 -67"), c.paint("#8d1d68", "#ff3d7f", "#ff8ab0"),
                                       fangs(-28, 28, -101, 4, 16), depth=0, edge=.6)),
        pair("Tusk", (38, -96), c.solid("M44 -104C66 -78 54 -44 16 -28C34 -50 38 -68 28 -84Z", ivory, depth=4)),
        part("Horn", (0, -190), c.solid(symmetric("M0 -386L22 -204L0 -172"), gem,
                                        flat("M0 -386L22 -204L0 -172Z", "#70124f", .4), depth=0)),
        part("Glow", (0, -130), c.halo(0, -130, 110, 80), blend="add"), z=2)
    return c.rig(far_leg, near_leg, part(
        "Body", (0, -90),
        pair("Spike3", (114, -192), c.shard((114, -190), 30, 78, 19, gem)),
        pair("Spike2", (88, -222), c.shard((88, -218), 14, 102, 21, gem)),
        pair("Spike1", (52, -240), c.shard((52, -238), 1, 116, 24, gem)),
        carapace,
        part("Veins", (0, -180), both(c.vein("M0 -216L66 -202L88 -144L126 -112M66 -202L104 -224M88 -144L66 -86"
                                             "M34 -209L40 -258"))),
        arm, head))
