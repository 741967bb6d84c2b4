#!/usr/bin/env bash
# Runs the real game as a player would and checks how it starts and ends:
# the fatal start-up failures, the quit requests, running without sound and
# finding its resources from another folder.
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
*)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
