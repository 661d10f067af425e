#!/bin/bash
# The manual pages: each one is clean roff (groff warns of nothing), shows its
# synopsis, names every option and environment variable its program's --help
# names, and is installed under share/man/man1, where man finds it beside the
# programs' bin on the PATH.
# Arguments: vaprix, vaprinst, source directory, vaprprn.
set -u
src=$3
command -v groff >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
declare -A program=([vaprix]=$1 [vaprinst]=$2 [vaprprn]=$4)

for name in vaprix vaprinst vaprprn; do
    page=$src/man/$name.1
    [ -f "$page" ] || fail "no $page"
    groff -man -Tutf8 -ww -z "$page" 2> "$work/warnings" || fail "$name.1: groff failed"
    [ -s "$work/warnings" ] && fail "$name.1: $(head -3 "$work/warnings")"
    MANWIDTH=80 groff -man -Tutf8 -P-cbou "$page" 2> /dev/null > "$work/$name.txt"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
        # vaprprn has no variables of its own, nor files beyond its operands
        case $name:$section in vaprprn:ENVIRONMENT | vaprprn:FILES) continue ;; esac
        grep -q "^$section\$" "$work/$name.txt" || fail "$name.1 has no $section section"
    done
    sed -n '/^SYNOPSIS$/,/^[A-Z]/p' "$work/$name.txt" | grep -q "^ *$name" || fail "$name.1: the synopsis does not show $name"
    # what --help names, the page names
    "${program[$name]}" --help > "$work/$name.help" || fail "$name --help"
    for word in $(grep -oE -- '--[a-z][a-z0-9-]*|VAPRIX_[A-Z_]+' "$work/$name.help" | sort -u); do
        grep -qF -- "$word" "$work/$name.txt" || fail "$name.1 does not name $word of --help"
    done
done

# installed where man looks beside the programs' bin
build=$(cd "$(dirname "$1")/.." && pwd)
cmake --install "$build" --prefix "$work/prefix" > /dev/null || fail "cmake --install"
for name in vaprix vaprinst vaprprn; do
    cmp -s "$src/man/$name.1" "$work/prefix/share/man/man1/$name.1" || fail "$name.1 is not in share/man/man1"
done
if command -v man >/dev/null 2>&1; then
    shown=$(PATH="$work/prefix/bin:$PATH" MANPATH= MANWIDTH=80 man vaprprn 2> /dev/null | col -b)
    grep -q 'vaprprn --printer N' <<< "$shown" || fail "man vaprprn does not find the installed page"
fi
echo "manual pages: clean, with their synopses and the options of --help, installed under share/man/man1"
