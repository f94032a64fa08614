#!/usr/bin/env bash
# The rules of the source tree that a compiler does not check: which layer may include which, that
# only engine/kernels/ holds processor-specific code, and that no two types share a name.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0
fail() {
    echo "$1" >&2
    status=1
}

sources() { find "$@" \( -name '*.h' -o -name '*.cpp' \) -print; }

# The engine uses nothing above it; the command line uses the engine only; neither knows Qt.
if hits=$(sources engine | xargs grep -nE '#include ["<](cli|vcl|ui|app)/|#include <Q' ); then
    fail "engine/ greift nach oben:"$'\n'"$hits"
fi
if hits=$(sources cli | xargs grep -nE '#include ["<](vcl|ui|app)/|#include <Q'); then
    fail "cli/ greift auf das Fenster zu:"$'\n'"$hits"
fi

# Processor checks and processor-specific code only in engine/kernels/.
pattern='__builtin_cpu_supports|__builtin_cpu_is|target_clones|__attribute__\(\(target|#include <immintrin.h>|cpuid'
if hits=$(sources engine cli vcl ui app | grep -v '^engine/kernels/' | xargs grep -nE "$pattern"); then
    fail "Prozessorspezifischer Code außerhalb von engine/kernels/:"$'\n'"$hits"
fi

# No two types (classes, structs, enums, aliases) of the project share a name.
definitions=$(sources engine cli vcl ui app tests bench fuzz |
    xargs grep -hoE '^\s*(class|struct|enum class|enum) [A-Z][A-Za-z0-9_]*( final)?\s*(:[^;]*)?\{' |
    sed -E 's/^\s*(class|struct|enum class|enum) ([A-Za-z0-9_]+).*/\2/')
if duplicates=$(sort <<<"$definitions" | uniq -d | grep .); then
    fail "Typnamen, die mehrfach definiert sind:"$'\n'"$duplicates"
fi
aliases=$(sources engine cli vcl ui app tests bench fuzz |
    xargs grep -hoE '^\s*using [A-Z][A-Za-z0-9_]* = [^;]*;' | sed -E 's/^\s*//' | sort -u)
if duplicates=$(sed -E 's/^using ([A-Za-z0-9_]+) = .*/\1/' <<<"$aliases" | uniq -d | grep .); then
    fail "Typnamen, die für verschiedene Typen stehen:"$'\n'"$duplicates"
fi

exit "$status"
