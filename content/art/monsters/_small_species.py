"""The four species that come in waves."""

from _creature import (INK, Creature, both, fangs, flat, line, oval, pair, part, polar, polygon, specks, symmetric,
                       tube, turned)


def skitter():
    """A fiddler crab that leads with one oversized claw."""
    c = Creature("Skitter", "#39e6ff", "#dffcff", (-120, -185, 140, 14), (6, -88, 72), ("#12507a", "#5fd0d8"), 2.6)
    shell, limb = c.paint("#ffa263", "#e8503a", "#8c1f3c"), c.paint("#ec6a44", "#7a1a3a")
    cream = c.paint("#ffe9c4", "#e09a70")

    def leg(name, hip, knee, foot):
        shin = tube((*knee, 6.5), ((knee[0] + foot[0]) / 2 + 5, (knee[1] + foot[1]) / 2, 5.5), (*foot, 1))
        return pair(name, hip, c.solid(tube((*hip, 6), (*knee, 6)), limb, depth=3), c.solid(shin, limb, depth=3))

    big_claw = part(
        "HandR", (82, -72),
        part("Pincer", (80, -122), c.solid("M68 -116C56 -142 64 -166 88 -178C84 -168 84 -162 86 -156L92 -152L86 -146"
                                           "L93 -140L87 -134L92 -120Z", cream, depth=4)),
        c.solid("M80 -66C60 -78 56 -108 68 -122C78 -130 92 -128 100 -124L104 -134L99 -140L106 -146L101 -153"
                "C104 -160 104 -168 100 -178C130 -160 138 -120 124 -92C116 -74 98 -62 80 -66Z", shell,
                flat("M96 -182H140V-128Q118 -142 98 -130Z", cream),
                specks("#ffd9a8", .7, (110, -110, 3), (117, -101, 2), (106, -98, 2)), depth=8),
        c.vein("M76 -108Q74 -90 88 -80", 1.6))
    small_claw = part("HandL", (-74, -56), c.solid(
        "M-68 -50C-58 -60 -60 -78 -68 -88L-76 -100L-77 -80L-84 -78L-92 -98C-104 -80 -100 -58 -84 -50Q-76 -46 -68 -50Z",
        shell, flat("M-106 -104H-60V-84Q-80 -74 -106 -82Z", cream), depth=5))
    eye = pair("Eye", (17, -86), c.solid(tube((17, -84, 5), (20, -100, 4), (24, -112, 4)), limb, depth=2),
               c.lamp(oval(25, -119, 12, 13), 1), flat(oval(23.5, -116, 3, 6.5), INK),
               c.solid("M11 -119C10 -138 36 -139 39 -127Z", shell, depth=2))
    carapace = symmetric("M0 -94C16 -95 30 -92 40 -86L52 -95L52 -80L68 -83L61 -68L74 -63L60 -54"
                         "C52 -34 28 -22 0 -22")
    return c.rig(
        leg("Leg1", (40, -52), (84, -52), (108, -8)), leg("Leg2", (36, -42), (68, -38), (82, 0)),
        leg("Leg3", (24, -32), (46, -25), (50, 6)),
        part("Body", (0, -40), eye,
             part("ArmR", (48, -50), c.solid(tube((48, -48, 8), (70, -50, 8), (84, -72, 10)), limb, depth=4), big_claw,
                  z=1),
             part("ArmL", (-48, -46), c.solid(tube((-48, -44, 6), (-66, -42, 6), (-76, -54, 6)), limb, depth=3),
                  small_claw, z=1),
             c.solid(carapace, shell, flat(symmetric("M0 -60Q34 -62 62 -50L62 -10L0 -10"), cream),
                     line("M-62 -50Q-34 -62 0 -60Q34 -62 62 -50", INK, 2),
                     both(line("M28 -50L34 -30M42 -52L46 -38", "#a8553f", 1.6)),
                     specks("#fff0d0", .55, (-26, -84, 9, 3), (-40, -77, 2.5)), depth=7),
             both(c.vein("M0 -70L10 -78L22 -70L34 -76L46 -66", 1.5)),
             part("Jaw", (0, -52), c.maw(symmetric("M0 -51L21 -54Q18 -32 0 -31"), fangs(-20, 20, -51, 5, 8))),
             part("Glow", (0, -100), c.halo(0, -104, 62, 42), blend="add", z=2)))


