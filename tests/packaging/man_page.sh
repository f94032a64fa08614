#!/usr/bin/env bash
# The man page of a program names every option and command that its --help names, and man finds
# nothing to warn about in it. A page with a section CHIFFREN has an entry there for every cipher
# of the program's table.
# Usage: man_page.sh PROGRAM MAN_PAGE
set -uo pipefail
program=$1
page=$2
source "$(dirname "$0")/HelpWords.sh"

warnings=$(MANWIDTH=1000 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
text=$(MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null | sed 's/.\x08//g')
failed=0
if [ -n "$warnings" ]; then
    printf 'man warns about %s:\n%s\n' "$page" "$warnings" >&2
    failed=1
fi
words=$( (help_options "$program"; help_commands "$program") | sort -u)
if [ -z "$words" ]; then
    echo "no options found in the help of $program" >&2
    exit 1
fi
while read -r word; do
    if ! grep -qE -- "(^|[^a-zA-Z0-9-])${word}([^a-zA-Z0-9-]|$)" <<<"$text"; then
        echo "$page does not name $word" >&2
        failed=1
    fi
done <<<"$words"
if grep -q '^\.SH CHIFFREN' "$page"; then
    section=$(sed -n '/^CHIFFREN/,/^OPTIONEN/p' <<<"$text")
    ciphers=$("$program" --complete kinds encrypt)
    [ -n "$ciphers" ] || { echo "$program names no ciphers" >&2; failed=1; }
    for cipher in $ciphers; do
        grep -qE "^ +${cipher}( |$)" <<<"$section" || {
            echo "$page has no entry for the cipher $cipher under CHIFFREN" >&2
            failed=1
        }
    done
fi
exit $failed
