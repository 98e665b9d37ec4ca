"""The notices that the work of others asks to be kept wherever it goes: "notices.txt", shipped with the assets."""

import textwrap

import packages
from steps import fonts

WIDTH = 78

# What the game owes each package, and the packages that say under what terms.
CREDITS = [
    ("The music plays on the sound font MuseScore General.", ["musescore-general-soundfont"]),
    ("The girl's lines are spoken by flite with its voice slt, and then changed by this game: slowed and quickened "
     "through each line, filtered, and brought to their level.", ["flite", "libflite1"]),
    (fonts.NOTICE, [fonts.ROUNDED.package, fonts.CYRILLIC.package, fonts.DISPLAY.package]),
]


def text():
    parts = [textwrap.fill("Fennimore is made with the work of others. Their notices follow, as each package gives "
                           "them.", WIDTH) + "\n"]
    for credit, names in CREDITS:
        parts.append(f"\n{'=' * WIDTH}\n{textwrap.fill(credit, WIDTH)}\n")
        kept = []
        for name in names:
            if (notice := packages.notice(name)) not in kept:
                kept.append(notice)
                parts.append(f"\n--- {name} ---\n\n{notice.rstrip()}\n")
    return "".join(parts)


def build(workshop):
    workshop.write("notices.txt", text().encode())
