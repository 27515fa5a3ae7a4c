"""The desert's own: a walking cluster of rose quartz that comes in droves, and the sandstone table that leads them."""

from _creature import INK, Creature, both, fangs, flat, line, oval, pair, part, specks, symmetric, tube


def quartzling():
    """A squat lump of rock cracked open on a crown of pink crystals, with one eye in the geode and four stubby legs."""
    c = Creature("Quartzling", "#ff7ab8", "#ffe8f4", (-104, -206, 104, 14), (0, -84, 72), ("#3a1a40", "#f0a070"), 2.6)
    rock, crystal = c.paint("#e0a070", "#a8583a", "#5a2a28"), c.paint("#fff0f8", "#ff9ac8", "#c04a8a", slant=0)
    leg_paint = c.paint("#c88058", "#6a3028")

    def leg(name, hip, foot):
        return pair(name, hip, c.solid(tube((*hip, 11), (*foot, 8)), leg_paint, depth=4),
                    c.solid(oval(foot[0], foot[1] - 2, 12, 6), leg_paint, depth=2))

    crown = part("Crown", (0, -104), *(c.shard(base, angle, length, width, crystal, .5) for base, angle, length, width in
                                        (((-40, -96), -38, 70, 13), ((-14, -110), -10, 96, 16), ((18, -108), 14, 84, 14),
                                         ((42, -94), 42, 62, 12), ((2, -104), 0, 60, 11))), z=-1)
    claw = part("Hand", (72, -70), *(c.shard(base, angle, 40, 9, crystal, .45)
                                     for base, angle in (((70, -72), 40), ((76, -60), 80))))
    return c.rig(
        leg("Leg1", (42, -26), (64, 2)), leg("Leg2", (16, -22), (22, 6)),
        part("Body", (0, -40), crown,
             c.solid(symmetric("M0 -120C40 -122 66 -96 70 -64C74 -34 50 -14 0 -14"), rock,
                     both(line("M30 -110L44 -76L36 -44", INK, 1.6, .4)),
                     specks("#ffe0c0", .45, (-34, -92, 9, 4), (-46, -58, 4)), depth=7),
             pair("Arm", (54, -56), c.solid(tube((52, -56, 9), (66, -66, 8), (72, -70, 8)), leg_paint, depth=3), claw,
                  z=1),
             part("Eyes", (0, -84), c.solid(oval(0, -82, 24, 20), c.paint("#5a1a48", "#2a0a2a"), depth=0),
                  c.lamp(oval(0, -82, 14, 13)), flat(oval(2, -80, 5, 8), INK)),
             part("Jaw", (0, -44), c.maw(symmetric("M0 -52L24 -50Q18 -28 0 -26"), fangs(-22, 22, -52, 4, 7))),
             part("Glow", (0, -90), c.halo(0, -90, 70, 62), blend="add", z=2)))


def mesagor():
    """A mesa that rose and walked: banded red sandstone with a flat top, arms of stacked slabs and ember eyes under
    the brim."""
    c = Creature("Mesagor", "#ffb03a", "#fff2d0", (-280, -480, 280, 24), (0, -260, 130), ("#2a1438", "#e07040"))
    stone = c.paint("#f8a060", "#c0502c", "#6a2420")
    dark, pale = c.paint("#b8583a", "#5a2420"), c.paint("#ffd8a0", "#e09060")
    sage = c.paint("#a0c070", "#4f7a3a", slant=0)

    def bands(left, right, top, bottom, count):
        step = (bottom - top) / count
        return "".join(flat(f"M{left} {top + step * i}H{right}V{top + step * i + step * .38}H{left}Z",
                            "#7a2a1a" if i % 2 else "#ffc080", .35) for i in range(1, count))

    def leg(name, hip, knee, foot):
        return pair(name, hip, c.solid(tube((*hip, 30), (*knee, 28)), dark, depth=8),
                    c.solid(tube((*knee, 28), (*foot, 34)), stone, bands(0, 260, -140, 0, 5), depth=8))

    def cactus(x, y, height):
        return (c.solid(tube((x, y, 7), (x, y - height, 6)), sage, depth=2)
                + c.solid(tube((x, y - height * .45, 5), (x + 16, y - height * .5, 5), (x + 16, y - height * .8, 4)),
                          sage, depth=2))

    slab = part("Hand", (200, -170),
                c.solid("M176 -220H244V-120Q210 -106 176 -120Z", stone, bands(170, 250, -220, -120, 4), depth=10),
                c.vein("M186 -182H234", 2))
    head = part(
        "Head", (0, -290),
        c.solid(symmetric("M0 -340C46 -340 82 -324 88 -290C92 -266 70 -250 0 -248"), dark, depth=8),
        part("Eyes", (0, -304), both(c.lamp("M22 -310L70 -318C68 -294 40 -290 22 -310Z"),
                                     flat("M44 -314Q50 -305 44 -298Q38 -305 44 -314Z", INK))),
        part("Jaw", (0, -266), c.maw(symmetric("M0 -278L50 -274Q40 -232 0 -226"), fangs(-48, 48, -278, 7, 16, -4))),
        part("Glow", (0, -290), c.halo(0, -290, 160, 100), blend="add"), z=1)
    table = part("Table", (0, -350),
                 c.solid("M-170 -420H170L190 -342Q0 -322 -190 -342Z", stone, bands(-200, 200, -420, -340, 5),
                         flat("M-170 -420H170L174 -410H-174Z", "#ffe0b0", .6), depth=10),
                 cactus(-120, -418, 40), cactus(60, -418, 50), cactus(128, -418, 28), z=-1)
    return c.rig(
        leg("Leg1", (90, -120), (160, -80), (176, -4)), leg("Leg2", (40, -100), (66, -56), (66, 10)),
        part("Body", (0, -120), table,
             pair("Arm", (120, -220), c.solid(tube((118, -220, 34), (160, -204, 30), (196, -182, 28)), dark, depth=8),
                  slab, z=1),
             c.solid(symmetric("M0 -350L128 -342Q146 -240 160 -130Q90 -96 0 -96"), stone,
                     bands(-160, 160, -342, -100, 8),
                     flat(symmetric("M0 -250Q60 -250 90 -230L84 -120Q40 -104 0 -104"), pale, .5),
                     both(c.vein("M60 -330L74 -260L64 -190", 2.4)), depth=12),
             head))
