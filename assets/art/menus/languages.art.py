"""The language picker's flags and captions, in the picker's order."""


def bands(*colours, upright=False):
    """Equal stripes over the 140 x 96 cloth."""
    step = (140 if upright else 96) / len(colours)
    shape = 'x="{}" width="140" height="96"' if upright else 'y="{}" width="140" height="96"'
    return "".join(f'<rect {shape.format(i * step)} fill="{colour}"/>' for i, colour in enumerate(colours))


BRITAIN = bands("#2446a8") + """<g fill="none">
  <path d="M0 0 140 96M140 0 0 96" stroke="#fff" stroke-width="19"/>
  <path d="M0 0 140 96M140 0 0 96" stroke="#e8293f" stroke-width="7"/>
  <path d="M70 0V96M0 48H140" stroke="#fff" stroke-width="31"/>
  <path d="M70 0V96M0 48H140" stroke="#e8293f" stroke-width="18"/></g>"""
BRAZIL = bands("#12904a") + """
  <path d="M70 12 128 48 70 84 12 48Z" fill="#ffd21e"/>
  <circle cx="70" cy="48" r="23" fill="#2446a8"/>
  <clipPath id="globe"><circle cx="70" cy="48" r="23"/></clipPath>
  <path d="M44 54Q66 34 96 46" fill="none" stroke="#fff" stroke-width="6" clip-path="url(#globe)"/>
  <g fill="#fff"><circle cx="61" cy="56" r="2"/><circle cx="71" cy="62" r="2.4"/><circle cx="80" cy="55" r="1.8"/>
  <circle cx="66" cy="66" r="1.5"/><circle cx="77" cy="65" r="1.5"/><circle cx="86" cy="49" r="1.5"/></g>"""
SPAIN = bands("#e8293f", "#ffcd1e", "#ffcd1e", "#e8293f") + """
  <path d="M33 41H55V56A11 10 0 0 1 33 56Z" fill="#fff6dc" stroke="#a8501a" stroke-width="2"/>
  <path d="M33 41H44V53H33ZM44 53H55Q55 66 44 66ZM35 37 33 30 39 33 44 28 49 33 55 30 53 37Z" fill="#d0243a"/>
  <path d="M26 41V64M62 41V64" stroke="#a8501a" stroke-width="4"/>"""
TURKEY = bands("#e8293f") + """
  <circle cx="54" cy="48" r="25" fill="#fff"/><circle cx="61" cy="48" r="20" fill="#e8293f"/>
  <path d="M71 48 94 40 80 60V36L94 56Z" fill="#fff"/>"""

LANGUAGES = [
    ("English", BRITAIN),
    ("Deutsch", bands("#26222e", "#e8293f", "#ffcd1e")),
    ("Français", bands("#2446a8", "#fff", "#e8293f", upright=True)),
    ("Português", BRAZIL),
    ("Español", SPAIN),
    ("Italiano", bands("#12a455", "#fff", "#e8293f", upright=True)),
    ("Türkçe", TURKEY),
    ("Русский", bands("#fff", "#2455c8", "#e8293f")),
]


def flag(cloth):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="156" height="114">
      <clipPath id="cloth"><rect width="140" height="96" rx="16"/></clipPath>
      <rect x="2" y="2" width="152" height="110" rx="23" fill="url(#chrome)" stroke="#1b1633" stroke-width="4"/>
      <g transform="translate(8 8)">
        <g clip-path="url(#cloth)">{cloth}<path d="M0 0H140V26Q60 26 0 52Z" fill="#fff" opacity=".16"/></g>
        <rect width="140" height="96" rx="16" fill="none" stroke="#1b1633" stroke-width="2.5"/>
      </g></svg>"""


def caption(name):
    # Comfortaa draws Cyrillic in the shapes of handwriting; the game's fonts take theirs from Manrope. Its
    # capitals are lower (0.72 em to Comfortaa's 0.78), and a word of small letters looks low beside words
    # that have tall ones, so it is set larger and higher to look the size of the others.
    cyrillic = any("\u0400" <= letter <= "\u04ff" for letter in name)
    family, weight, size, baseline = ("Manrope", 500, 31, 27) if cyrillic else ("Comfortaa", "bold", 29, 33)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="190" height="44" data-use="file">
      <text x="95" y="{baseline}" text-anchor="middle" font-family="{family}" font-weight="{weight}"
            font-size="{size}" fill="#fff" stroke="#1b1633" stroke-width="7" paint-order="stroke">{name}</text></svg>"""


def pictures():
    for number, (name, cloth) in enumerate(LANGUAGES, start=1):
        yield f"LS_Flag_{number}.png", flag(cloth)
        yield f"Lang_FlagText_{number}.png", caption(name)
