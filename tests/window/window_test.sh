#!/usr/bin/env bash
# The real game's window, full screen and pointer on X servers of their own,
# with and without a window manager, as a player meets them.
#   window_test.sh <game> <check_title_shot> <check_crosshair>
#                  <count_image_loads.so> <refuse_wide_mode.so> <case>
set -u
game=$1 title=$2 crosshair=$3 count_loads=$4 refuse_wide=$5 case=$6
work=$(mktemp -d)
. "$(dirname "$0")/../support/game_on_x.sh"

# QUORVATH_WINDOW_SHOTS names a folder that keeps the screenshots.
fail() {
    echo "FAIL: $case: $*"
    [ -n "${QUORVATH_WINDOW_SHOTS:-}" ] && cp "$work"/*.ppm "$QUORVATH_WINDOW_SHOTS"/ 2>/dev/null
    exit 1
}

shot() { import -window root -depth 8 "$work/$1.ppm" || fail "no screenshot $1"; }

# The frame's rectangle on screen: the window's, or in full screen the
# largest 4:3 rectangle in the middle of the screen.
frame_x=0 frame_y=0 frame_w=800 frame_h=600
frame_is_window() {
    window_geometry
    frame_x=$win_x frame_y=$win_y frame_w=$win_w frame_h=$win_h
}
frame_is_screen() {
    local w=$1 h=$2
    if [ $((w * 3)) -gt $((h * 4)) ]; then
        frame_h=$h frame_w=$((h * 4 / 3))
    else
        frame_w=$w frame_h=$((w * 3 / 4))
    fi
    frame_x=$(((w - frame_w) / 2)) frame_y=$(((h - frame_h) / 2))
}
# A frame point on screen, as "x y".
on_screen() {
    echo $((frame_x + $1 * frame_w / 800)) $((frame_y + $2 * frame_h / 600))
}

# The title's QUIT (label 7) lies at the middle of its button, (632, 545).
point_at_quit() { xdotool mousemove $(on_screen 632 545); sleep 0.6; }
check_title() {
    shot "$1"
    "$title" "$work/$1.ppm" 7 $frame_x $frame_y $frame_w $frame_h || fail "$1: the title is not where it is drawn"
}

# Into a new game (NEW GAME at (632, 237)), as the play test does.
start_new_game() {
    xdotool mousemove $(on_screen 632 237) click 1
    sleep 2.5
}

# Several absolute moves in a row, each must bring the crosshair under the
# pointer and away from where it was; then a relative move must carry it.
check_aim() {
    local radius=$(((10 * frame_w + 400) / 800)) last="" n=0 target
    for target in "150 150" "650 450" "200 480" "620 170"; do
        local at
        at=$(on_screen $target)
        xdotool mousemove $at
        sleep 0.3
        n=$((n + 1))
        shot aim-$n
        "$crosshair" "$work/aim-$n.ppm" $at $radius || fail "aim-$n: the crosshair is not under the pointer at $at"
        if [ -n "$last" ] && "$crosshair" "$work/aim-$n.ppm" $last $radius >/dev/null; then
            fail "aim-$n: the crosshair stayed at $last"
        fi
        last=$at
    done
    xdotool mousemove_relative -- 90 -60
    sleep 0.3
    shot aim-relative
    read -r x y <<<"$last"
    "$crosshair" "$work/aim-relative.ppm" $((x + 90)) $((y - 60)) $radius || fail "a relative move left the crosshair behind"
}

case $case in
resize | resize-refused)
    start_x_server 1280x1024
    start_window_manager
    if [ "$case" = resize-refused ]; then
        LD_PRELOAD=$refuse_wide start_game "$game"
    else
        start_game "$game"
    fi
    xdotool key super+f # the first start is full screen; this is a window
    sleep 1
    click_to_title
    for size in "640 480" "1000 750" "640 480" "1000 750"; do
        xdotool windowsize "$window" $size
        sleep 1
        frame_is_window
        # A refused size gives the window back the last size that worked.
        want=$size
        [ "$case" = resize-refused ] && want="640 480"
        [ "$win_w $win_h" = "$want" ] || fail "the window is $win_w x $win_h, not $want"
        point_at_quit
        check_title "title-${size/ /x}"
    done
    if [ "$case" = resize-refused ]; then
        # Told once, and the game plays on in the last size that worked.
        [ "$(cat "$work/stderr")" = "Video mode (windowed) set failed: no mode 1000 wide here" ] ||
            fail "stderr: $(cat "$work/stderr")"
    else
        [ -s "$work/stderr" ] && fail "stderr: $(cat "$work/stderr")"
    fi
    xdotool click 1
    expect_exit_0
    ;;
fullscreen-large | fullscreen-large-wm)
    start_x_server 1280x1024
    [ "$case" = fullscreen-large-wm ] && start_window_manager
    start_game "$game"
    click_to_title
    window_geometry
    [ "$win_x $win_y $win_w $win_h" = "0 0 1280 1024" ] || fail "full screen is $win_w x $win_h at $win_x, $win_y"
    frame_is_screen 1280 1024
    point_at_quit
    check_title title
    xdotool click 1
    expect_exit_0
    ;;
aim-window)
    # No window manager: the window stays where it opened, in the middle.
    start_x_server 1280x1024
    start_game "$game"
    xdotool key super+f
    sleep 1
    frame_is_window
    click_to_title
    start_new_game
    check_aim
    quit_game
    ;;
aim-fullscreen)
    start_x_server 1024x768
    start_window_manager
    start_game "$game"
    frame_is_screen 1024 768
    click_to_title
    start_new_game
    check_aim
    quit_game
    ;;
mode-switches)
    # The first start loads every image once, in a window, and keeps them
    # through its switch to full screen and three more switches.
    # No window manager: the game itself puts the window back where it was.
    start_x_server 1280x1024
    export QUORVATH_IMAGE_LOG=$work/images
    LD_PRELOAD=$count_loads start_game "$game"
    click_to_title
    for n in 1 2 3; do
        xdotool key super+f
        sleep 1
        if [ $((n % 2)) -eq 1 ]; then
            frame_is_window
            [ "$win_x $win_y $win_w $win_h" = "240 212 800 600" ] ||
                fail "the window is $win_w x $win_h at $win_x, $win_y, not in the middle"
        else
            frame_is_screen 1280 1024
        fi
        point_at_quit
        check_title "switch-$n"
    done
    loads=$(wc -l <"$work/images")
    [ "$loads" -eq 73 ] || fail "$loads images read, not 73"
    [ -z "$(sort "$work/images" | uniq -d)" ] || fail "read twice: $(sort "$work/images" | uniq -d | head -n 3)"
    quit_game
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok: $case"
