#!/usr/bin/env bash
# The programs of the package work from the unpacked package, without installing anything:
# letterstat-cli answers --version and runs a command, letterstat answers --version and shows its
# window on Qt's offscreen platform.
# Usage: unpacked_package.sh PACKAGE VERSION
set -uo pipefail
package=$1
version=$2
root=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$root"' EXIT
pid=
dpkg-deb -x "$package" "$root" || exit 1
bin=$root/usr/bin
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

[ "$("$bin/letterstat-cli" --version | head -n 1)" = "letterstat-cli $version" ] || fail "letterstat-cli --version"
"$bin/letterstat-cli" --version | grep -qE "^Rechenkerne: (portable|avx2|avx512|avx512vbmi)$" || fail "letterstat-cli --version: Rechenkerne"
[ "$(printf 'Süß & 12 Äpfel!' | "$bin/letterstat-cli" clean)" = "SUESSEINSZWEIAEPFEL" ] ||
    fail "letterstat-cli clean"
[ "$("$bin/letterstat" --version)" = "letterstat $version" ] || fail "letterstat --version"

# The offscreen platform says that it cannot pass on the fixed size of the window once the window
# is shown; the program must then still be running its event loop.
log=$root/letterstat.log
QT_QPA_PLATFORM=offscreen "$bin/letterstat" 2>"$log" &
pid=$!
shown=false
for _ in $(seq 100); do
    if grep -q 'propagateSizeHints' "$log"; then
        shown=true
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 0.5
if ! $shown || ! kill -0 "$pid" 2>/dev/null; then
    fail "letterstat did not show its window; its standard error:"
    cat "$log" >&2
fi
exit $failed
