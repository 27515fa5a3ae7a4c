"""The four boss species."""

import math

from _creature import (INK, Creature, both, cog, fangs, flat, line, oval, pair, part, polar, polygon, specks, spline,
                       symmetric, tube, turned, xy)


def brinemaw():
    """A mantis shrimp reared up like a boxer."""
    c = Creature("Brinemaw", "#ffb52e", "#fff6cf", (-250, -440, 250, 24), (0, -296, 118), ("#0f3a5c", "#3fc0b0"))
    plate, dark = c.paint("#7df5b8", "#1fa890", "#0f4660"), c.paint("#1f9a92", "#0d2c50")
    belly, club = c.paint("#fff0c8", "#e0a070"), c.paint("#ff9a70", "#e8384f", "#78143f")
    fin = c.paint("#ff6a6a", "#7a5ae0", "#2a8fd0", "#14507a", slant=0)

    def paddle(base, degrees, length, width):
        x, y = base
        outline = f"M{xy(base)}C{xy((x - width * 1.5, y - length * .6), (x - width, y - length), (x, y - length))}" \
                  f"C{xy((x + width, y - length), (x + width * 1.5, y - length * .6), base)}Z"
        ribs = "".join(f"M{xy(base, (x + spread * width, y - length))}" for spread in (-.7, 0, .7))
        return turned(degrees, base, c.solid(outline, fin, line(ribs, INK, 1.5, .35), depth=4),
                      c.lamp(oval(x, y - length * .74, width * .24, width * .34), .5))

    def segment(y, half):
        outline = symmetric(f"M0 {y - 44}L{half - 8} {y - 48}Q{half + 6} {y - 30} {half + 14} {y - 2}L{half - 12} {y - 8}"
                            f"Q{half / 2} {y + 8} 0 {y + 8}")
        front = symmetric(f"M0 {y - 50}L{half * .5} {y - 50}L{half * .56} {y + 12}L0 {y + 12}")
        return c.solid(outline, plate, flat(front, belly), line(front, INK, 2), depth=8) + both(
            c.lamp(oval(half * .78, y - 18, 4), .5))

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 8), (*knee, 7)), club, depth=4),
                    c.solid(tube((*knee, 8), ((knee[0] + foot[0]) / 2 + 7, (knee[1] + foot[1]) / 2, 6.5), (*foot, 1)),
                            club, depth=4))

    fist = part(
        "Hand", (158, -138),
        *(c.shard(base, angle, 26, 8, belly) for base, angle in (((182, -170), 100), ((188, -200), 80))),
        c.solid(tube((158, -138, 17), (168, -180, 22), (160, -216, 20)), plate, depth=9),
        c.solid("M120 -236C116 -272 150 -290 180 -278C208 -266 210 -226 188 -208C166 -192 124 -202 120 -236Z", club,
                line("M134 -214Q166 -222 176 -280M162 -200Q192 -220 196 -262", "#78143f", 2, .6),
                flat("M130 -244Q132 -270 158 -274Q140 -262 138 -242Z", "#fff", .7), depth=12),
        c.vein("M138 -224Q164 -232 168 -266"))
    eye = pair(
        "Eye", (20, -326), c.solid(tube((18, -320, 10), (28, -346, 8), (40, -362, 9)), dark, depth=4),
        c.solid(oval(46, -376, 26, 24), dark, depth=4),
        c.lamp("M25 -368L69 -388C74 -356 38 -348 25 -368Z"), flat("M46 -379Q54 -368 47 -357Q40 -366 46 -379Z", INK),
        c.solid("M17 -364C16 -400 46 -408 64 -400L90 -410L74 -388Z", plate, depth=4))
    head = part(
        "Head", (0, -246),
        pair("Feeler", (10, -330), c.solid(tube((8, -326, 3), (8, -390, 2.6), (30, -424, 2), (84, -422, 1)), club,
                                           depth=0, edge=.6)),
        pair("Fin", (48, -304), paddle((44, -302), 58, 112, 24)), eye,
        c.solid(symmetric("M0 -352L14 -332C44 -334 62 -316 66 -294L84 -272L60 -270C54 -244 30 -226 0 -222"), plate,
                flat(symmetric("M0 -352L14 -332L22 -306L0 -292"), "#d8ffe0", .5),
                both(line("M22 -306L58 -294", INK, 2, .5), specks("#0f4660", .5, (38, -318, 4), (50, -308, 3))), depth=9),
        part("Jaw", (0, -284), c.maw(symmetric("M0 -282L44 -292C42 -256 22 -238 0 -236"),
                                     fangs(-40, 40, -290, 6, 18, 8), fangs(-24, 24, -246, 4, -12, 6))),
        pair("Tusk", (46, -270), c.solid("M44 -280C68 -258 56 -222 22 -208C38 -228 42 -246 34 -260Z", club, depth=4)),
        part("Glow", (0, -330), c.halo(0, -340, 116, 84), blend="add"), z=2)
    return c.rig(
        pair("Tail", (40, -20), paddle((36, -14), 76, 180, 34), paddle((30, -14), 50, 176, 36)),
        leg("Leg1", (60, -70), (124, -70), (150, 0)), leg("Leg2", (56, -44), (100, -40), (110, 10)),
        part("Hips", (0, 0), segment(0, 74), segment(-38, 70)),
        part("Body", (0, -70), segment(-76, 66), segment(-114, 64),
             c.solid(symmetric("M0 -262L56 -258L92 -232L104 -196L78 -194C70 -160 40 -140 0 -132"), plate,
                     flat(symmetric("M0 -230L40 -224L34 -150L0 -128"), dark), depth=12),
             both(c.vein("M0 -160L24 -178M0 -182L28 -202")),
             pair("Arm", (84, -206), c.solid(tube((88, -202, 17), (118, -160, 17), (156, -136, 13)), dark, depth=7),
                  c.shard((98, -222), 36, 40, 11, club), c.solid(oval(90, -208, 26, 24), plate, depth=8), fist, z=1),
             head))


