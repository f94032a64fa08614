#!/usr/bin/env bash
# Runs whole_run.py on a virtual X display with a window manager (openbox, for the focus) and an
# AT-SPI bus on a D-Bus session of its own, as a desktop session has them.
# Usage: whole_run_under_xvfb.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${IN_XVFB:-}" ]; then
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1600x1000x24" \
        dbus-run-session -- "$here/$(basename "$0")" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
helpers=()
cleanup() {
    for pid in "${helpers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
helpers+=($!)
# The program looks for the AT-SPI bus once, at its start.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
openbox >/dev/null 2>&1 &
helpers+=($!)
# openbox announces itself on the root window once it manages windows.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/whole_run.py" "$@"
