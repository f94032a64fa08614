#!/usr/bin/env bash
# Writes the German corpus of the built-in tables into a folder: fortunes.txt, every file of
# Debian's fortunes-de (GPL-2+) but the ASCII art, anekdoten and witze, and witze.txt, the jokes;
# both without the attribution lines and chat nicknames, and without every fortune whose letters
# are those of one in the test prose (tests/data/german-prose-cp1252.txt: anekdoten and the first
# jokes of witze), so that the tables are never counted from what the tests solve.
#
#   engine/data/german_fortunes.sh FOLDER [CORPUS-DIR]
#
# Needs the packages fortunes-de and python3.
set -euo pipefail

folder=${1:?usage: german_fortunes.sh FOLDER [CORPUS-DIR]}
corpus=${2:-/usr/share/games/fortunes/de}
prose=$(dirname "$0")/../../tests/data/german-prose-cp1252.txt

files=()
for file in "$corpus"/*; do
    name=$(basename "$file")
    case "$name" in
    *.dat | *.u8 | asciiart | anekdoten) continue ;;
    esac
    files+=("$file")
done
[ ${#files[@]} -gt 0 ] || { echo "keine Korpusdateien in $corpus" >&2; exit 1; }

# Lines that start with blanks and "--" name an author; "<nick>" opens a line of a chat log.
: >"$folder/fortunes.txt"
: >"$folder/witze.txt"
for file in "${files[@]}"; do
    target=$folder/fortunes.txt
    [ "$(basename "$file")" = witze ] && target=$folder/witze.txt
    grep -Ev '^[[:space:]]+--' "$file" | sed -E 's/^<[^>]*>[[:space:]]*//' >>"$target"
    printf '%%\n' >>"$target"
done

# Drops the fortunes of the test prose, compared by their letters.
python3 - "$prose" "$folder/fortunes.txt" "$folder/witze.txt" <<'PY'
import re, sys
def records(text):
    return re.split(r"\n%\n", text)
def letters(record):
    return re.sub(r"[^A-ZÄÖÜ]", "", record.upper().replace("ß", "SS"))
with open(sys.argv[1], encoding="cp1252") as f:
    held = {letters(r) for r in records(f.read())} - {""}
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        kept = [r for r in records(f.read()) if letters(r) not in held]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n%\n".join(kept))
PY