def mycelord():
    """A tower of caps on a rotten, walking trunk."""
    c = Creature("Mycelord", "#a8ff3d", "#f4ffd0", (-250, -445, 250, 24), (0, -214, 134), ("#14282e", "#58a858"))
    cap = c.paint("#c884ff", "#7a34c0", "#34145e")
    bark, root = c.paint("#f0e2c4", "#b89a88", "#54405c"), c.paint("#d0b8a0", "#4a3654")
    gills, shelf = c.paint("#22102e", "#6a8a3a", slant=0), c.paint("#ffb86a", "#c2482e")

    def toadstool(x, y, half, height, spots=()):
        rim = f"M{xy((x - half, y))}"
        under = f"{rim}Q{xy((x, y - height * .7), (x + half, y))}Q{xy((x, y + height * .5), (x - half, y))}Z"
        ribs = "".join(f"M{xy((x + i * half / 22, y + height * .3), (x + i * half / 6, y - height * .2))}"
                       for i in range(-8, 9))
        dome = (f"{rim}C{xy((x - half * 1.02, y - height * .36), (x - half * .6, y - height), (x, y - height))}"
                f"C{xy((x + half * .6, y - height), (x + half * 1.02, y - height * .36), (x + half, y))}"
                f"Q{xy((x, y - height * .26), (x - half, y))}Z")
        return (c.solid(under, gills, line(ribs, "#c8ff70", 1.3, .55), depth=0)
                + c.solid(dome, cap, depth=height * .14)
                + "".join(c.lamp(oval(x + u * half, y - v * height, size, size * .68), .6) for u, v, size in spots))

    def bracket(x, y, size):
        return c.solid(f"M{x} {y}q{size * .5} {-size * .55} {size * 1.2} {-size * .1}"
                       f"q{-size * .3} {size * .5} {-size * 1.2} {size * .4}Z", shelf, depth=4)

    def threads(*ends):
        return "".join(line(f"M{x} {top}q4 {length / 2} 0 {length}", "#d8f0b0", 2) + c.lamp(oval(x, top + length, 4, 6), .5)
                       for x, top, length in ends)

    hand = part(
        "Hand", (176, -146),
        *(c.solid(tube((188, -96, 11), (*knuckle, 8), (*tip, 1.5)), root, depth=4)
          for knuckle, tip in (((222, -72), (226, -34)), ((196, -56), (190, -18)), ((162, -70), (154, -42)))),
        c.solid(tube((176, -146, 15), (186, -120, 17), (188, -96, 22)), bark, depth=8),
        bracket(196, -126, 28), c.vein("M180 -134L190 -112L184 -92", 1.6))
    trunk = symmetric("M0 -276L58 -276C56 -230 78 -200 76 -150C74 -100 80 -60 104 -26C70 -4 30 -12 0 -4")
    return c.rig(
        pair("Leg1", (70, -40), c.solid(tube((64, -50, 22), (116, -40, 16), (146, -12, 10), (180, -2, 2)), root, depth=7)),
        part("Body", (0, -20),
             pair("Arm", (66, -186),
                  c.solid(tube((126, -188, 6), (134, -214, 5)), bark, depth=2), toadstool(136, -212, 24, 22, [(0, .6, 4)]),
                  c.solid(tube((60, -184, 23), (122, -184, 17), (176, -146, 15)), bark,
                          line("M84 -190Q130 -196 164 -160", "#54405c", 2, .5), depth=8), hand),
             bracket(72, -106, 40), bracket(76, -80, 30), both(bracket(66, -136, 24)),
             c.solid(trunk, bark, flat("M-90 -280H90V-226Q0 -206 -90 -226Z", "#22102e", .5),
                     both(line("M62 -150Q56 -90 78 -34M44 -76Q42 -46 52 -14M16 -62L18 -14", "#54405c", 2.4, .6)), depth=14),
             both(c.vein("M30 -84L26 -60L36 -40L30 -22", 1.5)),
             part("Eyes", (0, -192), both(flat("M4 -186L60 -216C68 -170 22 -160 4 -186Z", "#1c0c28"),
                                          c.lamp("M15 -185L52 -204C54 -178 28 -172 15 -185Z", 0)),
                  c.lamp(symmetric("M0 -226Q11 -212 0 -198"))),
             part("Jaw", (0, -152), c.maw(
                 symmetric("M0 -154L16 -160L30 -150L46 -154C56 -120 44 -92 28 -96L14 -88L0 -96"),
                 fangs(-44, 44, -152, 6, 20), fangs(-32, 32, -96, 4, -15))),
             part("Head", (0, -256),
                  pair("Threads", (130, -258), threads((84, -250, 26), (160, -258, 34), (184, -260, 18))),
                  part("Rim", (0, -260), c.solid(
                      "M-196 -262Q0 -320 196 -262Q0 -212 -196 -262Z", gills,
                      line("".join(f"M{i * 5} -232L{i * 20} -282" for i in range(-14, 15)), "#c8ff70", 1.4, .55), depth=0),
                      z=-1),
                  c.solid("M-196 -262C-196 -296 -116 -338 0 -338C116 -338 196 -296 196 -262Q170 -274 140 -266Q110 -280 74 -270"
                          "Q40 -282 0 -272Q-40 -282 -74 -270Q-110 -280 -140 -266Q-170 -274 -196 -262Z", cap, depth=10),
                  *(c.lamp(oval(*spot), .6) for spot in ((-66, -300, 18, 11), (78, -302, 15, 10), (-132, -290, 11, 7),
                                                         (138, -288, 10, 7), (8, -294, 10, 7), (-170, -278, 5, 4),
                                                         (170, -278, 5, 4), (42, -290, 5, 4), (-26, -312, 5, 4))),
                  part("Tier2", (-4, -326),
                       c.solid("M-30 -364H22Q20 -338 32 -324Q-4 -314 -38 -324Q-26 -338 -30 -364Z", bark),
                       toadstool(-4, -354, 104, 46, [(-.45, .5, 9), (.5, .48, 8), (.02, .45, 6)]),
                       part("Tier3", (4, -394), c.solid("M-8 -416H18Q16 -400 22 -392Q4 -386 -14 -392Q-6 -400 -8 -416Z", bark),
                            toadstool(6, -408, 48, 30, [(-.3, .55, 6), (.42, .45, 4)]))),
                  pair("Bud", (128, -312), c.solid(tube((126, -310, 6), (138, -336, 5)), bark, depth=2),
                       turned(20, (140, -338), toadstool(140, -336, 25, 24, [(0, .6, 5)])))),
             part("Glow", (0, -170), c.halo(0, -164, 104, 96), blend="add")),
        pair("Leg2", (40, -24), c.solid(tube((44, -26, 15), (68, -8, 12), (80, 8, 7), (104, 14, 1.5)), root, depth=6)))


