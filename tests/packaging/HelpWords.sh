# Reads the words a program's --help names, so that checks keep up as commands and options grow.
# Source it; PROGRAM --help must print the options with their leading dashes and, for a program
# with commands, a block "Befehle:" whose lines start with two blanks and the command name.

# Every option: a word that starts with one or two dashes and a letter, or "--" alone.
help_options() {
    "$1" --help | grep -oE '(^|[][ ,|(])--?[a-zA-Z][a-zA-Z0-9-]*|(^|[ ])--( |$)' |
        sed -E 's/^[][ ,|(]//; s/ $//' | sort -u
}

# Every command of the block "Befehle:".
help_commands() {
    "$1" --help | sed -n '/^Befehle:/,/^$/p' | grep -oE '^  [a-z][a-z0-9-]*' | sed 's/^  //' |
        sort -u
}
