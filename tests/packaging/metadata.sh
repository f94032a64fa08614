#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, belong together, and the
# metadata's latest release and the package's changelog carry the project's version, as do the
# headers of the man pages.
# Usage: metadata.sh DESKTOP_ENTRY METAINFO CHANGELOG VERSION MAN_PAGE...
set -uo pipefail
desktop=$1
metainfo=$2
changelog=$3
version=$4
shift 4
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$desktop")" = "$id.desktop" ] || fail "the desktop entry is not named $id.desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -qx 'Exec=letterstat %f' "$desktop" || fail "the desktop entry does not pass the file on"
grep -qx 'MimeType=text/plain;' "$desktop" || fail "the desktop entry does not open texts"

latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$latest" = "$version" ] || fail "latest release in the metadata is $latest, not $version"
top=$(head -n 1 "$changelog" | sed -n 's/^letterstat (\([^)]*\)).*/\1/p')
[ "$top" = "$version" ] || fail "latest changelog entry is $top, not $version"
for page in "$@"; do
    grep -q "^\.TH .* \"letterstat $version\"" "$page" || fail "$page is not headed letterstat $version"
done
exit $failed