def geodrax():
    """A golem of basalt, split open on a heart of crystal."""
    c = Creature("Geodrax", "#39e0ff", "#e2fcff", (-265, -440, 265, 24), (0, -268, 128), ("#1a2050", "#5a86e0"))
    stone, dark = c.paint("#b4a4ac", "#6a5c78", "#2e2846"), c.paint("#6a5e7c", "#201a38")
    gem = c.paint("#f0ffff", "#5fe8ff", "#2a8ae8", "#2a3aa8", slant=0)

    def rock(paint, *points, cracks=""):
        """A boulder chiselled into facets around a flat face."""
        cx, cy = (sum(axis) / len(points) for axis in zip(*points))
        face = [(cx + (x - cx) * .66, cy + (y - cy) * .62 - 3) for x, y in points]
        facets = ""
        for i in range(len(points)):
            a, b = points[i - 1], points[i]
            up = (cy - (a[1] + b[1]) / 2) / math.dist((cx, cy), ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
            facets += flat(polygon(a, b, face[i], face[i - 1]), "#ffe6dc" if up > 0 else "#120c30",
                           round(.08 + abs(up) * .32, 2))
        return c.solid(polygon(*points), paint, facets, line(cracks, INK, 1.8, .55), depth=4)

    def crystals(*shards):
        return "".join(c.shard((x, y), angle, length, width, gem, .7) for x, y, angle, length, width in shards)

    fist = part(
        "Hand", (178, -190), crystals((212, -150, 58, 48, 11), (218, -120, 80, 32, 9)),
        rock(stone, (150, -192), (200, -204), (228, -150), (226, -84), (148, -78), (134, -140),
             cracks="M200 -180L190 -160L200 -146"),
        c.vein("M160 -166L174 -140L164 -118L178 -94"),
        rock(dark, (136, -88), (184, -100), (232, -90), (238, -50), (138, -44)),
        *(rock(stone, (x, -62), (x + 28, -66), (x + 33, -32), (x + 22, -12), (x + 2, -16), (x - 3, -40))
          for x in (206, 174, 142)),
        rock(stone, (122, -84), (146, -90), (150, -58), (130, -42), (116, -56)))
    arm = pair(
        "Arm", (132, -268), rock(dark, (132, -256), (182, -262), (198, -196), (172, -176), (142, -194)),
        fist, crystals((176, -300, 42, 70, 14), (128, -314, 4, 66, 13), (152, -308, 20, 112, 19)),
        rock(stone, (100, -300), (140, -326), (190, -308), (208, -262), (176, -232), (116, -242),
             cracks="M150 -300L160 -280L150 -264M160 -280L178 -276"), z=1)
    heart = (0, -194)
    rim = [polar(heart, angle, 54 + 6 * (index % 2)) for index, angle in enumerate(range(0, 360, 30))]
    geode = c.solid(polygon(*rim), "#141a58", c.halo(*heart, 66),
                    *(c.shard(polar(heart, angle, 56), angle + 180, 26 + 7 * (index % 2), 10, gem)
                      for index, angle in enumerate(range(0, 360, 24))), depth=0) + line(polygon(*rim), "#e6dcf4", 3)
    head = part(
        "Head", (0, -272), crystals((-24, -340, -20, 44, 10), (24, -340, 20, 44, 10), (0, -344, 0, 76, 14)),
        rock(stone, (-34, -352), (34, -352), (56, -322), (48, -274), (-48, -274), (-56, -322)),
        flat(symmetric("M0 -314L48 -328L44 -298L0 -296"), "#120c30"),
        part("Eyes", (0, -310), both(c.lamp("M8 -309L41 -320L36 -303L14 -301Z", 0))),
        both(rock(stone, (0, -332), (52, -346), (60, -328), (0, -312))),
        c.lamp(symmetric("M0 -288L36 -290L32 -268L0 -266")),
        part("Jaw", (0, -284), rock(dark, (-52, -294), (-36, -278), (-24, -286), (-12, -274), (0, -283), (12, -274),
                                    (24, -286), (36, -278), (52, -294), (46, -258), (0, -246), (-46, -258))), z=2)
    return c.rig(
        pair("Leg1", (56, -96), rock(dark, (26, -116), (82, -120), (98, -66), (38, -52)),
             rock(stone, (36, -68), (92, -78), (110, -30), (116, 4), (26, 6), (28, -30),
                  cracks="M58 4L60 -16M88 4L86 -18"), crystals((92, -64, 44, 26, 7))),
        part("Body", (0, -104), crystals((-72, -296, -16, 96, 17), (72, -296, 16, 84, 16)),
             rock(dark, (-66, -142), (66, -142), (58, -96), (0, -72), (-58, -96)),
             rock(stone, (-62, -312), (62, -312), (128, -272), (112, -190), (66, -124), (0, -112), (-66, -124),
                  (-112, -190), (-128, -272)),
             both(c.vein("M52 -216L78 -232L84 -258M56 -184L84 -190L100 -208M34 -148L48 -132")), geode,
             part("Heart", heart, c.lamp(symmetric("M0 -220L17 -194L0 -168"))),
             part("Glow", heart, c.halo(*heart, 104), blend="add"), arm, head),
        pair("Pebble", (238, -274), rock(stone, (228, -286), (246, -290), (254, -272), (240, -260), (224, -268))))


def cogwyrm():
    """A nautilus of brass, wound up and furious."""
    c = Creature("Cogwyrm", "#4dffc8", "#e6fff6", (-250, -440, 250, 24), (0, -186, 140), ("#3a1c3c", "#e08a50"))
    brass, copper = c.paint("#ffe9a0", "#d89a34", "#7a3f22"), c.paint("#f49a62", "#a8432c", "#54203a")
    steel = c.paint("#9aa8c8", "#4a5078", "#22203f")
    hub = (-4, -280)

    def gear(name, x, y, radius, teeth, paint):
        holes = "".join(oval(*polar((x, y), angle, radius * .48), radius * .15) for angle in range(0, 360, 60))
        return part(name, (x, y), c.solid(cog(x, y, radius, teeth, 11), paint, flat(holes, INK, .8),
                                          line(oval(x, y, radius * .72), INK, 1.6, .5), depth=0),
                    c.solid(oval(x, y, radius * .17), brass, depth=0))

    def whorl():
        """Chambers along a growth spiral, the oldest on top."""
        def at(angle, share=1):
            return polar(hub, angle, 178 * math.exp((angle - 240) / 900) * share)

        chambers = ""
        for index, end in enumerate(range(240, -810, -30)):
            start = end - 30
            outline = (f"M{xy(at(start, .6))}Q{xy(at(start + 9, .82), at(start))}Q{xy(at(start + 15, 1.06), at(end))}"
                       f"Q{xy(at(end + 9, .82), at(end, .6))}Z")
            size = math.exp((end - 240) / 900)
            chambers += c.solid(outline, copper if index % 2 else brass,
                                specks("#fff4d0", .9, *((*at(start + turn, .92), 3.2 * size) for turn in (10, 22))),
                                depth=8 * size)
            if index % 2:
                chambers += c.vein(f"M{xy(at(start + 19, .73), at(start + 20, .84))}", 3.4 * size)
        return chambers

    def hose(points, tipped=True):
        """A tentacle of overlapping rings."""
        spine = spline(points, 3)
        rings = "".join(c.solid(tube(a, b), brass if index % 3 == 0 else steel, depth=4, edge=.8)
                        for index, (a, b) in reversed(list(enumerate(zip(spine, spine[1:])))))
        (x0, y0, _), (x1, y1, radius) = spine[-2:]
        tip = c.shard((x1, y1), math.degrees(math.atan2(x1 - x0, y0 - y1)), radius * 4.4, radius * 1.3,
                      c.paint(c.core, c.accent, "#14807a"))
        return (tip if tipped else "") + rings

    def porthole(x, y):
        bolts = [(*polar((x, y), angle, 29), 2) for angle in range(0, 360, 45)]
        return (c.solid(oval(x, y, 34), brass, specks(INK, .7, *bolts), depth=4) + c.lamp(oval(x, y, 24), 1)
                + flat(oval(x - 3, y + 2, 5, 14), INK))

    head = part(
        "Head", (0, -110),
        pair("Leg1", (52, -92), hose([(52, -92, 16), (92, -50, 14), (128, -18, 11), (166, -20, 7)])),
        pair("Leg2", (26, -80), hose([(26, -84, 15), (44, -42, 13), (50, -8, 10), (80, 4, 6)])),
        pair("Arm", (72, -110), hose([(72, -110, 18), (124, -92, 16), (172, -102, 14)], False),
             part("Hand", (172, -102), hose([(172, -102, 14), (208, -136, 12), (214, -176, 10), (198, -204, 8)]))),
        part("Face", (0, -130),
             c.solid(symmetric("M0 -206L70 -196C104 -176 104 -124 80 -98C60 -74 30 -66 0 -64"), steel, depth=12),
             c.maw(symmetric("M0 -126L40 -118L32 -84L0 -76"), fangs(-36, 36, -120, 6, 16, -3))),
        part("Jaw", (0, -100), c.solid(symmetric("M0 -90L10 -100L18 -88L28 -100L34 -90L46 -108L42 -74L0 -56"), brass)),
        part("Eyes", (0, -152), both(porthole(54, -152))),
        part("Hood", (0, -200), c.solid(
            symmetric("M0 -232C40 -232 84 -218 108 -184L84 -180L20 -154L0 -128"), copper,
            both(line("M0 -232L0 -130M50 -226L40 -166", INK, 2, .5),
                 specks("#ffe9a0", 1, (14, -166, 3), (56, -181, 3), (86, -191, 3))), depth=8),
            c.lamp(symmetric("M0 -216L11 -198L0 -180"))),
        part("Glow", (0, -150), c.halo(0, -148, 128, 76), blend="add"), z=1)
    key = c.solid(tube((-100, -300, 7), (-166, -300, 7)), steel, depth=3) + c.solid(
        "M-160 -300C-150 -350 -206 -354 -202 -320Q-200 -306 -186 -300Q-200 -294 -202 -280C-206 -246 -150 -250 -160 -300Z",
        brass, specks(INK, .85, (-181, -323, 8), (-181, -277, 8)))
    pipes = "".join(c.solid(f"M{x - 11} -300V{top + 14}L{x - 18} {top}H{x + 18}L{x + 11} {top + 14}V-300Z", steel,
                            flat(f"M{x - 20} {top + 20}h40v8h-40Z", brass), depth=5) for x, top in ((-52, -430), (-92, -400)))
    return c.rig(part(
        "Body", (0, -110),
        part("Shell", (0, -170), gear("Gear1", 122, -366, 56, 12, steel), gear("Gear2", -142, -232, 46, 10, copper),
             part("Key", (-150, -320), f'<g transform="translate(-10 -20)">{key}</g>'),
             part("Whorl", hub, pipes, c.solid(oval(*hub, 90), "#22203f", depth=0), whorl()),
             gear("Gear3", *hub, 42, 8, steel), part("Hub", hub, c.lamp(oval(*hub, 11)))),
        head))
