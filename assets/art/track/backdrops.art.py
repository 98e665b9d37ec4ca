"""Each stage's skyline after dark. Popups write in white on these, so they stay calm and dim."""

import random

from props import crowd, house, put, rect, several, sprinkle, stroke, svg, windows

# Taller than the screen: some popups lower it, and it must still reach up to the HUD's bar.
WIDTH, HEIGHT = 640, 1208
KERB = 1050


def backdrop(top, middle, horizon, skyline):
    stars = sprinkle(1, 90, WIDTH, 800, lambda x, y, dice: (
        f'<circle cx="{x}" cy="{y}" r="{dice.choice([1, 1, 1.4, 2])}" fill="#dfe6ff" opacity="{dice.uniform(.12, .45):.2f}"/>'))
    clouds = several("cloud", [(70, 330, 1.5), (590, 470, 1.8), (230, 640, 1.1), (470, 250, .9)], "#fff")
    return svg(WIDTH, HEIGHT, f'''
        <linearGradient id="sky" x2="0" y2="1"><stop stop-color="{top}"/><stop offset=".5" stop-color="{middle}"/>
            <stop offset=".85" stop-color="{horizon}"/></linearGradient>
        <linearGradient id="haze" x2="0" y2="1"><stop offset=".6" stop-color="{top}" stop-opacity="0"/>
            <stop offset="1" stop-color="{top}" stop-opacity=".75"/></linearGradient>
        {rect(0, 0, WIDTH, HEIGHT, "url(#sky)")}{stars}<g opacity=".045">{clouds}</g>{skyline}
        {rect(0, 0, WIDTH, HEIGHT, "url(#haze)")}''', 'data-use="file"')


def towers(seed, lowest, highest, color, light):
    dice, x, row = random.Random(seed), -20, []
    while x < WIDTH:
        width = dice.randrange(52, 92)
        # Higher towards the sides, where no text is.
        top = lowest - (lowest - highest) * dice.uniform(.35, 1) * (.35 + abs(x + width / 2 - 320) / 420)
        row += [rect(x, top, width, HEIGHT, color, 5), rect(x + width * .25, top - 14, width * .5, 20, color, 3),
                stroke(f"M{x + width / 2} {top}v-{dice.choice([0, 0, 44])}", color, 4),
                f'<g opacity="{light}">{windows(x + 5, top + 12, width - 10, 280, ["#ffe08a", "#8fe4ff", "none", "none", "none"], (15, 21))}</g>']
        x += width + dice.randrange(-4, 8)
    return "".join(row)


def street():
    """Its kerb runs where the shops' lists end, which gives them an edge to scroll behind."""
    return (rect(0, KERB, WIDTH, HEIGHT, "#272c5c") + rect(0, KERB, WIDTH, 16, "#5563b4") + rect(0, KERB, WIDTH, 4, "#9aabff")
            + rect(0, KERB + 16, WIDTH, 6, "#14183a")
            + "".join(rect(x, KERB + 70, 64, 8, "#8f9ad0", 4) for x in range(-32, WIDTH, 107)))


def night_city():
    return backdrop("#10143a", "#1d2562", "#4a3c98", towers(4, 960, 660, "#252468", .12) + towers(7, 1060, 830, "#1b2058", .2)
                    + towers(9, 1040, 920, "#121642", .26) + street())


def racing_arena():
    beams = "".join(f'<path d="M{x} 800 {x + lean - 130} 0H{x + lean + 130}Z" fill="#c9f3ff" opacity=".04"/>'
                    for x, lean in [(70, 300), (570, -300)])
    stands = rect(0, 930, WIDTH, 280, "#12304a") + f'<g opacity=".3">{crowd(0, 950, WIDTH, 10)}</g>'
    roof = '<path d="M0 880Q320 960 640 880V916Q320 984 0 916Z" fill="#0d2238"/>'
    return backdrop("#0b1a30", "#123a52", "#1c6470",
                    beams + f'<g opacity=".5">{several("floodlight", [(70, 846, 1.6), (570, 846, 1.6)])}</g>' + stands + roof
                    + rect(0, 1104, WIDTH, 32, "url(#chequer)", more='opacity=".2"'))


def vintage_town():
    street = "".join(house(-10 + 76 * i, 6 * (i % 3), 70, ["#d9573f", "#3f9a8a", "#c9783a"][i % 3], "#f2c6a8") for i in range(6))
    hills = '<path d="M0 900Q130 810 300 900T640 860V1208H0Z" fill="#43264a"/>'
    return backdrop("#1f1230", "#41234c", "#84464e", f'''
        <filter id="twilight"><feColorMatrix values=".34 0 0 0 .06  0 .24 0 0 .03  0 0 .24 0 .1  0 0 0 1 0"/></filter>{hills}
        <g filter="url(#twilight)">{put("windmill", 110, 810, 1.4)}{put("clockTower", 500, 900, 2.2)}
            <g transform="translate(0 970) scale(1.5)">{street}</g></g>
        {rect(0, 1106, WIDTH, 102, "#2c1a34")}{rect(0, 1106, WIDTH, 102, "url(#cobbles)")}
        {several("gasLamp", [(100, 1110, 1.6), (540, 1110, 1.6)])}''')


def pictures():
    for stage, scene in enumerate([night_city, racing_arena, vintage_town], 1):
        yield f"PlayArea{stage}_IpadBg.png", scene()
