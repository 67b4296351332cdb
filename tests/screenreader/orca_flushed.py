"""Runs Orca as /usr/bin/orca does, with no speech server and its debug log written out line
by line. Orca keeps the log in a buffer until it ends, and the test reads what Orca says
while it runs. Without a speech server Orca still goes through everything it would say and
logs each line ("SPEECH OUTPUT: ..."); with speech turned off instead, it would skip the
messages it speaks as such."""

import runpy
import sys

import orca.debug as debug
import orca.settings as settings

_println = debug.println


def println(*arguments, **options):
    _println(*arguments, **options)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
settings.speechServerFactory = "no speech server"
settings.speechFactoryModules = []
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
