"""The Debian packages whose work goes into the assets: what each holds, and its notice."""

import functools
import subprocess
from pathlib import Path

from workshop import SourceError

DATABASE = Path("/var/lib/dpkg/info")
DOCUMENTS = Path("/usr/share/doc")


@functools.cache
def _architecture():
    return subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True, check=True).stdout.strip()


def contents(package):
    """The digests of the package's files, as dpkg keeps them, so that what is made from a package is made again
    when an upgrade changes it. They are small: the sound font itself would take a fifth of a second to read at
    every launch, when the build asks whether anything has changed."""
    for name in (package, f"{package}:{_architecture()}"):
        try:
            return (DATABASE / f"{name}.md5sums").read_bytes()
        except FileNotFoundError:
            continue
    raise SourceError(f"needs the package {package} (packages.txt lists it)")


def listed(path):
    """The files whose digests the file at `path` holds, when it is one of the lists that `contents` reads."""
    path = Path(path)
    if path.parent != DATABASE or path.suffix != ".md5sums":
        return []
    try:
        return ["/" + line.split(maxsplit=1)[1] for line in path.read_text().splitlines() if line.strip()]
    except (OSError, IndexError, UnicodeDecodeError):
        return []


def notice(package):
    """The package's copyright file: who holds the rights, and the licence that asks for the notice."""
    try:
        return (DOCUMENTS / package / "copyright").read_text()
    except FileNotFoundError as error:
        raise SourceError(f"needs the package {package} (packages.txt lists it)") from error
