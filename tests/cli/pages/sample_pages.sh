# shellcheck shell=bash
# Sourced by the page tests: writes pages of every kind that letterstat-cli makes into a directory,
# from the test prose, a Caesar cipher of it (with the section of broken ciphers), a text without
# letters and a substitution cipher for the workbench.
#   write_sample_pages CLI DATA_DIR OUT_DIR
write_sample_pages() {
    local cli=$1 data=$2 work=$3
    "$cli" clean --encoding cp1252 "$data/german-prose-cp1252.txt" | head -c 3000 >"$work/plain.txt"
    tr 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 'DEFGHIJKLMNOPQRSTUVWXYZABC' <"$work/plain.txt" >"$work/caesar.txt"
    tr 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 'QWERTZUIOPASDFGHJKLYXCVBNM' <"$work/plain.txt" >"$work/cipher.txt"
    printf '123 ... !!!\n' >"$work/no-letters.txt"
    "$cli" report --encoding cp1252 -o "$work/report-prose.html" "$data/german-prose-cp1252.txt"
    "$cli" report -o "$work/report-caesar.html" "$work/caesar.txt"
    "$cli" report -o "$work/report-no-letters.html" "$work/no-letters.txt"
    "$cli" workbench --seconds 1 -o "$work/workbench.html" "$work/cipher.txt"
    grep -q 'Gebrochene Verschlüsselung' "$work/report-caesar.html" ||
        { echo "FEHLER: der Caesar-Bericht zeigt keine gebrochene Verschlüsselung"; return 1; }
}
