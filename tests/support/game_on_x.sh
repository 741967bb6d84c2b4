# Shared by the tests that play the real game on an X server of their own.
# Source it after setting $work (a scratch folder) and defining fail. On
# exit the game and the server are stopped and the scratch folder goes.

xvfb=""
wm=""
pid=""
window=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# By default a screen the size of the frame, so full screen puts frame
# pixels on screen pixels; the argument asks for another size (WxH). The
# game keeps its settings in the scratch folder.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$work/display")
    export XDG_CONFIG_HOME=$work/config HOME=$work
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Openbox, as a desktop has it; ready once it holds the screen's manager
# selection.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts the game with its standard error in $work/stderr and waits for
# its window ($window).
start_game() {
    "$1" 2>"$work/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    sleep 1
}

# Where the game's window lies on the screen: win_x win_y win_w win_h.
window_geometry() {
    local info
    info=$(xwininfo -id "$window") || fail "the window is gone"
    win_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    win_w=$(awk '/Width:/ { print $2 }' <<<"$info")
    win_h=$(awk '/Height:/ { print $2 }' <<<"$info")
}

# Waits for the game to end by itself; it must exit with code 0.
expect_exit_0() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running"
    wait "$pid"
    local code=$?
    pid=""
    [ "$code" -eq 0 ] || fail "exit code $code; stderr: $(cat "$work/stderr")"
}

# Warning, three splashes: four clicks reach the title; its entrance, red
# and white flashes included, is over a second later.
click_to_title() {
    xdotool mousemove 400 300
    for _ in 1 2 3 4; do
        xdotool click 1
        sleep 0.2
    done
    sleep 1.2
}

# Left Super + Q: the program must end, with exit code 0.
quit_game() {
    xdotool key super+q
    expect_exit_0
}
