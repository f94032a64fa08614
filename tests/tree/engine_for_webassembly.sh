#!/usr/bin/env bash
# The engine without its x86 kernels is plain C++ that any target builds: every source of it is
# compiled for WebAssembly with Debian's emscripten (skipped, and said so, where em++ is missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v em++ >/dev/null; then
    echo "Übersprungen: em++ fehlt (apt-get install emscripten)."
    exit 77
fi
# A node that is not Debian's finds emscripten's modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
status=0
while read -r source; do
    if ! em++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -I. -fsyntax-only "$source"; then
        echo "$source: nicht für WebAssembly übersetzbar" >&2
        status=1
    fi
done < <(find engine -name '*.cpp' -not -path 'engine/kernels/avx*' | sort)
exit "$status"
