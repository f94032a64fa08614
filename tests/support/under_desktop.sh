#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager (openbox, for the focus) and an
# AT-SPI bus, on a D-Bus session of its own, with accessibility switched on, as a desktop with a
# screen reader has them; exits 77 (skipped, with the reason on one line) where one of them is not
# installed. LETTERSTAT_SCREEN sets the display's size (default 1280x900x24).
#   under_desktop.sh COMMAND ARGUMENTS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${IN_XVFB:-}" ]; then
    for tool in xvfb-run dbus-run-session openbox xprop /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null; then
            echo "ÜBERSPRUNGEN: $tool fehlt (scripts/setup)"
            exit 77
        fi
    done
    if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
        echo "ÜBERSPRUNGEN: python3-pyatspi fehlt (scripts/setup)"
        exit 77
    fi
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 ${LETTERSTAT_SCREEN:-1280x900x24}" \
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
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
# Programs put their tree on the bus only while it says that accessibility is on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null
openbox >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
