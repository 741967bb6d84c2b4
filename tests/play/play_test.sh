#!/usr/bin/env bash
# Plays the real game on an X server of its own: clicks through the intro,
# starts a new game, walks, aims and fires, throws a grenade, pauses, and
# quits from the game with left Super + Q. Screenshots along the way must
# show the arena and the display; the quit must end the game through its
# hand-off (which saves the settings) and the program with exit code 0.
#   play_test.sh <game>
set -u
game=$1
work=$(mktemp -d)
. "$(dirname "$0")/../support/game_on_x.sh"

# QUORVATH_PLAY_SHOTS names a folder that keeps the screenshots.
keep_shots() { [ -n "${QUORVATH_PLAY_SHOTS:-}" ] && cp "$work"/*.png "$QUORVATH_PLAY_SHOTS"/ 2>/dev/null; }
fail() {
    echo "FAIL: $*"
    [ -s "$work/stderr" ] && echo "stderr: $(cat "$work/stderr")"
    keep_shots
    exit 1
}

shot() { import -window root -depth 8 "$work/$1.png" || fail "no screenshot $1"; }

# Fraction of the pixels in a box (x y width height) that are the
# display's green: the display adds green to whatever lies under it.
green() {
    convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -fx 'g - max(r, b) > 0.25' \
        -format '%[fx:mean]' info:
}
# Mean and spread of the grey levels in a box, as "mean spread".
levels() {
    convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray \
        -format '%[fx:mean] %[fx:standard_deviation]' info:
}
# Pixels that differ between two screenshots.
changed() { compare -metric AE -fuzz 10% "$work/$1.png" "$work/$2.png" null: 2>&1; }
above() { awk -v v="$1" -v min="$2" 'BEGIN { exit !(v > min) }'; }

# The display must be there: score, grenade meter and carnage bar.
check_display() {
    local f
    f=$(green "$1" 245 8 40 36) && above "$f" 0.05 || fail "$1: no score digits ($f)"
    f=$(green "$1" 343 10 64 64) && above "$f" 0.05 || fail "$1: no grenade meter ($f)"
    f=$(green "$1" 490 10 300 64) && above "$f" 0.05 || fail "$1: no carnage bar ($f)"
}
# And the arena under it: lit, with something on it.
check_arena() {
    local mean spread
    read -r mean spread < <(levels "$1" 0 100 800 500)
    above "$mean" 0.15 || fail "$1: the arena is dark (mean $mean)"
    above "$spread" 0.05 || fail "$1: the arena is flat (spread $spread)"
}

start_x_server
mkdir -p "$XDG_CONFIG_HOME"
start_game "$game"
click_to_title
shot title
# NEW GAME is the first label.
xdotool mousemove 632 237 click 1
sleep 2.5 # she teleports in; the first wave comes through the doors

shot start
check_display start
check_arena start

# Walk a little right and up, then fire with the button held while the
# aim sweeps round her, through the zombies closing in from every side.
# In full screen the game hides and grabs the pointer, so the media library
# follows the mouse's own motion from where the click left it: the aim
# moves by relative steps, as a real mouse moves it.
xdotool keydown d
sleep 0.3
xdotool keyup d keydown w
sleep 0.2
xdotool keyup w
xdotool mousemove_relative -- -62 43 mousedown 1
sweep() {
    # A circle of radius 150 in twelve steps of 30 degrees.
    for step in "-20 75" "-55 55" "-75 20" "-75 -20" "-55 -55" "-20 -75" \
                "20 -75" "55 -55" "75 -20" "75 20" "55 55" "20 75"; do
        read -r dx dy <<<"$step"
        xdotool mousemove_relative -- "$dx" "$dy"
        sleep 0.08
    done
}
sweep
shot firing-1
sweep
shot firing-2
xdotool mouseup 1
check_display firing-1
check_arena firing-1
check_arena firing-2
n=$(changed firing-1 firing-2)
above "$n" 2000 || fail "the game stood still while firing ($n pixels changed)"
n=$(changed start firing-2)
above "$n" 2000 || fail "nothing moved since the start ($n pixels changed)"

# Her grenade is charged from the start.
xdotool mousemove_relative -- -300 220 key space
sleep 0.6
shot grenade
check_arena grenade

xdotool key p
sleep 0.5
shot paused
f=$(green paused 10 275 700 80)
above "$f" 0.05 || fail "no pause notice ($f)"
check_display paused
xdotool key p
sleep 0.5

# Kills have scored: digits have grown left of the units.
f=$(green start 130 8 110 36)
above 0.01 "$f" || fail "a score before the first kill ($f)"
f=$(green paused 130 8 110 36)
above "$f" 0.02 || fail "no kills scored ($f)"

kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
quit_game
[ -s "$work/stderr" ] && fail "the game wrote to standard error"
# Only the end of a game saves on the way out; the menus' quit does not.
[ -s "$XDG_CONFIG_HOME/org.quorvath.Quorvath.plist" ] || fail "the game's end saved no settings"
keep_shots
echo "ok"
