#!/usr/bin/env bash
# cmake --install puts exactly the files into place that the package holds.
# Usage: package_contents.sh BUILD_DIR PACKAGE
set -euo pipefail
build=$1
package=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$root" && find . ! -type d | sed 's|^\./|/|' | sort)
packaged=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)
if [ "$installed" != "$packaged" ]; then
    echo "installed (<) and packaged (>) files differ:" >&2
    diff <(echo "$installed") <(echo "$packaged") >&2
    exit 1
fi
