"""What each stage has in its own colour: the tab that leads to the track, and a parking bay."""

COLORS = {1: "#3fd465", 2: "#ff4f6b", 3: "#9b6bff"}
LOOP = "M38 30H62C82 30 80 54 62 54 52 54 56 72 40 72 18 72 18 30 38 30Z"


def track_tab(color):
    """Its last 40 points lie beyond the screen's edge. The slot holds the count of running cars."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="170" height="128" data-density="1.5">
      <use href="#button" x="3" y="3" width="200" height="114" color="{color}"/>
      <circle cx="52" cy="44" r="44" fill="url(#glow)" opacity=".6"/>
      <g fill="none" transform="translate(0 -3) scale(.96)" filter="url(#drop)">
        <path d="{LOOP}" stroke="#1b1633" stroke-width="17"/>
        <path d="{LOOP}" stroke="#5d6385" stroke-width="11"/>
        <path d="{LOOP}" stroke="#fff" stroke-width="2" stroke-dasharray="4 6"/>
      </g>
      <path d="M87 37H102V25L124 46 102 67V55H87Z" fill="url(#gold)" stroke="#1b1633" stroke-width="3.5" filter="url(#drop)"/>
      <rect x="12" y="82" width="170" height="30" rx="13" fill="#14183a" stroke="#1b1633" stroke-width="3"/>
      <use href="#toyCar" color="#ffe878" transform="translate(31 97) scale(.25)"/>
    </svg>"""


def bay(color):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="148" data-density="0.5">
      <rect x="4" y="4" width="92" height="140" rx="18" fill="#14183a" fill-opacity=".35"
            stroke="{color}" stroke-width="5" stroke-dasharray="18 12"/>
      <path d="M40 96V52H53A13 13 0 0 1 53 78H40" fill="none" stroke="#fff" stroke-width="9" opacity=".4"/>
    </svg>"""


def pictures():
    for stage, color in COLORS.items():
        yield f"CarParking_GoToTrackButton_Stage{stage}.png", track_tab(color)
        yield f"PlayArea{stage}_ParkingBlock.png", bay(color)
