#!/usr/bin/env python3
"""Checks of the include check on small source trees."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes as check  # noqa: E402

LAYERS = ['platform', 'level', 'board', 'powerups tutorial', 'scenes', 'bot']


class IncludeCheckTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        os.makedirs(os.path.join(root, 'tools'))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(text)
        return check.violations(root, LAYERS)

    def test_includes_down_and_within_a_layer_pass(self):
        self.assertEqual(self.tree({
            'src/board/Grid.cpp': '#include "board/Grid.h"\n#include "level/Map.h"\n#include <vector>\n',
            'src/powerups/Lamp.cpp': '#include "tutorial/Step.h"\n',
            'src/tutorial/Step.cpp': '#include "powerups/Lamp.h"\n',
            'src/main.cpp': '#include "bot/Bot.h"\n#include "batch/Batch.h"\n',
            'tools/batch/Batch.cpp': '#include "bot/Bot.h"\n#include "Local.h"\n#include "dsp/Filter.h"\n',
            'tests/board/GridTest.cpp': '#include "scenes/Setup.h"\n',
        }), [])

    def test_every_include_up_is_named_with_its_line(self):
        found = self.tree({
            'src/board/Grid.cpp': '#include "board/Grid.h"\n  #  include "scenes/Setup.h"\n',
            'src/platform/app/Main.cpp': '#include "level/Map.h"\n',
            'src/scenes/Setup.cpp': '#include "bot/Bot.h"\n',
            'src/bot/Bot.cpp': '#include "batch/Batch.h"\n',
            'tools/batch/Batch.h': '',
        })
        self.assertEqual(len(found), 4, found)
        self.assertIn('src/board/Grid.cpp:2: includes scenes/ (scenes) from the layer board', found)
        self.assertTrue(any(line.startswith('src/platform/app/Main.cpp:1: includes level/') for line in found))
        self.assertTrue(any(line.startswith('src/scenes/Setup.cpp:1: includes bot/') for line in found))
        self.assertTrue(any(line.startswith('src/bot/Bot.cpp:1: includes batch/ (main and tools)') for line in found))

    def test_a_folder_without_a_layer_is_named(self):
        found = self.tree({'src/web/Client.cpp': '#include "scenes/Setup.h"\n'})
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith('src/web:'), found)


if __name__ == '__main__':
    unittest.main()
