#!/usr/bin/env bash
# Runs one web test script with node after installing the packages of tests/web/package-lock.json;
# exits 77 (skipped, with the reason on one line) where Node.js or npm is missing.
#   run_web_test.sh SCRIPT.mjs ARGUMENTS...
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "ÜBERSPRUNGEN: kein Node.js oder npm (apt-get install nodejs npm)"
    exit 77
fi
# The packages of the lock file, installed once per change of the lock file; several tests may
# start at once, so one installs while the others wait.
stamp="$here/node_modules/.letterstat-lock"
(
    flock 9
    if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
        (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$here/package-lock.json" "$stamp"
    fi
) 9>"${TMPDIR:-/tmp}/letterstat-web-npm.lock"
exec node "$@"
