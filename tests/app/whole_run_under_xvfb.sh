#!/usr/bin/env bash
# Runs whole_run.py on a desktop session of its own (tests/support/under_desktop.sh: a virtual X
# display, openbox for the focus, an AT-SPI bus), with the window's accessibility on.
# Usage: whole_run_under_xvfb.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec env LETTERSTAT_SCREEN=1600x1000x24 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$here/../support/under_desktop.sh" /usr/bin/python3 "$here/whole_run.py" "$@"
