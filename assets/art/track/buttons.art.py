"""The boosters' buttons: each motif on a tile of its own colour."""

TILES = {
    "Common_Booster_SpeedDouble.png": ("speed2x", "#ff6a5c"),
    "Common_Booster_Rainbow.png": ("rainbow", "#35b4ff"),
    "Common_Booster_MoneyTruck.png": ("moneyTruck", "#9b6bff"),
    "Parking_BoosterOil.png": ("oilCan", "#ffc21e"),
    "Parking_BoosterMagnet.png": ("magnet", "#3fd465"),
}


def pictures():
    for name, (motif, color) in TILES.items():
        yield name, f'''<svg xmlns="http://www.w3.org/2000/svg" width="110" height="110" data-density="1.5">
            <use href="#button" x="5" y="3" width="100" height="97" color="{color}"/>
            <circle cx="55" cy="52" r="48" fill="url(#glow)" opacity=".7"/>
            <g filter="url(#drop)"><use href="#{motif}" transform="translate(55 52) scale(.74)"/></g></svg>'''
