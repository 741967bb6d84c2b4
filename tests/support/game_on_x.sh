# Shared by the tests that play the real game on an X server of their own.
# Source it after setting $work (a scratch folder) and defining fail. On
# exit the game and the server are stopped and the scratch folder goes.

xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A screen the size of the frame, so full screen puts frame pixels on
# screen pixels; the game keeps its settings in the scratch folder.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

# Starts the game with its standard error in $work/stderr and waits for
# its window.
start_game() {
    "$1" 2>"$work/stderr" &
    pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    sleep 1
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
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running after left Super + Q"
    wait "$pid"
    local code=$?
    pid=""
    [ "$code" -eq 0 ] || fail "exit code $code; stderr: $(cat "$work/stderr")"
}
