"""The golden and the silver gift box, layer by layer, and what comes out of them.

The layers are centred on one point, 14 left of the screen's middle, so each is drawn that far to the
right; the open lid's point lies a further 23 left and 15 up.
"""

INK = 'stroke="#1b1633" stroke-width="5"'
GOLD = {"paper": "#ffc21e", "ribbon": "#ff4f6b", "light": "#fff2a0"}
SILVER = {"paper": "#c9d3ee", "ribbon": "#35a8ff", "light": "#d6f6ff"}

PRIZES = {
    "GiftShopCoin": "shop-coins",
    "GiftShopDiamond": "shop-diamonds",
    "GiftShopoil": "oilCan",
    "GiftShopmagnet": "magnet",
    "GiftShopspeed2X": "speed2x",
    "GiftShoprainbow": "rainbow",
    "GiftShopcoin-truck": "moneyTruck",
}


def layer(width, height, body, place="translate(14 0)", density=1):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" data-density="{density}">'
            f'<g transform="translate({width / 2} {height / 2}) {place}">{body}</g></svg>')


def body(paper, ribbon, **_):
    front = "M-92 28H92V132Q92 148 76 148H-76Q-92 148-92 132Z"
    dots = "".join(f'<use href="#shop-glint" transform="translate({x} {y}) scale(.8)" opacity=".6"/>'
                   for x, y in [(-66, 74), (-46, 118), (48, 78), (66, 120)])
    return f"""<ellipse cy="147" rx="98" ry="7" opacity=".5" filter="url(#soft)"/>
        <g {INK}><path d="M-92 28-76 6H76L92 28Z" fill="{paper}"/><path d="M-92 28-76 6H76L92 28Z" fill-opacity=".55"/>
          <path d="{front}" fill="{paper}"/><path d="M-21 28H21V148H-21Z" fill="{ribbon}" stroke-width="4"/>
          <path d="{front}" fill="url(#barrel)"/></g>{dots}"""


def lid(paper, ribbon, **_):
    loops = "M0-14C-20-84-92-84-78-38-72-18-30-12 0-14ZM0-14C20-84 92-84 78-38 72-18 30-12 0-14Z"
    top, knot = 'x="-105" y="-12" width="210" height="54" rx="13"', 'x="-19" y="-40" width="38" height="34" rx="12"'
    return f"""<g {INK}><path d="{loops}" fill="{ribbon}"/><path d="{loops}" fill="url(#lit)"/>
          <path d="M-14-20Q-40-50-56-42-50-24-14-20ZM14-20Q40-50 56-42 50-24 14-20Z" fill-opacity=".35" stroke="none"/>
          <rect {top} fill="{paper}"/><path d="M-24-12H24V42H-24Z" fill="{ribbon}" stroke-width="4"/><rect {top} fill="url(#lit)"/>
          <rect {knot} fill="{ribbon}"/><rect {knot} fill="url(#sheen)"/></g>
        <path d="M-90 0H-42" stroke="#fff" stroke-width="6" opacity=".8"/>"""


def lights(light, **_):
    glints = "".join(f'<use href="#shop-glint" transform="translate({x} {y}) scale({size})"/>'
                     for x, y, size in [(-84, -110, .9), (96, -80, 1.2), (62, -146, .7), (104, -20, .6)])
    return f"""<linearGradient id="shine" x2="0" y2="1"><stop stop-color="{light}" stop-opacity="0"/>
          <stop offset="1" stop-color="{light}" stop-opacity=".95"/></linearGradient>
        <path d="M-84 25-124-160H124L84 25Z" fill="url(#shine)"/>{glints}"""


def box(paint, closed, opened, shining, cover, small, small_cover):
    yield closed, layer(260, 330, body(**paint))
    yield cover, layer(260, 170, lid(**paint))
    yield opened, layer(330, 230, lid(**paint), "translate(-84 -6) rotate(-52) scale(.72)")
    yield shining, layer(280, 330, lights(**paint))
    # The box on offer is centred higher up, and stands on the same spot.
    yield small, layer(220, 380, body(**paint), "translate(0 40) scale(.9)")
    yield small_cover, layer(220, 170, lid(**paint), "translate(0 40) scale(.9)")


def pictures():
    boxes = [*box(GOLD, "GoldenBox", "Goldenopen", "Goldenlights", "Goldenclose", "GoldenSmallbox", "GoldenSmallclose"),
             *box(SILVER, "SilverBox", "SilverBoxopen", "SilverBoxlights", "SilverBoxclose", "SilverSmallbox",
                  "SilverSmallclose")]
    for name, svg in boxes:
        yield f"GiftShop{name}.png", svg
    for name, motif in PRIZES.items():
        yield f"{name}.png", layer(210, 280, f'<use href="#{motif}" filter="url(#drop)"/>', "translate(14 -56) scale(1.2)")
