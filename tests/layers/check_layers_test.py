#!/usr/bin/env python3
"""The layering check on small fixture trees: it passes a tree that keeps its
table and names file and line of each include that breaks it."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECK = os.path.join(ROOT, 'scripts', 'check_layers.py')
FIXTURES = os.path.join(ROOT, 'tests', 'fixtures', 'layers')


def check(tree, table='layers.txt'):
    run = subprocess.run([sys.executable, CHECK, os.path.join(FIXTURES, tree),
                          os.path.join(FIXTURES, table)],
                         capture_output=True, text=True)
    return run.returncode, run.stdout


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_its_table_passes(self):
        self.assertEqual(check('good'), (0, ''))

    def test_an_include_upwards_is_named_with_file_and_line(self):
        status, out = check('bad')
        self.assertEqual(status, 1)
        self.assertEqual(out.splitlines(),
                         ['low/Low.cpp:3: low/ may not include high/ ("high/High.h")'])

    def test_sdl_emscripten_and_paths_outside_the_table_are_refused_in_the_core(self):
        status, out = check('sdl')
        self.assertEqual(status, 1)
        self.assertEqual(out.splitlines(), [
            'low/Low.cpp:1: low/ includes <SDL.h>; only host/sdl/ may',
            'low/Low.cpp:2: low/ includes "tests/Helper.h", which is in no folder of the table',
            'low/Low.cpp:3: low/ includes <emscripten.h>; only host/web/ may',
        ])

    def test_angle_brackets_and_dot_dot_do_not_get_past_the_table(self):
        status, out = check('holes')
        self.assertEqual(status, 1)
        self.assertEqual(out.splitlines(), [
            'low/Low.cpp:1: low/ may not include high/ (<high/High.h>)',
            'low/Low.cpp:2: low/ may not include high/ ("low/../high/High.h")',
            'low/Low.cpp:3: low/ may not include high/ ("../high/High.h")',
        ])

    def test_a_cycle_in_the_table_fails_before_any_file_is_read(self):
        status, out = check('good', 'cycle.txt')
        self.assertEqual(status, 1)
        self.assertIn('cycle: low -> high -> low', out)

    def test_the_tree_itself_keeps_its_table(self):
        run = subprocess.run([sys.executable, CHECK, ROOT], capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ''))


if __name__ == '__main__':
    unittest.main()
