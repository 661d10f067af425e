#!/usr/bin/env bash
# F8 with the moisture map and the bar chart on the screen, shown as PNG
# files (no setting, a display that names no server): each diagram replaces
# the text screen, which names its file, until a key is pressed; then the
# title screen comes back. A folder that takes no diagram is said whole, over
# two lines, until a key; an unknown VAPRIX_GRAPHICS is named on the title
# screen.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

printf 'AD 3\r\nPR 6\r\nFF 0\r\nSI 384\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$WORK/VAPRWORK.PRM"
start_pane 25 "TERM=xterm '$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"

keys F8
wait_for "diagram-0001.png" || fail "the moisture map was not written"
expect_at 1 1 "Diagram written to ./diagram-0001.png"
[ "$(screen_text | sed -n '2,25p' | tr -d ' \n')" = "" ] || fail "text beside the diagram"
[ -s "$WORK/diagram-0001.png" ] || fail "no file diagram-0001.png"
[ -e "$WORK/diagram-0002.png" ] && fail "the bar chart came before a key was pressed"

keys Enter
wait_for "diagram-0002.png" || fail "the bar chart was not written"
expect_at 1 1 "Diagram written to ./diagram-0002.png"
keys Enter
wait_for "version 3.0" || fail "no title screen after the diagrams"
screen_text | grep -q "Diagram written" && fail "the diagram's line stays on the title screen"

keys F10
keys F10
wait_for "EXIT=0" || fail "no clean exit"

folder=no/such/folder/with/a/name/long/enough/to/need/line/of/its/own
start_pane 25 "VAPRIX_GRAPHICS=sdl VAPRIX_DIAGRAMS=$folder TERM=xterm '$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"
wait_for 'VAPRIX_GRAPHICS "sdl" is neither window nor png: taken as unset' || fail "the unknown setting is not named"
keys F8
wait_for "Diagram not written" || fail "no word of the diagram not written"
expect_at 1 1 "Diagram not written (path not found):"
expect_at 2 1 "$folder/diagram-0001.png"
sleep 0.5
screen_text | grep -qF "Diagram not written" || fail "the message did not wait for a key"
keys Enter
wait_for "$folder/diagram-0002.png" || fail "the bar chart was not tried after the key"
keys Enter
wait_for "version 3.0" || fail "no title screen after the diagrams"
keys F10
keys F10
wait_for "EXIT=0" || fail "no clean exit after the diagrams not written"
echo "menu diagrams: ok"
