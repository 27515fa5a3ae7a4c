"""The river's own: a lamp-headed crayfish that comes in shoals, and the slate-armoured lobster that leads them."""

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, specks, symmetric, tube


def lamplurk():
    """A crayfish that carries a lantern on its brow and holds its pincers up like a lamplighter's hooks."""
    c = Creature("Lamplurk", "#ffc94d", "#fff6d6", (-118, -214, 118, 14), (0, -100, 78), ("#1c2a44", "#c08a5a"), 2.6)
    shell, joint = c.paint("#b8d0e8", "#5a78a0", "#243a5c"), c.paint("#8aa0c0", "#2e3e60")
    belly, brass = c.paint("#f4e6c8", "#b89a74"), c.paint("#ffe9a0", "#c8902e", "#6a3f1a")

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 6), (*knee, 5.5)), joint, depth=3),
                    c.solid(tube((*knee, 5.5), (*foot, 1.2)), joint, depth=3))

    pincer = part("Hand", (70, -96),
                  c.solid("M62 -96C52 -120 60 -146 82 -152L86 -136L76 -124L90 -118Q92 -100 78 -90Z", shell,
                          flat("M80 -150L88 -136L80 -124Z", belly), depth=5),
                  c.solid("M84 -154C104 -150 112 -128 104 -112L92 -118L94 -134Z", shell, depth=4))
    lantern = part(
        "Lantern", (0, -150),
        c.solid(tube((0, -130, 3), (0, -150, 3)), brass, depth=0),
        c.solid("M-15 -152H15L12 -186H-12Z", brass, depth=0),
        c.lamp("M-10 -156H10L8 -182H-8Z", .6),
        line("M0 -156V-182M-9 -170H9", INK, 1.4, .6),
        c.solid("M-18 -186H18L0 -204Z", brass, depth=2),
        c.solid(oval(0, -206, 4), brass, depth=0),
        part("Glow", (0, -168), c.halo(0, -168, 58, 52), blend="add", z=2), z=1)
    return c.rig(
        leg("Leg1", (34, -40), (66, -44), (84, -2)), leg("Leg2", (24, -34), (46, -28), (54, 4)),
        part("Tail", (0, -44), c.solid(symmetric("M0 -40L30 -38L40 -18L28 -4L0 2"), shell,
                                       both(line("M6 -28H30M6 -16H34", INK, 1.6, .5)), depth=5), z=-1),
        part("Body", (0, -46),
             pair("Arm", (38, -72), c.solid(tube((36, -70, 7), (56, -84, 6), (70, -96, 6)), joint, depth=3), pincer,
                  z=1),
             c.solid(symmetric("M0 -128C26 -128 44 -108 48 -84C52 -58 36 -38 0 -36"), shell,
                     flat(symmetric("M0 -76Q30 -78 44 -66L40 -40L0 -38"), belly),
                     both(line("M0 -118Q22 -112 34 -92M10 -100Q24 -94 28 -80", "#1c2a44", 1.8, .5)),
                     specks("#eef6ff", .55, (-22, -110, 7, 3), (-32, -98, 2.5)), depth=7),
             pair("Eye", (14, -118), c.solid(tube((14, -116, 4), (22, -132, 3.5)), joint, depth=0),
                  c.lamp(oval(24, -136, 7, 8), .7), flat(oval(25, -135, 2, 4.5), INK)),
             pair("Feeler", (8, -124), line("M8 -124Q40 -170 92 -176", INK, 4), line("M8 -124Q40 -170 92 -176",
                                                                                       "#b8d0e8", 2)),
             part("Jaw", (0, -64), c.maw(symmetric("M0 -70L20 -72Q16 -50 0 -48"), fangs(-18, 18, -70, 4, 7))),
             lantern))


