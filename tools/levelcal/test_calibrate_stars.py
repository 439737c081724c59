#!/usr/bin/env python3
"""Checks of the star calibration rule and of the level-file rewrite."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calibrate_stars as cal  # noqa: E402


class StarsForTest(unittest.TestCase):
    def test_spread_scores_follow_the_casual_percentiles_under_the_expert_median(self):
        casual = list(range(10000, 20000, 100))  # 100 wins, 10000..19900
        expert = [30000] * 50
        self.assertEqual(cal.stars_for(casual, expert), (10250, 13750, 17750))
        self.assertEqual(cal.stars_for(casual, [15100] * 9)[2], 15000)  # capped by the expert

    def test_bunched_scores_still_give_three_rising_stars(self):
        for casual, expert in (([12000] * 40, [12000] * 40), ([11870] * 30 + [12000] * 10, [11870])):
            one, two, three = cal.stars_for(casual, expert)
            self.assertLess(one, two)
            self.assertLess(two, three)
            self.assertLessEqual(three, min(casual))

    def test_no_wins_gives_nothing(self):
        self.assertIsNone(cal.stars_for([], [5000]))
        self.assertIsNone(cal.stars_for([5000], []))


class WriteStarsTest(unittest.TestCase):
    def test_only_the_star_values_change(self):
        text = '{\n  "Level": {\n    "@star1": "9500",\n    "@star2": "11000",\n    "@star3": "11500",\n' \
               '    "@remainingBubble": "20"\n  }\n}\n'
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "Level.json")
            cal.write_stars(path, text, (1, 22, 333))
            with open(path, encoding="utf-8") as f:
                written = f.read()
        self.assertEqual(cal.read_stars(written), (1, 22, 333))
        self.assertEqual(written, text.replace("9500", "1").replace("11000", "22").replace("11500", "333"))


if __name__ == "__main__":
    unittest.main()
