#!/usr/bin/env bash
# The program's own command line: --help and --version answer without a display, wrong usage
# ends with exit status 2 and says why on standard error.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failed=0

# expect STATUS STREAM TEXT ARGUMENTS...: the exit status, and TEXT in standard output or error.
expect() {
    local status=$1 stream=$2 text=$3 out err actual
    shift 3
    out=$(env -u DISPLAY QT_QPA_PLATFORM=offscreen "$program" "$@" 2>/tmp/letterstat-err.$$)
    actual=$?
    err=$(cat /tmp/letterstat-err.$$)
    rm -f /tmp/letterstat-err.$$
    local shown=$out
    [ "$stream" = stderr ] && shown=$err
    if [ "$actual" -ne "$status" ] || [[ "$shown" != *"$text"* ]]; then
        printf 'letterstat %s: status %s, %s:\n%s\nexpected status %s with "%s"\n' \
            "$*" "$actual" "$stream" "$shown" "$status" "$text" >&2
        failed=1
    fi
}

expect 0 stdout "letterstat $version" --version
expect 0 stdout "Aufruf: letterstat [DATEI]" --help
expect 0 stdout "--version" -h
expect 0 stdout "letterstat $version" brief.txt --version
expect 2 stderr "Unbekannte Option: --gibts-nicht" --gibts-nicht
expect 2 stderr "Zu viele Argumente: zwei.txt" eins.txt zwei.txt
[ "$(env -u DISPLAY "$program" --version)" = "letterstat $version" ] ||
    { echo "--version needs a display" >&2; failed=1; }
exit $failed
