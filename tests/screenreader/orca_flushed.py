"""Runs Orca as /usr/bin/orca does, with its debug log written out line by line: Orca keeps
the log in a buffer until it ends, and the test reads what Orca said while it runs."""

import runpy
import sys

import orca.debug as debug

_println = debug.println


def println(*arguments, **options):
    _println(*arguments, **options)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