def driftbell():
    """A jellyfish with a lantern for an eye."""
    c = Creature("Driftbell", "#ffe14d", "#fffbd8", (-110, -205, 110, 14), (0, -132, 74), ("#1c2470", "#7a62e0"), 2.6)
    bell = c.paint("#c8fff4", "#45cfe0", "#2a62c4")
    ribbon, frill = c.paint("#5fd8e8", "#4a56c8"), c.paint("#ffc0ee", "#b455c8")

    def tentacle(name, tip_name, upper, lower):
        tip = part(tip_name, lower[0][:2], c.solid(tube(*lower), ribbon, depth=2, edge=.8),
                   c.lamp(oval(*lower[-1][:2], 4.5)), z=-1)
        return pair(name, upper[0][:2], c.solid(tube(*upper), ribbon, depth=2, edge=.8), tip)

    dome = symmetric("M0 -186C36 -186 58 -160 61 -128C62 -118 68 -110 72 -102Q62 -92 50 -100Q40 -86 26 -96"
                     "Q14 -84 0 -93")
    skirt = symmetric("M0 -110L60 -110L64 -90Q56 -80 46 -87Q36 -74 24 -83Q12 -70 0 -80")
    return c.rig(part(
        "Body", (0, -110),
        tentacle("Arm", "Hand", [(50, -98, 6), (66, -80, 5), (70, -60, 4.5)],
                 [(70, -60, 4), (76, -40, 3.5), (92, -36, 3), (96, -52, 2)]),
        tentacle("Leg1", "Tip", [(30, -92, 6), (42, -68, 5), (38, -46, 4.5)],
                 [(38, -46, 4), (37, -26, 3.5), (50, -10, 3), (62, -10, 2)]),
        pair("Leg2", (11, -90), c.solid(tube((11, -90, 9), (16, -68, 11), (9, -48, 8), (17, -26, 7), (10, -2, 1.5)),
                                        frill, line("M11 -88Q22 -68 10 -50Q8 -40 18 -26L12 -8", "#fff", 1.6, .6),
                                        depth=4, edge=.8)),
        part("Skirt", (0, -104), c.solid(skirt, frill, depth=4)),
        part("Head", (0, -104),
             c.shard((0, -182), 0, 17, 7, frill), both(c.shard((22, -178), 28, 13, 6, frill)),
             c.solid(dome, bell, both(line("M8 -186Q28 -160 26 -96M22 -184Q52 -160 50 -100", "#1d4fa8", 2, .45)),
                     flat("M-80 -112Q0 -98 80 -112V-80H-80Z", "#2340a8", .4), c.halo(0, -134, 44),
                     flat("M-46 -146Q-42 -172 -16 -177Q-34 -166 -39 -144Z", "#fff", .8), depth=9),
             *(c.lamp(oval(x, y, 3), 0) for x, y in ((-58, -106), (-38, -101), (-14, -98), (14, -98), (38, -101),
                                                     (58, -106))),
             part("Eyes", (0, -134), c.lamp(symmetric("M0 -143L25 -152C28 -128 16 -116 0 -116"), 1),
                  flat(oval(0, -131, 4, 10), INK), line("M-30 -154L0 -143L30 -154", INK, 4.5),
                  both(c.lamp("M34 -134L46 -141Q46 -127 34 -127Z"))),
             part("Glow", (0, -132), c.halo(0, -132, 60), blend="add"))))


