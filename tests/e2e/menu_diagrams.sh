#!/usr/bin/env bash
# F8 with the moisture map and the bar chart on the screen, shown as PNG
# files: each diagram replaces the text screen, which names its file, until a
# key is pressed; then the title screen comes back.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

printf 'AD 3\r\nPR 6\r\nFF 0\r\nSI 384\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$WORK/VAPRWORK.PRM"
start_pane 25 "VAPRIX_GRAPHICS=png TERM=xterm '$VAPRIX'; echo EXIT=\$?"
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
echo "menu diagrams: ok"
