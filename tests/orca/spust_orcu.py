#!/usr/bin/env python3
"""Starts the installed Orca as `orca -u <prefs> --debug-file <file>` would, for one private
test session, with three changes:

- it neither looks for nor kills other Orcas of the same user: those belong to other
  sessions (another test, the desktop), and --replace would kill them all by name;
- it keeps the process name python3, so that another session's `orca --replace` does not
  kill this one either;
- it writes the debug file line by line, so a test that reads what was spoken sees every
  line as soon as Orca has written it, not when a buffer fills.

usage: spust_orcu.py <the orca launcher> <prefs folder> <debug file>
"""

import functools
import importlib.machinery
import importlib.util
import runpy
import sys


def main():
    launcher_path, prefs, debug_file = sys.argv[1:4]
    sys.argv = ["orca", "-u", prefs, "--debug-file", debug_file]

    loader = importlib.machinery.SourceFileLoader("orca_launcher", launcher_path)
    spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(spec)
    loader.exec_module(launcher)
    if not hasattr(launcher, "main"):
        # A launcher of another shape: run it as it is.
        runpy.run_path(launcher_path, run_name="__main__")
        return 0

    if hasattr(launcher, "otherOrcas"):
        launcher.otherOrcas = lambda: []
    if hasattr(launcher, "setProcessName"):
        launcher.setProcessName = lambda name: False
    # The launcher opens the debug file with a plain open(); its module globals come first.
    launcher.open = functools.partial(open, buffering=1)
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