def sporeling():
    """An ink cap that glares from under its dripping hood."""
    c = Creature("Sporeling", "#b6ff3d", "#f6ffd8", (-100, -212, 100, 14), (0, -104, 84), ("#173f3c", "#6fc06a"), 2.6)
    cap, flesh = c.paint("#9cf0c0", "#2aa088", "#173a5c"), c.paint("#fdf4ff", "#d4c4e4", "#7a68a0")
    gills = c.paint("#101c38", "#2c5a5c", slant=0)
    stalk = symmetric("M0 -118L26 -118C26 -92 42 -70 43 -46C44 -24 26 -15 0 -15")
    dome = ("M-20 -202C16 -204 30 -176 40 -152C48 -134 64 -124 74 -104C70 -96 72 -84 65 -84C58 -84 62 -102 52 -104"
            "C46 -104 46 -96 41 -97C36 -98 36 -110 22 -110Q12 -102 4 -110Q-10 -114 -16 -104C-22 -98 -24 -112 -36 -108"
            "C-46 -104 -42 -88 -50 -88C-58 -88 -52 -104 -62 -102Q-70 -94 -74 -104C-62 -124 -44 -134 -34 -154"
            "C-26 -170 -16 -184 -34 -190Q-32 -200 -20 -202Z")
    hand = part("Hand", (58, -50), *(c.solid(tube((60, -46, 4.5), (*tip, 1.5)), flesh, depth=0, edge=.8)
                                     for tip in ((76, -38), (68, -26), (55, -28))),
                c.solid(oval(60, -47, 9), flesh, depth=3))
    return c.rig(
        pair("Leg1", (20, -26), c.solid("M10 -28H32C32 -16 44 -10 46 0L36 -2L30 3L22 -1L11 2Q8 -12 10 -28Z", flesh, depth=4)),
        part("Body", (0, -20),
             pair("Arm", (32, -72), c.solid(tube((30, -74, 8), (50, -66, 6.5), (58, -50, 6)), flesh, depth=3), hand),
             c.solid(stalk, flesh, flat("M-50 -120H50V-96Q0 -84 -50 -96Z", "#101c38", .5),
                     both(line("M30 -44Q32 -30 24 -20M14 -24L13 -16", "#6a5890", 1.6, .7)), depth=8),
             part("Eyes", (0, -76), both(flat("M2 -74L29 -90C34 -64 10 -60 2 -74Z", "#2a0f30"),
                                         c.lamp("M7 -74L25 -84C27 -68 13 -66 7 -74Z", 0))),
             part("Jaw", (0, -54), c.maw(symmetric("M0 -57Q14 -57 22 -48Q22 -32 0 -35"), fangs(-18, 18, -54, 4, 8, -2))),
             part("Head", (0, -108),
                  part("Gills", (0, -112), c.solid(oval(0, -106, 68, 14), gills, depth=0), z=-1),
                  part("Bud", (40, -144), c.solid(tube((38, -142, 4), (54, -158, 3.5)), flesh, depth=0),
                       turned(40, (56, -160), c.solid("M44 -156Q50 -182 56 -182Q62 -182 68 -156Z", cap, depth=3))),
                  c.solid(dome, cap, line("M-8 -186Q-14 -140 -44 -110M0 -184Q2 -140 -6 -112M8 -180Q20 -140 34 -110",
                                          "#173a5c", 1.8, .45), depth=7),
                  *(c.lamp(oval(*spot), .6) for spot in ((8, -150, 6, 9), (-18, -132, 5, 7), (32, -126, 5, 7),
                                                         (-46, -120, 3, 4), (-2, -178, 3, 4), (8, -122, 3, 4),
                                                         (65, -74, 3, 5), (-50, -78, 3, 5))),
                  part("Glow", (0, -136), c.halo(0, -136, 66, 56), blend="add"))))


def spindle():
    """A sea urchin that walks on its longest spines."""
    c = Creature("Spindle", "#ff9a2e", "#fff2c4", (-112, -205, 112, 14), (0, -96, 76), ("#5a1a5e", "#f0806a"), 2.6)
    hide = c.paint("#8f7cf0", "#43349c", "#1a1448")
    quill = c.paint("#fff0b8", "#ff9a2e", "#6a48c8", "#2c2270", slant=0)
    dark = c.paint("#9a86f4", "#2a2068", slant=0)
    middle = (0, -92)

    def quills(angles, length, width, paint):
        return "".join(c.shard(polar(middle, angle, 38), angle, length * (1 - abs(angle) / 700), width, paint)
                       for angle in angles)

    def stilt(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 5), (*knee, 4)), dark, depth=2),
                    c.solid(tube((*knee, 5.5), (*foot, .8)), dark, depth=2), c.lamp(oval(*knee, 4)))

    studs = [(*polar(middle, angle, 39), 3) for angle in range(-120, 121, 30)]
    return c.rig(
        stilt("Leg1", (28, -64), (62, -44), (74, 0)), stilt("Leg2", (12, -54), (30, -32), (28, 6)),
        part("Body", middle,
             part("BackQuills", middle, quills(range(-105, 106, 30), 46, 7, dark)),
             part("Quills", middle, quills(range(-60, 61, 30), 68, 8, quill)),
             pair("Arm", (30, -90), quills((90, 118), 72, 8, quill)),
             c.solid(oval(*middle, 48, 46), hide,
                     both(line("M0 -138Q34 -120 30 -56M0 -138Q56 -124 46 -76", "#1a1448", 1.6, .5)),
                     specks("#c9bcff", .8, *studs), depth=9),
             part("Eyes", (0, -100), c.lamp(oval(0, -100, 23, 20), 1.1),
                  part("Pupil", (0, -98), flat(symmetric("M0 -114Q9 -98 0 -83"), INK), specks("#fff", 1, (-8, -100, 2.5))),
                  part("Brow", (0, -116), c.solid(symmetric("M0 -108L27 -116Q16 -130 0 -128"), hide, depth=3))),
             part("Jaw", (0, -72), c.maw(symmetric("M0 -72L22 -76Q16 -54 0 -54"), fangs(-20, 20, -72, 5, 8))),
             part("Glow", (0, -100), c.halo(0, -100, 52), blend="add")))
