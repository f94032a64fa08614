#!/usr/bin/env bash
# Derives the built-in German quadgram table from Debian's fortunes-de (GPL-2+), as
# german_fortunes.sh gives it without the test prose; the rest of witze is counted four times, as
# it is closest in kind to the prose of the tests. Cleaned and counted by letterstat-cli, then
# smoothed and put on a grid of one byte a quadgram by german_quadgram_levels.py, written as
# engine/data/GermanQuadgramLevels.cpp.
#
#   engine/data/make_german_quadgrams.sh build/cli/letterstat-cli
#
# Needs the packages fortunes-de and python3 (apt-get install fortunes-de python3).
# (Debian's German manual pages and documentation were tried as well: their technical German
# made the substitution solver worse on the prose of the tests, so they are left out.)
set -euo pipefail

cli=${1:?usage: make_german_quadgrams.sh PATH/TO/letterstat-cli [CORPUS-DIR] [OUTPUT]}
corpus=${2:-/usr/share/games/fortunes/de}
here=$(dirname "$0")
out=${3:-$here/GermanQuadgramLevels.cpp}
version=$(dpkg-query -W -f='${Version}' fortunes-de 2>/dev/null || echo unbekannt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$here/german_fortunes.sh" "$scratch" "$corpus"

for part in fortunes witze; do
    "$cli" ngrams -n 4 --top 0 --csv "$scratch/$part.txt" >"$scratch/$part.csv"
done
cat >"$scratch/comment.txt" <<EOF
Corpus: Debian's fortunes-de $version (GPL-2+), all files but asciiart and anekdoten, without
attribution lines, chat nicknames and the fortunes of the test prose, witze counted four times;
cleaned as clean does, smoothed by german_quadgram_levels.py.
EOF
python3 "$here/german_quadgram_levels.py" "$out" "$scratch/comment.txt" \
    "1:$scratch/fortunes.csv" "4:$scratch/witze.csv"
