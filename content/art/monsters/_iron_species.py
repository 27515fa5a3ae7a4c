"""The river city's own: a wind-up beetle of riveted brass that comes in swarms, and the wrought-iron colossus that leads
them, its body a lattice of girders."""

from _creature import INK, Creature, both, cog, fangs, flat, line, oval, pair, part, specks, symmetric, tube


def rivetick():
    """A round brass beetle on six thin legs, a key turning in its back and one lens for an eye."""
    c = Creature("Rivetick", "#7ae0ff", "#e8fbff", (-104, -196, 104, 14), (0, -80, 70), ("#142040", "#c09050"), 2.6)
    brass, iron = c.paint("#ffe0a0", "#c8902e", "#6a3f1a"), c.paint("#8a9ab0", "#3a4660")
    rivets = specks("#fff0c8", .8, *((x, y, 2.2) for x, y in ((-40, -90), (-20, -108), (0, -114), (20, -108),
                                                               (40, -90), (-52, -64), (52, -64))))

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 4), (*knee, 3.5)), iron, depth=2),
                    c.solid(tube((*knee, 3.5), (*foot, 1.5)), iron, depth=2))

    key = part("Key", (0, -116),
               c.solid(tube((0, -112, 4), (0, -140, 4)), iron, depth=0),
               c.solid("M0 -140C-30 -150 -34 -186 -8 -186Q0 -170 8 -186C34 -186 30 -150 0 -140Z", brass,
                       flat(oval(-14, -170, 6), INK, .6), flat(oval(14, -170, 6), INK, .6), depth=3), z=-1)
    nipper = part("Hand", (66, -70), c.solid("M60 -66L86 -86L90 -74L74 -64L90 -56L84 -46Z", iron, depth=2))
    return c.rig(
        leg("Leg1", (40, -36), (70, -48), (86, 2)), leg("Leg2", (30, -30), (50, -20), (56, 6)),
        leg("Leg3", (16, -26), (24, -12), (22, 8)),
        part("Body", (0, -40), key,
             c.solid(symmetric("M0 -118C44 -118 70 -90 72 -60C72 -36 50 -24 0 -24"), brass,
                     line("M0 -118V-30", INK, 2, .5), rivets,
                     both(line("M36 -106Q56 -80 58 -44", "#6a3f1a", 2, .5)), depth=7),
             pair("Arm", (52, -56), c.solid(tube((50, -56, 5), (62, -66, 4.5)), iron, depth=2), nipper, z=1),
             part("Eyes", (0, -70), c.solid(oval(0, -68, 20), iron, depth=0), c.lamp(oval(0, -68, 13)),
                  flat(oval(2, -66, 4, 7), INK)),
             part("Jaw", (0, -40), c.maw(symmetric("M0 -46L22 -44Q16 -26 0 -24"), fangs(-20, 20, -46, 4, 6))),
             part("Glow", (0, -80), c.halo(0, -80, 66, 58), blend="add", z=2)))


def girdermaw():
    """A colossus of wrought iron that tapers like a tower: riveted girders for a body, an arch between its legs, a
    lamp-room head and great gear wheels for hands."""
    c = Creature("Girdermaw", "#ffd24d", "#fff6d8", (-270, -500, 270, 24), (0, -330, 120), ("#101a38", "#6a88b8"))
    iron, dark = c.paint("#6a4a48", "#3a2428", "#1a0e14"), c.paint("#8a5a40", "#2a140e")
    glass, gold = c.paint("#fff6d8", "#ffd24d", "#c8902e", slant=0), c.paint("#ffe9a0", "#c8902e")

    def lattice(left, right, top, bottom, rows):
        step = (bottom - top) / rows
        marks = "".join(line(f"M{left} {top + i * step}L{right} {top + (i + 1) * step}M{right} {top + i * step}"
                             f"L{left} {top + (i + 1) * step}", "#d8905a", 4.5, .9) for i in range(rows))
        return marks + "".join(line(f"M{left} {top + i * step}H{right}", "#ffd0a0", 5, .9) for i in range(rows))

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 26), (*knee, 24)), iron, lattice(0, 260, -200, 0, 3), depth=8),
                    c.solid(tube((*knee, 24), (*foot, 30)), dark, depth=8))

    wheel = part("Hand", (196, -210), c.solid(cog(196, -210, 44, 10, 10), gold, depth=8),
                 c.solid(oval(196, -210, 16), dark, depth=0), flat(oval(196, -210, 6), INK))
    head = part(
        "Head", (0, -380),
        c.solid(symmetric("M0 -460L30 -456L60 -420L64 -360Q50 -330 0 -326"), iron, lattice(-64, 64, -456, -330, 3),
                depth=8),
        part("Eyes", (0, -392), c.solid("M-46 -410H46V-372H-46Z", glass, depth=0),
             both(flat("M18 -404Q30 -392 18 -378Q6 -392 18 -404Z", INK))),
        part("Jaw", (0, -340), c.maw(symmetric("M0 -356L40 -352Q32 -314 0 -308"), fangs(-38, 38, -356, 6, 12, -3))),
        c.solid(tube((0, -458, 4), (0, -498, 2)), gold, depth=0),
        part("Glow", (0, -390), c.halo(0, -390, 140, 90), blend="add"), z=1)
    return c.rig(
        leg("Leg1", (100, -130), (170, -70), (190, -4)), leg("Leg2", (50, -110), (76, -60), (76, 10)),
        part("Body", (0, -120),
             pair("Arm", (110, -250), c.solid(tube((106, -250, 22), (150, -232, 20), (190, -214, 18)), iron,
                                              lattice(100, 200, -270, -200, 2), depth=6), wheel, z=1),
             c.solid(symmetric("M0 -340L60 -336Q100 -240 140 -120Q120 -96 90 -96Q60 -170 0 -176"), iron,
                     lattice(-150, 150, -336, -100, 5), depth=12),
             c.solid(symmetric("M0 -300L40 -296L48 -240L0 -236"), dark,
                     both(c.vein("M30 -290L36 -246", 2.4)), depth=4),
             head))
