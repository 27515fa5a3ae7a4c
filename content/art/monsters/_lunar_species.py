"""The Moon's own: a puff of living dust on six stilts that hops in droves, and the cratered hulk that leads them."""

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, specks, symmetric, tube


def dustling():
    """A round tuft of grey dust with a single blue lamp for an eye, on six thin legs that barely touch the ground."""
    c = Creature("Dustling", "#6ad8ff", "#e8fbff", (-112, -214, 112, 14), (0, -104, 70), ("#0a1430", "#4a6aa0"), 2.6)
    dust, pale = c.paint("#e0e4ee", "#9aa0b2", "#4a5066"), c.paint("#f4f6fa", "#b8bece")
    leg_paint = c.paint("#b8bccc", "#4a5066")

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 6), (*knee, 5), (*foot, 3)), leg_paint, depth=3),
                    c.solid(oval(foot[0], foot[1] - 1, 7, 3), leg_paint, depth=1))

    tufts = part("Tufts", (0, -150), *(c.solid(oval(x, y, r, r * .8), pale, depth=3) for x, y, r in
                                        ((-40, -150, 22), (-8, -170, 26), (30, -158, 22), (50, -128, 16),
                                         (-58, -118, 16))), z=-1)
    claw = part("Hand", (78, -78), c.solid(tube((74, -78, 5), (90, -92, 3)), leg_paint, depth=2),
                c.solid(tube((78, -76, 4), (96, -74, 3)), leg_paint, depth=2))
    return c.rig(
        leg("Leg1", (48, -70), (84, -60), (98, 4)), leg("Leg2", (30, -62), (48, -34), (52, 6)),
        leg("Leg3", (12, -58), (18, -30), (14, 8)),
        part("Body", (0, -96), tufts,
             c.solid(symmetric("M0 -160C46 -162 76 -132 76 -100C76 -64 46 -48 0 -48"), dust,
                     both(line("M36 -140Q50 -112 40 -76", INK, 1.2, .3)),
                     specks("#ffffff", .4, (-40, -130, 7, 4), (30, -80, 5), (-20, -66, 4)), depth=7),
             pair("Arm", (62, -86), c.solid(tube((60, -86, 6), (70, -84, 5), (78, -78, 5)), leg_paint, depth=2), claw,
                  z=1),
             part("Eyes", (0, -108), c.solid(oval(0, -108, 26, 22), c.paint("#0a1838", "#02060f"), depth=0),
                  c.lamp(oval(0, -108, 16, 14)), flat(oval(4, -112, 5, 5), "#ffffff", .9)),
             part("Jaw", (0, -66), c.maw(symmetric("M0 -74L20 -72Q14 -54 0 -52"), fangs(-18, 18, -74, 4, 6))),
             part("Glow", (0, -108), c.halo(0, -108, 70, 62), blend="add", z=2)))


def cratharon():
    """A hulk of grey rock whose hunched back is pitted with craters, blue light seeping from its vents and eyes,
    and arms that end in flat slabs of basalt."""
    c = Creature("Cratharon", "#5ab8ff", "#e0f4ff", (-290, -500, 290, 24), (0, -280, 130), ("#060a1c", "#3a5a9a"))
    rock = c.paint("#c8ccd8", "#7a8092", "#343a4c")
    dark, basalt = c.paint("#6a7084", "#262a38"), c.paint("#4a5062", "#161a26")

    def craters(*spots):
        return "".join(flat(oval(x, y, r, r * .62), "#3a4052", .55) + flat(oval(x - r * .2, y - r * .3, r * .7, r * .3),
                                                                            "#eef2fa", .35)
                       for x, y, r in spots)

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 34), (*knee, 30)), dark, depth=8),
                    c.solid(tube((*knee, 30), (*foot, 36)), rock, craters((0, -40, 8)), depth=8))

    slab = part("Hand", (214, -176),
                c.solid("M186 -230H250L258 -130Q220 -112 184 -128Z", basalt, depth=10),
                c.vein("M198 -200L240 -186M200 -160L236 -150", 2))
    head = part(
        "Head", (0, -312),
        c.solid(symmetric("M0 -372C52 -374 92 -350 96 -314C98 -284 72 -266 0 -264"), rock,
                craters((-48, -346, 10), (40, -352, 8)), depth=8),
        part("Eyes", (0, -320), both(c.lamp("M24 -330L72 -334C70 -308 44 -304 24 -330Z"),
                                     flat("M46 -328Q52 -320 46 -312Q40 -320 46 -328Z", INK))),
        part("Jaw", (0, -282), c.maw(symmetric("M0 -294L54 -290Q44 -246 0 -240"), fangs(-50, 50, -294, 7, 16, -4))),
        part("Glow", (0, -310), c.halo(0, -310, 160, 100), blend="add"), z=1)
    shell = part("Shell", (0, -300),
                 c.solid(symmetric("M0 -470C120 -468 210 -420 222 -330Q140 -300 0 -300"), rock,
                         craters((-120, -410, 26), (-30, -438, 18), (70, -420, 30), (150, -360, 20), (-170, -350, 16),
                                 (10, -370, 14)),
                         flat(symmetric("M0 -468C80 -466 150 -444 190 -410Q100 -440 0 -440"), "#f4f6fa", .35),
                         depth=12),
                 *(c.lamp(oval(x, y, 7, 5)) for x, y in ((-120, -410), (70, -420), (150, -360))), z=-1)
    return c.rig(
        leg("Leg1", (96, -120), (166, -82), (180, -4)), leg("Leg2", (44, -104), (70, -58), (70, 10)),
        part("Body", (0, -130), shell,
             pair("Arm", (128, -240), c.solid(tube((126, -240, 36), (170, -222, 32), (206, -196, 30)), dark, depth=8),
                  slab, z=1),
             c.solid(symmetric("M0 -330L136 -324Q156 -230 168 -132Q96 -98 0 -98"), rock,
                     craters((-90, -250, 18), (60, -200, 22), (110, -280, 12), (-40, -150, 14)),
                     flat(symmetric("M0 -250Q62 -250 94 -232L88 -124Q42 -106 0 -106"), "#e0e6f2", .35),
                     both(c.vein("M64 -312L80 -250L70 -180", 2.4)), depth=12),
             head))
