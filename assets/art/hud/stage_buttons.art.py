"""The tabs that lead to another stage: _1 sticks out of the screen's left edge, _2 out of the right."""

# Each stage's colour, and its emblem around the origin.
STAGES = {
    1: ("#3fd465", """
        <path d="M-9-22H9L22 22H-22Z" fill="#5d6385"/>
        <path d="M0-16V-12M0-5V1M0 9V17" stroke="#ffe878" stroke-width="3.5"/>"""),
    2: ("#ff4f6b", """
        <path d="M-16-20H22V10H-16Z" fill="#fff"/>
        <path d="M-16-20h9.5v30H-16v-10h38v-10h-38ZM3-20h9.5v30H3Z" fill="#1b1633" fill-rule="evenodd" stroke="none"/>
        <path d="M-18-22V23" stroke-width="8"/><path d="M-18-22V23" stroke="#ffe878"/>"""),
    3: ("#9b6bff", """
        <path d="M-7 12H7L3 24H-3Z" fill="#4b3a86"/>
        <path d="M-16-11H16L10 13H-10Z" fill="url(#gold)"/><ellipse cy="2" rx="4" ry="7" fill="#fff" stroke="none"/>
        <circle cy="-24" r="3" fill="#ffe878"/><path d="M-20-11-6-22H6L20-11Z" fill="#4b3a86"/>"""),
}


def tab(color, emblem, side):
    mirror = "" if side == 1 else ' transform="translate(64 0) scale(-1 1)"'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="116" data-density="2">
      <g{mirror} stroke="#1b1633" stroke-width="3">
        <use href="#button" x="-60" y="3" width="121" height="103" color="{color}"/>
        <path d="M36 71 18 84 36 97Z" fill="#fff"/>
      </g>
      <g transform="translate({30 if side == 1 else 34} 40)" stroke="#1b1633" stroke-width="3">{emblem}</g>
    </svg>"""


def pictures():
    for stage, (color, emblem) in STAGES.items():
        for side in (1, 2):
            yield f"Common_Stage_Button{stage}_{side}.png", tab(color, emblem, side)
