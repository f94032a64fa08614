#!/usr/bin/env bash
# Starts the program with a file on a virtual X display: with a readable file the main window
# comes up at once; with a missing one a message box comes first, and after its OK the main window
# follows. Each run is closed with Alt+C and must end with exit status 0.
# Usage: start_file_under_xvfb.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${IN_XVFB:-}" ]; then
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
title="^Statisische H.*ufigkeitsverteilung von ASCII-Zeichen in Texten$"
# The message box carries the program's name as its title.
box_title="^letterstat$"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln\n' >"$folder/gruss.txt"

find_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

close_and_expect_exit_0() {
    local window=$1 how=$2 status
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" --clearmodifiers alt+c
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            [ "$status" -eq 0 ] || { echo "$how: exit status $status, expected 0" >&2; exit 1; }
            return
        fi
        sleep 0.1
    done
    kill "$pid"
    echo "$how: the program did not end within ten seconds" >&2
    exit 1
}

"$program" "$folder/gruss.txt" &
pid=$!
window=$(find_window "$title")
[ -n "$window" ] || { echo "readable file: the window does not appear" >&2; kill "$pid"; exit 1; }
sleep 1
if [ -n "$(xdotool search --onlyvisible --name "$box_title" 2>/dev/null)" ]; then
    echo "readable file: a message box appeared" >&2
    kill "$pid"
    exit 1
fi
close_and_expect_exit_0 "$window" "readable file"

"$program" "$folder/fehlt.txt" &
pid=$!
box=$(find_window "$box_title")
[ -n "$box" ] || { echo "missing file: no message box" >&2; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$box"
# Through XTEST to the focused box: the box is gone before the key goes up.
xdotool key Return
window=$(find_window "$title")
[ -n "$window" ] || { echo "missing file: no window after the message" >&2; kill "$pid"; exit 1; }
sleep 1
close_and_expect_exit_0 "$window" "missing file"
