"""The nine tracks and the nine coupons."""

INK = 'stroke="#1b1633" stroke-width="4"'

# Ground, kerb and the circuit's line, from a plain oval to the grandest.
TRACKS = [
    ("#6fd65a", "#fff6dc", "M48 36H82A22 30 0 0 1 82 96H48A22 30 0 0 1 48 36Z"),
    ("#f0c36a", "#fff6dc", "M65 30Q74 30 98 78 106 98 86 98H44Q24 98 32 78 56 30 65 30Z"),
    ("#2fb88a", "#ff4f6b", "M46 32Q62 32 62 48T82 62Q102 62 102 80T82 98H46Q28 98 28 80V50Q28 32 46 32Z"),
    ("#35c8ff", "#ffe878", "M65 65C90 14 104 44 104 65S90 116 65 65 26 44 26 65 40 116 65 65Z"),
    ("#dff3ff", "#35a0ff", "M40 30Q52 30 52 48T65 66 78 48 90 30 102 48V80Q102 99 84 99H46Q28 99 28 80V48Q28 30 40 30Z"),
    ("#ff8a4c", "#ffe878", "M44 30H88Q102 30 102 42T88 54 76 65 88 76 102 88 88 100H44Q28 100 28 88T40 65 28 42 44 30Z"),
    ("#ff6fb0", "#fff", "M65 46C78 16 106 30 102 56S74 98 65 100 32 82 28 56 52 16 65 46Z"),
    ("#7a4be0", "#5ff0ff", "M28 38 47 58 65 28 83 58 102 38 96 98H34Z"),
    ("#ffc21e", "#fff", "M65 26 78 50 104 55 86 75 89 101 65 90 41 101 44 75 26 55 52 50Z"),
]

COUPONS = [(5, "#3fd465"), (15, "#1fc4b0"), (25, "#35b0ff"), (35, "#5a78f0"), (45, "#9b6bff"),
           (55, "#e85fd0"), (65, "#ff4f6b"), (75, "#ff8030"), (85, "#ffb81e")]


def svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def track(rank, ground, kerb, line):
    """A tile of land with its circuit, and a star for every third rank."""
    count = rank // 3 + 1
    stars = "".join(f'<use href="#star" transform="translate({65 + 28 * (i - (count - 1) / 2)} 125) scale(.27)"/>'
                    for i in range(count))
    tile = 'x="7" width="116" height="116" rx="26"'
    return svg(130, 140, f"""
        <g {INK}><rect {tile} y="15" fill="{ground}"/><rect {tile} y="15" fill-opacity=".4"/>
          <rect {tile} y="7" fill="{ground}"/><rect {tile} y="7" fill="url(#lit)"/></g>
        <g fill="none"><path d="{line}" stroke="#1b1633" stroke-width="21"/><path d="{line}" stroke="{kerb}" stroke-width="17"/>
          <path d="{line}" stroke="#454a68" stroke-width="12"/>
          <path d="{line}" stroke="#fff" stroke-width="1.6" stroke-dasharray="4 6"/></g>
        <g stroke="#1b1633" stroke-width="2.5"><path d="M104 36V4" stroke-width="4"/><path d="M104 4H127V21H104Z" fill="#fff"/>
          <path d="M104 4H112V12.5H120V21H112V12.5H104ZM120 4H127V12.5H120Z" fill="#1b1633" stroke="none"/></g>
        {stars}""")


def coupon(percent, colour):
    ticket = "M14 6H136Q146 6 146 16V36A11 11 0 0 0 146 58V78Q146 88 136 88H14Q4 88 4 78V58A11 11 0 0 0 4 36V16Q4 6 14 6Z"
    figure = f'x="75" y="61" font-family="Play" font-weight="bold" font-size="38" text-anchor="middle">-{percent}%'
    return svg(150, 100, f"""
        <g {INK}><g transform="translate(0 7)"><path d="{ticket}" fill="{colour}"/><path d="{ticket}" fill-opacity=".4"/></g>
          <path d="{ticket}" fill="{colour}"/><path d="{ticket}" fill="url(#lit)"/></g>
        <path d="M18 17H134M18 77H134" stroke="#fff" stroke-width="3" stroke-dasharray="6 8" opacity=".8"/>
        <text stroke="#1b1633" stroke-width="8" {figure}</text><text fill="#fff" {figure}</text>""")


def pictures():
    for index, row in enumerate(TRACKS):
        yield f"ShopTrack{index}.png", track(index, *row)
    for index, row in enumerate(COUPONS):
        yield f"ShopCoupon{index}.png", coupon(*row)
