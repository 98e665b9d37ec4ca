"""What a whole build read and wrote, so that the next one can tell in a moment that it has nothing to do.

Every file the build opens or hands to a tool, and every folder it lists, is seen through Python's audit
hooks, so a step that reads something new is covered without being declared anywhere. Python's own
modules are left out, as the content cache leaves out the versions of the tools.
"""

import hashlib
import importlib.util
import json
import os
import sys
import sysconfig
import threading
from pathlib import Path

import packages

VERSION = 1
_SYSTEM = ("/proc/", "/sys/", "/dev/")


def _digest(path):
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()
    except OSError:
        return None


def _stamp(path):
    """Only the build writes its own files, so their size and time tell whether they are as it left them."""
    try:
        status = path.stat()
        return [status.st_size, status.st_mtime_ns]
    except OSError:
        return None


def _listing(path):
    try:
        return sorted(os.listdir(path))
    except OSError:
        return None


class Inputs:
    def __init__(self, record, root, out, cache):
        self._record = Path(record)
        self._root = str(root) + os.sep
        self._out = out.resolve()
        self._ignored = tuple(str(folder) + os.sep for folder in (self._out, cache.resolve()))
        self._python = tuple({str(Path(sysconfig.get_path(kind)).resolve()) + os.sep
                              for kind in ("stdlib", "platstdlib", "purelib", "platlib")}
                             | {str(Path(entry).resolve()) + os.sep for entry in sys.path
                                if entry and not str(Path(entry).resolve()).startswith(self._root)})
        self._files = {}
        self._folders = {}
        self._lock = threading.Lock()
        self._reading = threading.local()  # reading a file that was heard of is heard of too
        self._watching = False

    def unchanged(self):
        """True when the last whole build used these inputs, and its files are still as it left them."""
        try:
            record = json.loads(self._record.read_text())
        except (OSError, ValueError):
            return False
        return (record.get("version") == VERSION and record.get("out") == str(self._out)
                and all(_digest(path) == digest for path, digest in record["files"].items())
                and all(_listing(path) == names for path, names in record["folders"].items())
                and all(_stamp(self._out / name) == stamp for name, stamp in record["written"].items())
                and _listing(self._out) == sorted(record["written"]))

    def forget(self):
        """A partial build leaves the folder as no whole build left it."""
        self._record.unlink(missing_ok=True)

    def watch(self):
        """From now on, notes what the build reads. Taken before it reads, so a later edit is seen next time."""
        # The builder itself was read before anyone listened.
        for source in [sys.argv[0], *(getattr(module, "__file__", None) for module in list(sys.modules.values()))]:
            if source and os.path.abspath(source).startswith(self._root):
                self._note_file(source)
        self._watching = True
        sys.addaudithook(self._heard)

    def save(self):
        self._watching = False
        written = {path.name: _stamp(path) for path in self._out.iterdir()}
        # A tool's scratch file is gone by now, and is made anew from what the build read. A package's file that a
        # tool was handed is noted by the package's own list of digests, which is far smaller to read.
        covered = {listed for path in self._files for listed in packages.listed(path)}
        files = {path: digest for path, digest in self._files.items() if os.path.isfile(path) and path not in covered}
        record = {"version": VERSION, "out": str(self._out), "files": files, "folders": self._folders,
                  "written": written}
        scratch = self._record.with_suffix(".new")
        scratch.write_text(json.dumps(record, indent=0, sort_keys=True))
        os.replace(scratch, self._record)

    def _heard(self, event, arguments):
        if not self._watching or getattr(self._reading, "now", False):
            return
        self._reading.now = True
        try:
            self._hear(event, arguments)
        finally:
            self._reading.now = False

    def _hear(self, event, arguments):
        if event == "open" and isinstance(arguments[0], (str, os.PathLike)):
            path, mode, flags = arguments
            if mode is None and flags & (os.O_WRONLY | os.O_RDWR) or mode and set(mode) & set("wax+"):
                return
            self._note_file(path)
        elif event in ("os.listdir", "os.scandir") and isinstance(arguments[0], (str, os.PathLike)):
            self._note_folder(arguments[0])
        elif event == "subprocess.Popen":
            for word in arguments[1] or []:
                if isinstance(word, (str, os.PathLike)) and os.path.isabs(word) and os.path.isfile(word):
                    self._note_file(word)

    def _wanted(self, path):
        return not path.startswith(self._ignored + self._python + _SYSTEM)

    def _note_file(self, path):
        path = os.path.abspath(os.fspath(path))
        if "__pycache__" in path:  # a module read from its compiled form stands for its source
            try:
                path = importlib.util.source_from_cache(path)
            except ValueError:
                pass
        with self._lock:
            if path in self._files or not self._wanted(path) or not os.path.isfile(path):
                return
            self._files[path] = _digest(path)

    def _note_folder(self, path):
        path = os.path.abspath(os.fspath(path))
        with self._lock:
            if path in self._folders or not self._wanted(path + os.sep):
                return
            self._folders[path] = _listing(path)
