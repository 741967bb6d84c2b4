#!/usr/bin/env bash
# Plays the real game on an X server of its own: clicks through the intro,
# points at title labels and checks the screenshots.
#   title_rollover_test.sh <game> <check_title_shot>
set -u
game=$1 checker=$2
work=$(mktemp -d)
. "$(dirname "$0")/../support/game_on_x.sh"
fail() { echo "FAIL: $*"; exit 1; }

start_x_server
start_game "$game"
click_to_title

# Title label i lies at y 220 + 45 i; its button's middle is at 237 + 44 i.
for label in 1 7; do
    xdotool mousemove 632 $((237 + 44 * label))
    sleep 0.6
    import -window root -depth 8 "$work/title-$label.ppm" || fail "no screenshot"
    "$checker" "$work/title-$label.ppm" "$label" || fail "pointer over label $label"
done

quit_game
echo "ok"
