#!/usr/bin/env bash
# A way out of every name question, in the real program: Esc at a new
# file's name returns to the menu with nothing made, an empty name is asked
# again, Esc at the name to save under leaves the file byte for byte and the
# menu says so on line 19; the climate generator asks before it replaces a
# file that is there, and "no" asks for another name.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

title() { wait_for "version 3.0" || fail "no title screen $1"; }

# a folder with no project file: the grid holds only the new-file entry
mkdir "$WORK/fresh"
start_pane 25 "cd fresh && TERM=xterm '$VAPRIX'"
title "in the fresh folder"
for key in F1 F2 F3; do
    keys "$key"
    wait_for "files: arrows, Enter" || fail "$key: no file grid"
    screen_line 1 | grep -q "^\*NEW *$" || fail "$key: more than the new-file entry in the grid"
    keys Enter
    wait_for "Name of the " || fail "$key: no name question"
    keys Enter
    wait_for "A file name is needed" || fail "$key: an empty name was not asked again"
    expect_at 19 40 "A file name is needed"
    keys "half" Escape
    title "after Esc at $key's new name"
done
[ -z "$(ls -A "$WORK/fresh")" ] || fail "a file was made: $(ls "$WORK/fresh")"
keys F10
keys F10

# the demo: a change in F1, then Esc at the name to save under
wall_before=$(md5sum < "$WORK/VAPRWORK.WAL")
start_pane 25 "TERM=xterm '$VAPRIX'"
title "in the demo"
keys F1
wait_for "Construction files" || fail "no construction grid"
keys Enter
wait_for "k =" || fail "no construction table"
keys Down Down Right Enter
wait_for "Thickness d" || fail "no thickness question"
keys "0.2" Enter
keys Escape
wait_for "Name of the construction file" || fail "no save-name question"
keys Escape
title "after Esc at the save name"
expect_at 19 1 "Not saved: VAPRWORK.WAL is as it was on disk, the changes stay in memory"
expect_at 12 50 "VAPRWORK.WAL"
[ "$(md5sum < "$WORK/VAPRWORK.WAL")" = "$wall_before" ] || fail "VAPRWORK.WAL was changed"
ls "$WORK"/*.tmp "$WORK"/.*.tmp >/dev/null 2>&1 && fail "a temporary file was left"

# the assessment screen saves as F1 does: Esc at the name runs no assessment
keys F9
wait_for "Element kind EK" || fail "no assessment screen"
keys Down Down Down Down Down Right Right Right Right Right Right Enter
wait_for "Wood (0 no" || fail "no wood question"
keys "1" Delete Enter
keys Escape
wait_for "Name of the construction file" || fail "no save-name question in F9"
keys Escape
title "after Esc at F9's save name"
expect_at 19 1 "Not saved: VAPRWORK.WAL is as it was on disk, the changes stay in memory"
[ "$(md5sum < "$WORK/VAPRWORK.WAL")" = "$wall_before" ] || fail "VAPRWORK.WAL was changed by F9"

# the climate generator onto a year generated and then edited by hand
printf 'C1 edited by hand\r\nNC   1\r\nNS   1\r\nBC         January   31.0000   -1.0   80.0    450   20.0   50.0   1169\r\n' \
    > "$WORK/BEN90C3.BOC"
year_before=$(md5sum < "$WORK/BEN90C3.BOC")
keys F5
wait_for "CL 12" || fail "no generated table"
keys Escape
wait_for "Name of the boundary file" || fail "no name question in F5"
keys Enter
wait_for "BEN90C3.BOC is there already. Replace it?" || fail "F5 did not ask before replacing"
screen_line 20 | grep -q "^Yes *$" || fail "the yes-word is not offered"
keys "n" Enter
wait_for "Name of the boundary file" || fail "no name asked again after no"
[ "$(md5sum < "$WORK/BEN90C3.BOC")" = "$year_before" ] || fail "BEN90C3.BOC was replaced"
keys "MINE" Delete Delete Delete Enter
title "after saving under another name"
expect_at 13 50 "MINE.BOC"
[ "$(md5sum < "$WORK/BEN90C3.BOC")" = "$year_before" ] || fail "BEN90C3.BOC was replaced"
[ "$(grep -c '^BC ' "$WORK/MINE.BOC")" = 12 ] || fail "MINE.BOC does not hold the twelve months"

# Esc at F5's name gives the save up; the title screen keeps the file it named
keys F5
wait_for "CL 12" || fail "no generated table the second time"
keys Escape
wait_for "Name of the boundary file" || fail "no name question the second time"
keys Escape
title "after Esc at F5's name"
expect_at 19 1 "Not saved: BEN90C3.BOC is as it was on disk"
expect_at 13 50 "MINE.BOC"
[ "$(md5sum < "$WORK/BEN90C3.BOC")" = "$year_before" ] || fail "BEN90C3.BOC was replaced"
keys F10
keys F10
echo ok
