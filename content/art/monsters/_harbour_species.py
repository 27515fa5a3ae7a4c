"""The harbour's own: a hermit crab that wears a shell like a furled sail, and the coral colossus that grows the reef."""

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, polar, specks, symmetric, tube


def shellsnap():
    """A hermit crab in a tall spiral shell, peering out under its brim with two stalked eyes."""
    c = Creature("Shellsnap", "#4ff0d8", "#e8fffa", (-110, -220, 110, 14), (0, -96, 76), ("#0f3a5a", "#f0a070"), 2.6)
    shell = c.paint("#fff4e0", "#f0b080", "#c0604a")
    claw, limb = c.paint("#ff8a5a", "#d8402f", "#7a1a2a"), c.paint("#e86a48", "#7a2030")

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 6), (*knee, 5.5)), limb, depth=3),
                    c.solid(tube((*knee, 5.5), (*foot, 1.2)), limb, depth=3))

    whorls = "".join(line(f"M{-34 + i * 4} {-60 - i * 30}Q0 {-74 - i * 30} {34 - i * 4} {-60 - i * 30}", "#c0604a",
                          2.2, .6) for i in range(5))
    spiral = c.solid("M-46 -50C-52 -110 -30 -170 0 -212C30 -170 52 -110 46 -50Q0 -34 -46 -50Z", shell, whorls,
                     specks("#fff", .6, (-18, -150, 5, 12), (-26, -100, 4, 10)), depth=8)
    big = part("Hand", (58, -58), c.solid("M48 -52C36 -78 44 -104 70 -110C92 -112 102 -92 98 -76L84 -80L90 -66"
                                          "Q80 -46 48 -52Z", claw, flat("M62 -104Q80 -110 92 -98", "#ffd8c0", .5),
                                          depth=6))
    return c.rig(
        leg("Leg1", (30, -36), (62, -34), (82, 4)), leg("Leg2", (20, -30), (42, -22), (48, 6)),
        part("Body", (0, -40),
             part("Shell", (0, -60), spiral, c.vein("M-20 -80Q0 -150 20 -80", 1.4), z=-1),
             c.solid(symmetric("M0 -76C24 -76 40 -62 42 -44C42 -30 26 -24 0 -24"), limb,
                     both(line("M14 -60Q26 -50 30 -36", INK, 1.5, .4)), depth=5),
             pair("Arm", (32, -48), c.solid(tube((30, -46, 7), (48, -52, 7), (58, -58, 8)), claw, depth=3), big, z=1),
             pair("Eye", (10, -72), c.solid(tube((10, -70, 4), (16, -96, 3.5)), limb, depth=0),
                  c.lamp(oval(18, -102, 8, 9), .7), flat(oval(19, -101, 2.5, 5), INK)),
             part("Jaw", (0, -44), c.maw(symmetric("M0 -52L16 -54Q14 -34 0 -32"), fangs(-14, 14, -52, 3, 6))),
             part("Glow", (0, -90), c.halo(0, -96, 64, 60), blend="add", z=2)))


def coralgeist():
    """A colossus of living coral and crystal, branches for horns and a reef for a back."""
    c = Creature("Coralgeist", "#ff5fa8", "#ffe6f2", (-260, -460, 260, 24), (0, -300, 128), ("#0f2a50", "#2fb8b0"))
    coral, rock = c.paint("#ffb0a0", "#f0606a", "#8a1f4a"), c.paint("#7ad8d0", "#2a8a98", "#163a5a")
    crystal, belly = c.paint("#e8fff8", "#7af0e0", "#2ab0c0", slant=0), c.paint("#ffe8d8", "#d8a090")

    def branch(base, angle, length, width):
        tip = polar(base, angle, length)
        fork = polar(polar(base, angle, length * .6), angle + 40, length * .45)
        return (c.solid(tube((*base, width), (*tip, width * .35)), coral, depth=4) +
                c.solid(tube((*polar(base, angle, length * .6), width * .6), (*fork, width * .25)), coral, depth=3) +
                c.lamp(oval(*tip, width * .4)) + c.lamp(oval(*fork, width * .3)))

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 22), (*knee, 20)), rock, depth=8),
                    c.solid(tube((*knee, 20), (*foot, 14)), rock, depth=8),
                    c.shard((foot[0] + 10, foot[1] - 6), 120, 30, 10, crystal, .5))

    fist = part("Hand", (190, -196),
                c.solid(oval(196, -186, 40, 34), rock, specks("#c8fff4", .5, (184, -200, 10, 5)), depth=10),
                *(c.shard(base, angle, 44, 12, crystal, .45)
                  for base, angle in (((210, -214), 30), ((226, -186), 70), ((200, -222), -10))))
    head = part(
        "Head", (0, -340),
        pair("Horn", (40, -380), branch((40, -380), -35, 130, 20), branch((60, -356), 5, 100, 15)),
        c.solid(symmetric("M0 -410C50 -410 80 -380 84 -340C86 -310 60 -290 0 -286"), rock,
                specks("#c8fff4", .55, (-34, -388, 14, 5)), depth=10),
        part("Eyes", (0, -352), both(c.lamp("M22 -356L62 -370C64 -344 36 -336 22 -356Z"),
                                     flat("M40 -361Q46 -352 40 -344Q34 -352 40 -361Z", INK))),
        part("Jaw", (0, -306), c.maw(symmetric("M0 -318L46 -314Q38 -272 0 -266"), fangs(-44, 44, -318, 7, 16, -4))),
        part("Glow", (0, -330), c.halo(0, -330, 160, 100), blend="add"), z=1)
    reef = "".join(branch(base, angle, length, width) for base, angle, length, width in
                   (((-100, -240), -150, 150, 22), ((-70, -290), -120, 140, 18), ((100, -240), -30, 150, 22),
                    ((70, -290), -60, 140, 18), ((-30, -300), -100, 120, 16), ((30, -300), -80, 120, 16)))
    return c.rig(
        leg("Leg1", (80, -120), (150, -80), (168, -4)), leg("Leg2", (40, -100), (70, -56), (70, 10)),
        part("Body", (0, -120),
             part("Reef", (0, -260), reef, z=-1),
             pair("Arm", (110, -230), c.solid(tube((106, -230, 30), (150, -214, 26), (184, -200, 24)), rock, depth=8),
                  fist, z=1),
             c.solid(symmetric("M0 -300C70 -300 120 -260 124 -200C128 -140 100 -100 0 -96"), rock,
                     flat(symmetric("M0 -230Q60 -228 86 -200L80 -120Q40 -100 0 -100"), belly),
                     both(c.vein("M40 -280L60 -240L50 -200", 2.4)), depth=12),
             *(c.shard(base, angle, 56, 14, crystal, .45) for base, angle in
               (((-80, -280), -30), ((84, -284), 30), ((-104, -220), -60), ((110, -216), 60))),
             head))
