"""The publisher's settings, which the game reads as they are written."""

from workshop import SOURCES


def build(workshop):
    workshop.write("settings.ini", (SOURCES / "config/settings.ini").read_bytes())
