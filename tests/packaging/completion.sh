#!/usr/bin/env bash
# Asks the bash completion of letterstat-cli for its words at a table of command lines, and checks
# that it offers every command and option that the help names. The completion asks the program
# on the path for its words, as it does when installed.
# Usage: completion.sh COMPLETION_FILE LETTERSTAT_CLI
set -uo pipefail
completion=$1
cli=$(realpath "$2")
source "$(dirname "$0")/HelpWords.sh"
PATH="$(dirname "$cli"):$PATH"
source /usr/share/bash-completion/bash_completion
source "$completion"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/brief.txt" "$folder/alt.txt"
mkdir "$folder/texte"
cd "$folder" || exit 1

# Prints what the completion offers for LINE (the cursor at its end), one word a line, sorted.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Split as bash does, with "=" a word of its own.
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _letterstat_cli letterstat-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

failed=0
expect() {
    local line=$1 expected actual
    expected=$(printf '%s\n' $2 | sed '/^$/d' | sort)
    actual=$(offered "$line")
    if [ "$actual" != "$expected" ]; then
        printf '"%s": offered [%s], expected [%s]\n' "$line" "$(echo $actual)" "$(echo $expected)" >&2
        failed=1
    fi
}

commands="bigrams blocks chart clean freq identify kasiski ngrams report reference solve stats workbench"
commands+=" encrypt decrypt worksheet"
# The ciphers as the program's table names them.
ciphers=$("$cli" --complete kinds encrypt)
[ -n "$ciphers" ] || { echo "the program names no ciphers" >&2; exit 1; }
expect "letterstat-cli " "$commands"
expect "letterstat-cli b" "bigrams blocks"
expect "letterstat-cli --e" "--encoding"
expect "letterstat-cli --json --encoding cp1252 " "$commands"
expect "letterstat-cli freq --encoding " "utf-8 cp1252"
expect "letterstat-cli freq --encoding u" "utf-8"
expect "letterstat-cli freq --encoding=c" "cp1252"
expect "letterstat-cli freq --decimal-separator " ""
expect "letterstat-cli freq " "alt.txt brief.txt texte"
expect "letterstat-cli --json freq b" "brief.txt"
expect "letterstat-cli freq -- " "alt.txt brief.txt texte"
expect "letterstat-cli -- " "$commands"
expect "letterstat-cli r" "report reference"
expect "letterstat-cli ngrams -n " "1 2 3 4 5 6 7 8"
expect "letterstat-cli ngrams -n 3 b" "brief.txt"
expect "letterstat-cli stats --reference " "de texte"
expect "letterstat-cli ngrams --top " ""
expect "letterstat-cli kasiski --max-period " ""
expect "letterstat-cli kasiski --max-period 12 b" "brief.txt"
expect "letterstat-cli chart -o " "alt.txt brief.txt texte"
expect "letterstat-cli solve " "$("$cli" --complete kinds solve)"
expect "letterstat-cli solve --seed 3 v" "vigenere"
expect "letterstat-cli solve transposition --columns " ""
expect "letterstat-cli solve vigenere " "alt.txt brief.txt texte"
expect "letterstat-cli workbench -o " "alt.txt brief.txt texte"
expect "letterstat-cli solve --reference " "de texte"
expect "letterstat-cli encrypt " "$ciphers"
expect "letterstat-cli decrypt " "$ciphers"
expect "letterstat-cli worksheet " "$ciphers"
expect "letterstat-cli e" "encrypt"
expect "letterstat-cli w" "workbench worksheet"
expect "letterstat-cli encrypt v" "vigenere"
expect "letterstat-cli encrypt --keyword W a" "adfgx affine atbash autokey"
expect "letterstat-cli --seed 3 decrypt --key 3 c" "caesar"
expect "letterstat-cli encrypt --key " ""
expect "letterstat-cli encrypt caesar --key 3 " "alt.txt brief.txt texte"
expect "letterstat-cli encrypt vigenere --keep" "--keep-spaces"
expect "letterstat-cli encrypt vigenere -o " "alt.txt brief.txt texte"
expect "letterstat-cli worksheet --hint " "none frequencies period crib"
expect "letterstat-cli worksheet playfair --hint=p" "period"
expect "letterstat-cli worksheet --pupils " ""
expect "letterstat-cli worksheet --title T --letters 40 c" "caesar"

# Whatever the help names must be offered: the commands first, the options after a dash.
for word in $(help_commands "$cli"); do
    offered "letterstat-cli " | grep -qxF -- "$word" || {
        echo "the completion does not offer the command $word" >&2
        failed=1
    }
done
for word in $(help_options "$cli"); do
    offered "letterstat-cli clean -" | grep -qxF -- "$word" || {
        echo "the completion does not offer the option $word" >&2
        failed=1
    }
done
exit $failed
