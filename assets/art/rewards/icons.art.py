"""The icon families of the rewards hub: tabs, challenges, upgrades, reel symbols and daily gifts."""

GOLD, GREEN, RED, SKY, VIOLET, BLUE = "#ffc21e", "#3fd465", "#ff4f6b", "#35c8ff", "#9b6bff", "#5a72e0"


def part(name, x=0, y=0, scale=1.0, turn=0, color=None):
    paint = f' color="{color}"' if color else ""
    return f'<use href="#{name}" transform="translate({x} {y}) rotate({turn}) scale({scale})"{paint}/>'


def outlined(path, color, width):
    return (f'<path d="{path}" fill="none" stroke="#1b1633" stroke-width="{width + 8}"/>'
            f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}"/>')


def caption(text, x, y, size):
    return (f'<text x="{x}" y="{y}" font-family="Play" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f'fill="#fff" stroke="#1b1633" stroke-width="9" paint-order="stroke">{text}</text>')


def centred(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<g transform="translate({width / 2} {height / 2})">{body}</g></svg>')


def shadowed(motif, scale, y=0):
    return f'<g filter="url(#drop)"><g transform="translate(0 {y}) scale({scale})">{motif}</g></g>'


def tile(color, motif, scale=1.0):
    body = part("prizeTile", color=color) + shadowed(motif, 0.76, y=-4)
    return centred(round(110 * scale), round(116 * scale), f'<g transform="scale({scale})">{body}</g>')


SLOT_MACHINE = (
    outlined("M52 14H66V-28", "#dfe6f5", 5)
    + '<g stroke="#1b1633" stroke-width="4"><circle cx="66" cy="-34" r="11" fill="#ff4f6b"/>'
    '<path d="M-36-34Q-4-72 28-34Z" fill="url(#gold)"/>'
    '<rect x="-62" y="-36" width="116" height="86" rx="16" fill="#ff4f6b"/>'
    '<rect x="-62" y="-36" width="116" height="86" rx="16" fill="url(#lit)"/>'
    '<rect x="-52" y="-24" width="96" height="46" rx="8" fill="#fff6dc"/>'
    '<path d="M-20-24V22M12-24V22" stroke-width="3"/><path d="M-24 36H16" stroke-width="8"/>'
    '<path d="M-43-11h14l-9 22M-11-11h14l-9 22M21-11h14l-9 22" fill="none" stroke="#e02a50" stroke-width="6"/></g>')
UP_ARROW = (
    '<g stroke="#1b1633" stroke-width="4">'
    '<path d="M0-54 46-4H22V48H-22V-4H-46Z" fill="#3fe06b"/><path d="M0-54 46-4H22V48H-22V-4H-46Z" fill="url(#lit)"/>'
    '<path d="M-26-14-2-40" stroke="#fff" opacity=".8"/></g>')
CALENDAR = (
    '<g stroke="#1b1633" stroke-width="4"><rect x="-50" y="-42" width="100" height="94" rx="14" fill="#fff6dc"/>'
    '<path d="M-50-14V-28Q-50-42-36-42H36Q50-42 50-28V-14Z" fill="#ff4f6b"/></g>'
    + outlined("M-24-50V-34M24-50V-34", "#dfe6f5", 6) + outlined("M-22 18-6 33 24 3", GREEN, 10))
ROAD = ('<path d="M-30-56H30L54 54H-54Z" fill="#4b5068" stroke="#1b1633" stroke-width="4"/>'
        '<path d="M-24-50-44 48M24-50 44 48" stroke="#fff6dc" stroke-width="4" stroke-dasharray="14 12"/>')
CRATE = (
    '<g stroke="#1b1633" stroke-width="4"><path d="M-46-26 0-6V54L-46 32Z" fill="#e8a552"/>'
    '<path d="M46-26 0-6V54L46 32Z" fill="#c27a30"/><path d="M-46-26 0-48 46-26 0-6Z" fill="#ffcf87"/>'
    '<path d="M-30-19 16-40 30-34-16-13V10L-30 4Z" fill="#fff6dc" stroke-width="3"/>'
    '<path d="M24 28V6M15 18 24 5 33 10" fill="none"/></g>')
PRICE_TAG = part("diamond", 32, 32, 0.52)

TABS = {
    "Trophy": (VIOLET, part("prizeCup")),
    "Jackpot": (GOLD, SLOT_MACHINE),
    "Speed2x": (SKY, part("speed2x", -24, 4, 0.9) + f'<g transform="translate(42 4) scale(.8)">{UP_ARROW}</g>'),
    "DailyChallange": (GREEN, CALENDAR),
}

# By challenge type. Type 0, the video, is drawn with the shops, which show it too.
CHALLENGES = {
    1: (BLUE, part("prizeCar", -27, 6, 0.86, 14, RED) + part("prizeCar", 27, 6, 0.86, -14, RED) + part("star", 0, -34, 0.46)),
    2: (VIOLET, part("oilCan", -26, -22, 0.62) + part("magnet", 28, -20, 0.6) + part("speed2x", 0, 26, 0.64)),
    3: (SKY, part("magnet")),
    4: (GOLD, part("moneyTruck")),
    5: (GREEN, part("oilCan")),
    6: (SKY, part("rainbow")),
    7: (VIOLET, part("speed2x")),
    8: (BLUE, CRATE),
    9: (GREEN, part("prizeCar", -10, -2, 1, 20, GOLD) + PRICE_TAG),
    10: (RED, part("speed2x", -8, -8, 0.88) + PRICE_TAG),
    11: (GREEN, ROAD + part("prizeCar", 0, 0, 0.8, 0, SKY)),
    12: (RED, part("prizeCup")),
    13: (VIOLET, part("star", 0, -6) + caption("4X", 16, 52, 56)),
    14: (SKY, part("star", 0, -6) + caption("2X", 16, 52, 56)),
}

UPGRADES = [
    (GOLD, part("moneyTruck")),
    (GREEN, part("oilCan")),
    (SKY, part("rainbow")),
    (VIOLET, part("speed2x")),
    (SKY, part("magnet")),
    (VIOLET, part("prizeClock", -8, -4, 0.92, color=SKY) + part("coin", 34, 32, 0.46)),
    (GREEN, part("prizeCoins", 0, -6) + caption("x2", 26, 54, 52)),
    (RED, part("coin", 0, -10, 0.86) + outlined("M0 36C14 16 40 22 40 36S14 56 0 36-40 22-40 36-14 56 0 36Z", "#fff", 7)),
    (BLUE, f'<g transform="translate(-10 -8) scale(.9)">{CRATE}</g>' + part("prizeClock", 30, 26, 0.56, color=RED)),
]

REEL_SYMBOLS = ["diamond", "oilCan", "magnet", "speed2x", "coin", "rainbow", "moneyTruck", "energy"]

DAILY_GIFTS = [
    part("coin", 16, -12, 0.62, 12) + part("coin", -14, 12, 0.68, -8),
    part("diamond", 0, 2, 0.76) + part("twinkle", 36, -36, 1.2),
    part("prizeCoins", -24, -14, 0.72) + part("prizeCoins", 14, 10, 0.86) + part("twinkle", 30, -40, 1.2),
    part("diamond", -27, -18, 0.48, -18) + part("diamond", 27, -18, 0.48, 18) + part("diamond", 0, 14, 0.7)
    + part("twinkle", 0, -48, 1.1),
]


def tab(color, motif):
    plate = f'<use href="#button" x="-64" y="-43" width="128" height="80" color="{color}"/>'
    return centred(132, 94, plate + shadowed(motif, 0.6, y=-3))


def chasing_lights(frame, frames):
    """The bulbs around the reels; a lit run of them moves on by one bulb a frame."""
    across = [-266 + step * 532 / 13 for step in range(14)]
    down = [-114 + step * 228 / 6 for step in range(7)]
    ring = ([(x, -147) for x in across] + [(295, y) for y in down]
            + [(x, 148) for x in reversed(across)] + [(-295, y) for y in reversed(down)])
    bulbs = ""
    for index, (x, y) in enumerate(ring):
        lit = (index - frame) % frames < 3
        bulbs += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="{"#fff" if lit else "#e0502e"}" '
                  'stroke="#1b1633" stroke-width="2.5"/>')
        if lit:
            bulbs += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="21" fill="url(#glow)"/>'
    # The picture hangs 3 right of the cabinet's middle and 7 above that of its frame.
    return centred(640, 352, f'<g transform="translate(-3 7)">{bulbs}</g>').replace("<svg ", '<svg data-use="file" ', 1)


def pictures():
    for name, look in TABS.items():
        yield f"Achivement{name}Btn.png", tab(*look)
    for number, look in CHALLENGES.items():
        yield f"DC_ChallangeIcon{number}.png", tile(*look)
    for number, look in enumerate(UPGRADES):
        yield f"UpgradeItem{number}.png", tile(*look, scale=0.87)
    for number, name in enumerate(REEL_SYMBOLS, 1):
        yield f"Jackpot_Item{number}.png", centred(144, 152, shadowed(part(name), 1.14))
    for number, motif in enumerate(DAILY_GIFTS, 1):
        yield f"DailyGiftRewardIcon{number}.png", centred(124, 124, shadowed(motif, 1, y=-2))
    for frame in range(7):
        yield f"Jackpot_Machine_Light_Anim{frame + 1}.png", chasing_lights(frame, 7)
