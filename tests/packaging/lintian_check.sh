#!/usr/bin/env bash
# Debian's package checker finds no error in the package; its other findings are shown.
# Usage: lintian_check.sh PACKAGE
set -uo pipefail
lintian --fail-on error --no-tag-display-limit "$1" 2> >(grep -v 'running with root privileges' >&2)
