# Shared by the terminal checks: one private tmux server per script, a pane
# running a command in a copy of the demo project, and waits on its screen.
# Sourced, not run (the e2e runner takes *.sh files only).

command -v tmux >/dev/null 2>&1 || exit 77

TMUX_SOCKET="vaprix-e2e-$$"
WORK=$(mktemp -d)
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$WORK"
trap 'tmux -L "$TMUX_SOCKET" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

T() { tmux -L "$TMUX_SOCKET" -f /dev/null "$@"; }

# start_pane LINES COMMAND: a fresh 80-column pane running COMMAND in $WORK
start_pane() {
    T kill-server >/dev/null 2>&1
    # a server that is still going away can refuse the next one for a moment
    for ((try = 0; try < 20; try++)); do
        T new-session -d -x 80 -y "$1" -c "$WORK" "$2; sleep 120" 2>/dev/null && return 0
        sleep 0.2
    done
    echo "cannot start tmux"
    exit 77
}

screen_text() { T capture-pane -p -t 0; }
screen_line() { screen_text | sed -n "${1}p"; }

fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    screen_text
    exit 1
}

# wait_for TEXT [SECONDS]
wait_for() {
    local tries=$(( ${2:-10} * 10 ))
    for ((i = 0; i < tries; i++)); do
        screen_text 2>/dev/null | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# expect_at LINE COLUMN TEXT: TEXT stands at that place of the screen
expect_at() {
    local got
    got=$(screen_line "$1" | cut -c"$2"-$(( $2 + ${#3} - 1 )))
    [ "$got" = "$3" ] || fail "line $1 column $2: expected '$3', got '$got'"
}

keys() { T send-keys -t 0 "$@"; sleep 0.3; }

# A report longer than the screen waits on its last line for each next page.
NEXT_PAGE="Press any key for the next page."
at_page_wait() { screen_line "$(T display -p -t 0 '#{pane_height}')" | grep -qF "$NEXT_PAGE"; }

# wait_paging TEXT [SECONDS]: Enter at every full screen until TEXT shows
wait_paging() {
    local tries=$(( ${2:-10} * 10 ))
    for ((i = 0; i < tries; i++)); do
        screen_text 2>/dev/null | grep -qF -- "$1" && return 0
        at_page_wait && T send-keys -t 0 Enter
        sleep 0.1
    done
    return 1
}

# the pages of the report on the screen up to its end, where it waits for its key
page_to_end() { while at_page_wait; do keys Enter; done; }
