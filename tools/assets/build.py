#!/usr/bin/python3
"""Makes the game's assets from the sources in assets/. docs/assets.md describes them."""

import argparse
import importlib
import os
import pkgutil
import sys
from pathlib import Path

import steps
from inputs import Inputs
from workshop import ROOT, SourceError, Workshop


def main():
    names = [module.name for module in pkgutil.iter_modules(steps.__path__)]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/assets")
    parser.add_argument("--cache", type=Path,
                        default=os.environ.get("FENNIMORE_ASSET_CACHE", ROOT / "build/asset-cache"))
    parser.add_argument("--only", choices=names, help="run one step and keep the others' files")
    arguments = parser.parse_args()

    # Every launch comes here, so when nothing has changed it must cost next to nothing.
    inputs = Inputs(arguments.out.parent / f"{arguments.out.name}.inputs.json", ROOT, arguments.out, arguments.cache)
    if not arguments.only and inputs.unchanged():
        return
    inputs.forget()
    if not arguments.only:
        inputs.watch()

    workshop = Workshop(arguments.out, arguments.cache)
    try:
        for name in [arguments.only] if arguments.only else names:
            importlib.import_module(f"steps.{name}").build(workshop)
    except SourceError as error:
        sys.exit(f"assets: {error}")
    if not arguments.only:
        workshop.remove_leftovers()
        inputs.save()


if __name__ == "__main__":
    main()
