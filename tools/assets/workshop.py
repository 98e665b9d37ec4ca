"""What every build step works with: a cache keyed by content, a pool of workers, the output folder."""

import configparser
import hashlib
import importlib.util
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "assets"


class SourceError(Exception):
    """A source that cannot be built; the message names it."""


def run(command, source, stdin=b""):
    """Runs a tool on behalf of `source` and returns what it wrote."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{source}: {command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def load_script(path):
    """Imports a generator that lives among the sources. It may import its neighbours."""
    if str(path.parent) not in sys.path:
        sys.path.append(str(path.parent))
    found = importlib.util.spec_from_file_location(f"{path.parent.name}_{path.stem}", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def setting(section, name):
    settings = configparser.ConfigParser(interpolation=None)
    settings.read(SOURCES / "config/settings.ini")
    return settings[section][name]


def _replace(path, data):
    """Never leaves half a file behind, whoever else is building."""
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as scratch:
        scratch.write(data)
    os.chmod(scratch.name, 0o644)
    os.replace(scratch.name, path)


class Workshop:
    def __init__(self, out, cache):
        self._out = out
        self._cache = cache
        self._written = set()
        out.mkdir(parents=True, exist_ok=True)
        cache.mkdir(parents=True, exist_ok=True)

    def cached(self, inputs, make):
        """The bytes that `make()` returns, made anew only when `inputs` (texts or bytes) change."""
        digest = hashlib.sha256()
        for item in inputs:
            digest.update(hashlib.sha256(item if isinstance(item, bytes) else str(item).encode()).digest())
        entry = self._cache / digest.hexdigest()
        if not entry.exists():
            _replace(entry, make())
        return entry.read_bytes()

    @staticmethod
    def each(work, items):
        """`work(item)` for every item, on all cores; the results in order."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(work, items))

    def write(self, name, data):
        if name in self._written:
            raise SourceError(f"{name}: two sources make this file")
        self._written.add(name)
        path = self._out / name
        if not path.exists() or path.read_bytes() != data:
            _replace(path, data)

    def remove_leftovers(self):
        for path in self._out.iterdir():
            if path.name not in self._written:
                path.unlink()
