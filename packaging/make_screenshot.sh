#!/usr/bin/env bash
# Makes the screenshot that the AppStream metadata shows: the real window, framed by the openbox
# window manager on a virtual X display, after cleaning the sample text, counting its letters and
# ranking its bigrams.
# Usage: packaging/make_screenshot.sh PROGRAM [OUTPUT]
set -euo pipefail
program=$1
output=${2:-$(dirname "$0")/screenshots/main-window.png}

if [ -z "${IN_XVFB:-}" ]; then
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$program" "$output"
fi

export QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
openbox &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
sleep 1

"$program" &
pid=$!
title="^Statisische H.*ufigkeitsverteilung von ASCII-Zeichen in Texten$"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1
# The middles of Button1, Button2 and Button4 in the client area.
for y in 588 628 708; do
    xdotool mousemove --window "$window" 152 "$y" click 1
    sleep 0.5
done
xdotool mousemove 1590 990
sleep 1
mkdir -p "$(dirname "$output")"
import -window "$(xdotool getwindowfocus -f)" -frame "$output" 2>/dev/null ||
    import -window "$window" -frame "$output"
kill "$pid"
identify "$output"
