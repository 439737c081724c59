#!/usr/bin/env python3
"""The checks' reading of a data folder: damage and losses must show, sound files must pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import datafolder as df  # noqa: E402

GOOD = ("LevelHighScore-5 : 14980 : System.Int32 ; LevelStar-5 : 2 : System.Int32 ; "
        "LevelUnlocked-6 : True : System.Boolean ; Name : a\\:b\\;c : System.String")


class ReadTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "wb") as f:
            f.write(text.encode())
        return path

    def test_a_whole_progress_file_reads_with_escapes(self):
        entries = df.read_progress(self.write(df.PROGRESS, GOOD))
        self.assertEqual(entries["LevelStar-5"], ("System.Int32", "2"))
        self.assertEqual(entries["Name"], ("System.String", "a:b;c"))

    def test_damaged_progress_files_are_refused(self):
        cases = {"emptied": "", "blank": " \n", "cut in a type": GOOD[:60], "cut in a value": GOOD[:-30] + " ; Lev",
                 "no type": "LevelStar-5 : 2", "integer cut to a sign": "LevelStar-5 : - : System.Int32",
                 "flag cut": "LevelUnlocked-6 : Tr : System.Boolean"}
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(df.Damaged):
                df.read_progress(self.write(df.PROGRESS, text))

    def test_settings_must_be_a_whole_object(self):
        self.assertEqual(df.read_settings(self.write(df.SETTINGS, '{\n  "coin": 12\n}')), {"coin": 12})
        for text in ("", '{\n  "coin": 1', "[1]", '{"coin": 1}}'):
            with self.subTest(text), self.assertRaises(df.Damaged):
                df.read_settings(self.write(df.SETTINGS, text))

    def test_a_missing_file_is_empty_not_damaged(self):
        self.assertEqual(df.snapshot(self.dir.name), ({}, {}))


class LossTest(unittest.TestCase):
    BEFORE = ({"LevelStar-5": ("System.Int32", "2"), "LevelHighScore-5": ("System.Int32", "14980"),
               "LevelUnlocked-6": ("System.Boolean", "True"), "Rated": ("System.Boolean", "True")}, {"coin": 10})

    def after(self, **changes):
        progress, settings = dict(self.BEFORE[0]), dict(self.BEFORE[1])
        for key, value in changes.items():
            key = key.replace("_", "-")
            if key == "coin":
                settings.pop("coin") if value is None else settings.update(coin=value)
            elif value is None:
                progress.pop(key)
            else:
                progress[key] = (progress[key][0], value)
        return progress, settings

    def test_growth_is_no_loss(self):
        self.assertEqual(df.losses(self.BEFORE, self.after(LevelStar_5="3", LevelHighScore_5="20000", coin=13)), [])

    def test_every_kind_of_loss_shows(self):
        cases = {"stars lowered": dict(LevelStar_5="1"), "high score lowered": dict(LevelHighScore_5="100"),
                 "unlock switched off": dict(LevelUnlocked_6="False"), "entry gone": dict(Rated=None),
                 "coins lowered": dict(coin=3), "coins gone": dict(coin=None)}
        for name, changes in cases.items():
            with self.subTest(name):
                self.assertEqual(len(df.losses(self.BEFORE, self.after(**changes))), 1)

    def test_a_finished_win_must_be_stored(self):
        progress = self.BEFORE[0]
        self.assertIsNone(df.stored_win(progress, 5, 2, 14980))
        self.assertIn("3 stars", df.stored_win(progress, 5, 3, 14980))
        self.assertIn("score", df.stored_win(progress, 5, 2, 15000))
        no_unlock = {"LevelStar-4": ("System.Int32", "1"), "LevelHighScore-4": ("System.Int32", "900")}
        self.assertIn("not unlocked", df.stored_win(no_unlock, 4, 1, 900))


if __name__ == "__main__":
    unittest.main()
