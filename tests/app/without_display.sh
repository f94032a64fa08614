#!/usr/bin/env bash
# Without a display the program says so in one German line on standard error and exits with a
# non-zero status instead of aborting: once with DISPLAY unset, once with a display that is not
# there.
# Usage: without_display.sh PROGRAM
set -uo pipefail
program=$1
failed=0

check() {
    local expected=$1
    shift
    local errors status
    errors=$(env -u WAYLAND_DISPLAY "$@" QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
        echo "exit status $status, expected a plain failure" >&2
        failed=1
    fi
    if [ "$(printf '%s\n' "$errors" | wc -l)" -ne 1 ] || [[ "$errors" != *"$expected"* ]]; then
        printf 'standard error, expected one line with "%s":\n%s\n' "$expected" "$errors" >&2
        failed=1
    fi
}

check "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)" -u DISPLAY
check "Keine Verbindung zur grafischen Anzeige „:97531“" DISPLAY=:97531
exit $failed
