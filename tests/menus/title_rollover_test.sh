#!/usr/bin/env bash
# Plays the real game on an X server of its own: clicks through the intro,
# points at title labels and checks the screenshots.
#   title_rollover_test.sh <game> <check_title_shot>
set -u
game=$1 checker=$2
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A screen the size of the frame, so full screen puts frame pixels on
# screen pixels.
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

"$game" 2>"$work/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 1

# Warning, three splashes: four clicks reach the title with its menu shown.
xdotool mousemove 400 300
for _ in 1 2 3 4; do
    xdotool click 1
    sleep 0.2
done
sleep 1.2 # the red and white flashes of the entrance are gone by 0.5 s

# Title label i lies at y 220 + 45 i; its button's middle is at 237 + 44 i.
for label in 1 7; do
    xdotool mousemove 632 $((237 + 44 * label))
    sleep 0.6
    import -window root -depth 8 "$work/title-$label.ppm" || fail "no screenshot"
    "$checker" "$work/title-$label.ppm" "$label" || fail "pointer over label $label"
done

xdotool key super+q
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after left Super + Q"
wait "$pid"
code=$?
pid=""
[ "$code" -eq 0 ] || fail "exit code $code; stderr: $(cat "$work/stderr")"
echo "ok"
