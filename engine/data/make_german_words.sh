#!/usr/bin/env bash
# Derives the built-in German word table from the corpus of the quadgrams (Debian's fortunes-de,
# GPL-2+, as german_fortunes.sh gives it without the test prose; witze counted four times) and
# Debian's word list wngerman (GPL-2+, /usr/share/dict/ngerman), so that words the corpus lacks
# are known too; written by german_word_levels.py as engine/data/GermanWordLevels.cpp.
#
#   engine/data/make_german_words.sh [CORPUS-DIR] [WORD-LIST] [OUTPUT]
#
# Needs the packages fortunes-de, wngerman and python3.
set -euo pipefail

corpus=${1:-/usr/share/games/fortunes/de}
list=${2:-/usr/share/dict/ngerman}
here=$(dirname "$0")
out=${3:-$here/GermanWordLevels.cpp}
fortunes=$(dpkg-query -W -f='${Version}' fortunes-de 2>/dev/null || echo unbekannt)
words=$(dpkg-query -W -f='${Version}' wngerman 2>/dev/null || echo unbekannt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$here/german_fortunes.sh" "$scratch" "$corpus"
cat >"$scratch/comment.txt" <<EOF
Words of Debian's fortunes-de $fortunes (GPL-2+) as the quadgrams count them (without the test
prose, witze four times) and of Debian's wngerman $words (GPL-2+), cleaned as clean does.
EOF
python3 "$here/german_word_levels.py" "$out" "$scratch/comment.txt" "$list" \
    "1:$scratch/fortunes.txt" "4:$scratch/witze.txt"
echo "geschrieben: $out"
