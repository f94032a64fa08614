#!/usr/bin/env bash
# The desktop entry "letterstat im Browser" passes its validator and opens the installed page with
# xdg-open; in the package, the page is where the entry points and carries its policy.
# Usage: web_entry.sh DESKTOP_ENTRY [PACKAGE]
set -euo pipefail
desktop=$1
package=${2:-}
fail() {
    echo "$*" >&2
    exit 1
}

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Name=letterstat im Browser' "$desktop" || fail "the entry is not named \"letterstat im Browser\""
page=$(sed -n 's|^Exec=xdg-open \(/.*\.html\)$|\1|p' "$desktop")
[ -n "$page" ] || fail "the entry does not open a page with xdg-open"
[ -z "$package" ] && exit 0

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
[ "$page" = /usr/share/letterstat/letterstat.html ] || fail "the entry opens $page"
[ -s "$root$page" ] || fail "the package lacks $page"
grep -q "connect-src 'none'" "$root$page" || fail "$page has no Content-Security-Policy"
cmp -s "$desktop" "$root/usr/share/applications/$(basename "$desktop")" ||
    fail "the package holds another entry than $desktop"
