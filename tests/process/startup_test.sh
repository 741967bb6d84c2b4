#!/usr/bin/env bash
# Runs the real game as a player would and checks how it starts and ends:
# the fatal start-up failures, no display, the quit requests, running
# without sound, finding its resources from another folder or not at all,
# and the X server going away under it.
#   startup_test.sh <game> <no_video_info.so> <send_close_request> <case>
set -u
game=$1 preload=$2 closer=$3 case=$4
work=$(mktemp -d)
pid=
# A failed check must not leave the game running.
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# Keep the player's own settings out of it.
export XDG_CONFIG_HOME=$work/config HOME=$work
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

fail() { echo "FAIL: $*"; exit 1; }

# Starts the game in the background and waits for its window.
start_game() {
    "$game" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    sleep 1
}

# Waits for the game to end and checks its exit code.
expect_exit() {
    local want=$1 code
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "still running"; }
    wait "$pid"; code=$?
    pid=
    [ "$code" -eq "$want" ] || fail "exit code $code, wanted $want; stderr: $(cat "$work/stderr")"
}

expect_stderr() {
    grep -qxF -- "$1" "$work/stderr" || fail "stderr lacks '$1': $(cat "$work/stderr")"
}

case $case in
video-init)
    SDL_VIDEODRIVER=no-such-driver "$game" 2>"$work/stderr"; code=$?
    [ $code -eq 1 ] || fail "exit code $code"
    grep -q '^Video initialization failed: ' "$work/stderr" || fail "stderr: $(cat "$work/stderr")"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "more than one line: $(cat "$work/stderr")"
    ;;
video-query)
    SDL_VIDEODRIVER=dummy LD_PRELOAD=$preload "$game" 2>"$work/stderr"; code=$?
    [ $code -eq 1 ] || fail "exit code $code"
    expect_stderr "Video query failed: no video information here"
    ;;
video-mode)
    SDL_VIDEODRIVER=dummy "$game" 2>"$work/stderr"; code=$?
    [ $code -eq 1 ] || fail "exit code $code"
    grep -q '^Video mode set failed: .' "$work/stderr" || fail "stderr: $(cat "$work/stderr")"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "more than one line: $(cat "$work/stderr")"
    ;;
no-display | dead-display)
    # A display number nobody serves.
    dead=:$((200 + RANDOM % 300))
    while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do dead=:$((${dead#:} + 1)); done
    if [ "$case" = no-display ]; then
        (unset DISPLAY WAYLAND_DISPLAY; timeout 5 "$game" 2>"$work/stderr"); code=$?
    else
        (unset WAYLAND_DISPLAY; DISPLAY=$dead timeout 5 "$game" 2>"$work/stderr"); code=$?
    fi
    [ $code -eq 1 ] || fail "exit code $code; stderr: $(cat "$work/stderr")"
    [ "$(grep -c '^Video initialization failed: .' "$work/stderr")" -eq 1 ] || fail "stderr: $(cat "$work/stderr")"
    ;;
command-q)
    start_game
    xdotool key super+q
    expect_exit 0
    [ -s "$work/stderr" ] && fail "unexpected stderr: $(cat "$work/stderr")"
    ;;
close-request)
    start_game
    "$closer" "$window" || fail "could not send the close request"
    expect_exit 0
    ;;
no-audio)
    SDL_AUDIODRIVER=no-such-driver start_game
    xdotool key super+q
    expect_exit 0
    [ "$(cat "$work/stderr")" = "Failed to open SDL_mixer." ] || fail "stderr: $(cat "$work/stderr")"
    ;;
other-folder)
    cd "$work"
    start_game
    cwd=$(readlink "/proc/$pid/cwd")
    [ -d "$cwd/Quorvath.app/Contents/Resources" ] || fail "runs in $cwd, which holds no resource tree"
    [ "$cwd" = "$(dirname "$(readlink -f "$game")")" ] || fail "runs in $cwd"
    xdotool key super+q
    expect_exit 0
    ;;
empty-tree)
    # An empty folder of the tree's name is not the tree.
    mkdir -p "$work/Quorvath.app/Contents/Resources"
    cd "$work"
    start_game
    cwd=$(readlink "/proc/$pid/cwd")
    [ "$cwd" = "$(dirname "$(readlink -f "$game")")" ] || fail "runs in $cwd"
    xdotool key super+q
    expect_exit 0
    [ -s "$work/stderr" ] && fail "unexpected stderr: $(cat "$work/stderr")"
    ;;
no-tree)
    # A copy of the game with no tree anywhere still runs, and says where
    # it looked.
    mkdir -p "$work/bin" "$work/Quorvath.app/Contents/Resources"
    cp "$game" "$work/bin/"
    game=$work/bin/$(basename "$game")
    cd "$work"
    start_game
    xdotool key super+q
    expect_exit 0
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "stderr: $(cat "$work/stderr")"
    grep -q "^No resource tree (Quorvath.app/Contents/Resources/.*) in the working directory, $work/bin, " \
        "$work/stderr" || fail "stderr: $(cat "$work/stderr")"
    ;;
lost-server)
    # The X server dies under a running game, twenty times, five at once so
    # the machine is busy, with the title's music playing: Xlib ends the
    # game (exit code 1 with its line), never a crash signal.
    run_once() {
        local dir=$work/run-$1 xvfb code
        mkdir -p "$dir"
        Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
        xvfb=$!
        for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
        export DISPLAY=:$(head -n 1 "$dir/display")
        # Settings of its own: one copy at a time may use a settings folder.
        XDG_CONFIG_HOME=$dir/config "$game" 2>"$dir/stderr" &
        local game_pid=$!
        timeout 20 xdotool search --sync --pid $game_pid >/dev/null 2>&1
        sleep 0.5
        # Through the intro to the title and its music.
        for _ in 1 2 3 4; do xdotool click 1 2>/dev/null; sleep 0.2; done
        sleep "0.$((RANDOM % 10))"
        kill -9 $xvfb
        wait $xvfb 2>/dev/null
        for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
        kill -0 $game_pid 2>/dev/null && { kill -9 $game_pid; echo "run $1: still running"; return 1; }
        wait $game_pid; code=$?
        [ $code -eq 1 ] || { echo "run $1: exit code $code; stderr: $(cat "$dir/stderr")"; return 1; }
        [ -s "$dir/stderr" ] || { echo "run $1: ended without a word"; return 1; }
    }
    for batch in 0 1 2 3; do
        for n in 0 1 2 3 4; do run_once $((batch * 5 + n)) >"$work/result-$batch-$n" 2>&1 & done
        wait
    done
    failures=$(cat "$work"/result-*)
    [ -z "$failures" ] || fail "$failures"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
