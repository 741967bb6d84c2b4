#!/usr/bin/env bash
# Two copies of the real game at once: the second says that the first is
# running and ends at once with code 0, without touching the settings; the
# first plays on and still saves them.
#   one_copy_test.sh <game>
set -u
game=$1
work=$(mktemp -d)
. "$(dirname "$0")/../support/game_on_x.sh"

fail() {
    echo "FAIL: $*"
    [ -s "$work/stderr" ] && echo "stderr of the first copy: $(cat "$work/stderr")"
    exit 1
}

start_x_server
mkdir -p "$XDG_CONFIG_HOME"
store=$XDG_CONFIG_HOME/org.quorvath.Quorvath.plist
# An older keyword file: the first copy's save replaces it, and nothing
# else may change it.
printf 'DIFFICULTY 2\n' >"$store"

start_game "$game"
timeout 20 "$game" >"$work/second.out" 2>"$work/second.err"
code=$?
[ "$code" -eq 0 ] || fail "the second copy ended with code $code"
[ "$(cat "$work/second.out")" = "Quorvath is already running." ] ||
    fail "the second copy said: $(cat "$work/second.out")"
[ -s "$work/second.err" ] && fail "the second copy wrote to stderr: $(cat "$work/second.err")"
[ "$(cat "$store")" = "DIFFICULTY 2" ] || fail "the second copy changed the settings"
kill -0 "$pid" 2>/dev/null || fail "the first copy is gone"

# The first copy saves when a game ends: a new game, then a quit from it.
click_to_title
xdotool mousemove 632 237 click 1
sleep 2
quit_game
grep -q '<key>High Scores</key>' "$store" || fail "the first copy did not save: $(head -c 200 "$store")"
grep -A1 '<key>Difficulty</key>' "$store" | grep -q '<integer>2</integer>' ||
    fail "the saved difficulty is not the one read"
[ -s "$work/stderr" ] && fail "unexpected stderr"
echo "ok: second-copy"
