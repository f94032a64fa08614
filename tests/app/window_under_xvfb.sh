#!/usr/bin/env bash
# Starts the program on a virtual X display, saves a screenshot of it, and closes the window as a
# person does: with Alt+C, then (a second start) with a click on "Schließen". Each run must end
# by itself with exit status 0.
# Usage: window_under_xvfb.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
program=$1
output=$2

if [ -z "${IN_XVFB:-}" ]; then
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# The start of the title, in ASCII so that the match holds in any locale.
title="^Statisische H.*ufigkeitsverteilung von ASCII-Zeichen in Texten$"

# Waits up to ten seconds for the program to end and checks that its exit status is 0.
expect_exit_0() {
    local how=$1 status
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            if [ "$status" -ne 0 ]; then
                echo "$how: exit status $status, expected 0" >&2
                exit 1
            fi
            return
        fi
        sleep 0.1
    done
    kill "$pid"
    echo "$how: the program did not end within ten seconds" >&2
    exit 1
}

# Starts the program and prints the id of its window once it is mapped.
start() {
    "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    if [ -z "$window" ]; then
        echo "Das Fenster erscheint nicht." >&2
        kill "$pid"
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    sleep 1
}

start
import -window root "$output/letterstat-window.png"
xdotool key --window "$window" --clearmodifiers alt+c
expect_exit_0 "Alt+C"

start
# The middle of "Schließen": client area 0,0 + Panel1 0,0 + GroupBox1 8,48 + GroupBox3 8,504 +
# BitBtn1 280,144 (257 x 25).
xdotool mousemove --window "$window" 424 708 click 1
expect_exit_0 "Schließen"
echo "Bildschirmfoto: $output/letterstat-window.png"
