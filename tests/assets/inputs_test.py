#!/usr/bin/python3
"""The record of what a whole build read: what the next launch compares, and what it leaves out."""

import json
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import packages  # noqa: E402
from inputs import Inputs  # noqa: E402


class Record(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)
        self.database = self.folder / "dpkg"
        self.database.mkdir()
        (self.folder / "out").mkdir()
        (self.folder / "out/made.txt").write_text("made")
        self.record = self.folder / "out.inputs.json"
        database = mock.patch.object(packages, "DATABASE", self.database)
        database.start()
        self.addCleanup(database.stop)

    def build(self, *reads):
        """A whole build that reads these files, of which a tool's scratch files are gone when it ends."""
        inputs = self.inputs()
        inputs.watch()
        for path in reads:
            path.read_bytes()
        for path in reads:
            if path.name.startswith("scratch"):
                path.unlink()
        inputs.save()
        return set(json.loads(self.record.read_text())["files"])

    def inputs(self):
        return Inputs(self.record, self.folder / "project", self.folder / "out", self.folder / "cache")

    def test_a_scratch_file_that_is_gone_does_not_make_the_next_launch_build_again(self):
        source, scratch = self.folder / "score.abc", self.folder / "scratch.mid"
        source.write_text("X:1")
        scratch.write_text("MThd")
        self.assertEqual(self.build(source, scratch), {str(source)})
        self.assertTrue(self.inputs().unchanged())
        source.write_text("X:2")
        self.assertFalse(self.inputs().unchanged())

    def test_a_packages_file_is_noted_by_its_list_of_digests_which_an_upgrade_changes(self):
        bank = self.folder / "usr/share/bank.sf3"
        bank.parent.mkdir(parents=True)
        bank.write_bytes(b"sound font")
        listing = self.database / "bank.md5sums"
        listing.write_text(f"0123456789abcdef  {str(bank)[1:]}\n")
        self.assertEqual(self.build(listing, bank), {str(listing)})
        self.assertTrue(self.inputs().unchanged())
        listing.write_text(f"fedcba9876543210  {str(bank)[1:]}\n")
        self.assertFalse(self.inputs().unchanged())

    def test_a_file_that_no_list_covers_is_noted_by_its_own_digest(self):
        font = self.folder / "usr/share/font.ttf"
        font.parent.mkdir(parents=True)
        font.write_bytes(b"glyphs")
        (self.folder / "elsewhere.md5sums").write_text(f"0123456789abcdef  {str(font)[1:]}\n")
        self.assertEqual(self.build(self.folder / "elsewhere.md5sums", font),
                         {str(self.folder / "elsewhere.md5sums"), str(font)})


if __name__ == "__main__":
    unittest.main()