def slatejaw():
    """A river lobster grown to the size of a warehouse, its plates grey slate with the tide's lamps in the cracks."""
    c = Creature("Slatejaw", "#6ad8ff", "#e6faff", (-260, -450, 260, 24), (0, -350, 112), ("#1a2238", "#8a7a6a"))
    slate, seam = c.paint("#a8b4c8", "#5c6880", "#262e48"), c.paint("#7c889e", "#2c3450")
    rust, belly = c.paint("#f0a070", "#b4503a", "#5a2030"), c.paint("#f2e4cc", "#b09a80")

    def plate(y, half, depth=8):
        outline = symmetric(f"M0 {y - 40}L{half - 10} {y - 44}Q{half + 8} {y - 24} {half + 10} {y}"
                            f"Q{half / 2} {y + 12} 0 {y + 12}")
        cracks = both(c.vein(f"M{half * .3} {y - 36}L{half * .42} {y - 18}L{half * .36} {y - 2}", 1.6))
        return c.solid(outline, slate, specks("#dfe8f4", .5, (-half * .5, y - 30, 9, 3)), cracks, depth=depth)

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 11), (*knee, 10)), seam, depth=5),
                    c.solid(tube((*knee, 10), ((knee[0] + foot[0]) / 2 + 8, (knee[1] + foot[1]) / 2, 8), (*foot, 2)),
                            rust, depth=5))

    crusher = part(
        "Hand", (150, -210),
        c.solid("M136 -206C110 -240 112 -300 150 -330C168 -344 196 -342 212 -326L198 -300L206 -280L186 -262"
                "L206 -250C206 -222 178 -196 136 -206Z", slate,
                flat("M150 -330C170 -344 196 -342 212 -326L198 -300Q176 -316 150 -312Z", "#dfe8f4", .4),
                c.vein("M140 -226Q160 -262 168 -300", 2.4), depth=12),
        part("Pincer", (204, -300),
             c.solid("M204 -300C236 -310 262 -288 258 -252C254 -228 232 -214 212 -222L222 -248L208 -262Z", rust,
                     specks("#ffe0c8", .6, (236, -276, 6, 3)), depth=8)))
    eyes = both(c.solid(tube((30, -356, 10), (46, -384, 9)), seam, depth=4),
                c.lamp(oval(50, -396, 16, 18)), flat(oval(52, -394, 4, 10), INK))
    head = part(
        "Head", (0, -340),
        pair("Feeler", (24, -372),
             line("M24 -372C70 -440 170 -450 250 -420", INK, 8), line("M24 -372C70 -440 170 -450 250 -420", "#a8b4c8", 4),
             c.lamp(oval(250, -420, 6), .5)),
        c.solid(symmetric("M0 -400C40 -400 70 -380 78 -344C82 -320 70 -302 0 -300"), slate,
                both(line("M0 -396L0 -306M36 -392Q44 -350 30 -310", INK, 2, .4)),
                specks("#dfe8f4", .55, (-30, -384, 12, 4)), depth=10),
        part("Eyes", (0, -380), eyes),
        part("Jaw", (0, -312), c.maw(symmetric("M0 -326L44 -324Q38 -284 0 -276"), fangs(-42, 42, -326, 7, 14, -3))),
        part("Glow", (0, -330), c.halo(0, -330, 150, 90), blend="add"), z=1)
    tail = part("Tail", (0, -150),
                *(c.solid(symmetric(f"M0 {-170 - i * 34}L{70 - i * 6} {-166 - i * 34}L{76 - i * 6} {-132 - i * 34}"
                                    f"L0 {-128 - i * 34}"), slate, depth=6) for i in range(3, -1, -1)),
                both(c.solid("M0 -300C30 -330 90 -350 136 -334C110 -316 70 -300 0 -286Z", seam,
                             c.vein("M20 -300Q70 -326 120 -332", 1.8), depth=6)), z=-1)
    return c.rig(
        leg("Leg1", (86, -118), (160, -96), (198, -4)), leg("Leg2", (66, -100), (120, -66), (138, 8)),
        leg("Leg3", (40, -90), (72, -52), (72, 10)),
        part("Body", (0, -120), tail,
             pair("Arm", (92, -200), c.solid(tube((90, -196, 20), (120, -204, 18), (150, -210, 20)), rust, depth=6),
                  crusher, z=1),
             plate(-120, 110), plate(-170, 120), plate(-224, 112), plate(-276, 92, 10),
             c.solid(symmetric("M0 -150Q56 -152 90 -136L82 -100Q40 -88 0 -88"), belly,
                     both(line("M20 -140V-96M50 -140L48 -98", INK, 1.6, .4)), depth=4),
             head))
