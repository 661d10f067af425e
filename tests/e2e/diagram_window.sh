#!/usr/bin/env bash
# A display that works, on a private Xvfb server: with no VAPRIX_GRAPHICS
# (and with "Window" in another letter case) the screen diagrams are shown in
# the graphics window, no PNG file is written and standard error stays
# empty; in a terminal the window stands on the display until a key.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no Xvfb here.
set -u
VAPRIX=$1
SOURCE_DIR=$3
command -v Xvfb > /dev/null 2>&1 || exit 77

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb writes its display number once it takes clients
Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 > "$work/number" 2> /dev/null &
xvfb=$!
for ((try = 0; try < 100; try++)); do
    [ -s "$work/number" ] && break
    sleep 0.1
done
[ -s "$work/number" ] || fail "Xvfb did not start"
display=:$(head -n 1 "$work/number")

mkdir "$work/demo"
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$work/demo"
cd "$work/demo" || exit 1
on_display=(env -u VAPRIX_GRAPHICS -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display")

for setting in unset Window; do
    run=("${on_display[@]}")
    [ "$setting" = unset ] || run+=(VAPRIX_GRAPHICS="$setting")
    VAPRIX_PRINTER="$work/none.prn" timeout 60 "${run[@]}" "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 384 0 12 0 \
        > out.txt 2> err.txt < /dev/null
    status=$?
    [ "$status" -eq 0 ] || fail "$setting: status $status: $(cat out.txt err.txt)"
    [ "$(grep -c '^Diagram shown in the graphics window$' out.txt)" -eq 2 ] ||
        fail "$setting: the two diagrams were not shown in the window: $(cat out.txt)"
    [ -s err.txt ] && fail "$setting: words on standard error: $(cat err.txt)"
    ls diagram-*.png > /dev/null 2>&1 && fail "$setting: a PNG file was written beside the window"
done

# In a terminal a diagram waits for its key: the window stands on the display.
if command -v tmux > /dev/null 2>&1 && command -v xwininfo > /dev/null 2>&1; then
    T() { tmux -L "vaprix-window-$$" -f /dev/null "$@"; }
    T new-session -d -x 80 -y 25 -c "$work/demo" \
        "${on_display[*]} VAPRIX_PRINTER='$work/none.prn' '$VAPRIX' VAPRWORK VAPRWORK VAPRWORK 256 0 12 0; sleep 60"
    trap 'T kill-server > /dev/null 2>&1; cleanup' EXIT
    shown=
    for ((try = 0; try < 100; try++)); do
        T capture-pane -p -t 0 | grep -qF "Diagram shown in the graphics window" && shown=yes && break
        sleep 0.1
    done
    [ -n "$shown" ] || fail "the terminal does not say where the diagram is: $(T capture-pane -p -t 0)"
    xwininfo -display "$display" -name VAPRIX | grep -q "Map State: IsViewable" ||
        fail "no window VAPRIX stands on the display"
    T send-keys -t 0 Enter
fi
echo "diagram window: shown on $display"
