#!/usr/bin/env bash
# Runs the real game in an empty working directory (run it under
# tests/with-services) and checks it the way a player meets it:
#   smoke  the score database holds its six default rows and the window
#          covers the whole screen
#   play   Return on Play! opens the help the first time, Return on its Exit
#          Help starts the game; nobody steers, so the snake runs into the edge
#          or into spinach, and the game saves its score: a seventh row
#   exit   Left from Play! reaches Exit, and Return on it ends the program
#          with exit code 0
#   pointer  the table of clicks below, played with the pointer alone but
#          for typing the name: steering by the arrow pad and by taps, the
#          pause button, and a click that finishes the name edit. The way
#          the snake turned is read from the screen: its tongue sits at the
#          front edge of the head's cell. SCREENCOLOUR is the program that
#          reads the screen.
#   sinks  once the title shows, the media players are built, and no element
#          that GStreamer built for the game is a video sink, as its own log
#          of the elements it makes tells; but for a sink named in
#          QT_GSTREAMER_WINDOW_VIDEOSINK: whoever starts the game may still
#          choose one. SCREENCOLOUR tells when the title shows.
#   focus  the game starts with the pointer resting over Exit: Play! keeps
#          the focus; the pointer moving then gives it to the button under
#          it, Exit and then Credits. The focused button's border is green.
# In every case the scene must not print a single warning.
#
# Nothing here waits a fixed time for the game to get somewhere: each wait is
# for a condition, with limits generous for a busy two-core machine. Key
# presses need no pause between them: X hands them over in order, and each is
# handled in full before the next.
#
#   tests/host/game.sh GAME smoke|play|exit|pointer|sinks|focus [SCREENCOLOUR]
set -u
game=$1
what=$2
colour=${3:-}
log=$PWD/game.log
fail() { echo "FAIL: $*"; echo "--- game log:"; cat "$log"; exit 1; }
rows() { sqlite3 mossfenworksDB 'SELECT COUNT(*) FROM Glidewyrm' 2>/dev/null; }
# until SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds (0) or SECONDS have passed (1); fails at once if the game ended.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    while [ $SECONDS -lt $deadline ]; do
        "$@" && return 0
        kill -0 $pid 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    "$@"
}

gst_log=$PWD/gst.log
if [ "$what" = sinks ]; then
    export GST_DEBUG=GST_ELEMENT_FACTORY:4 GST_DEBUG_NO_COLOR=1 GST_DEBUG_FILE=$gst_log
fi
# Over Exit, where the button will appear under the pointer.
[ "$what" = focus ] && xdotool mousemove 745 814
"$game" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

window=""
find_window() {
    window=$(xdotool search --onlyvisible --class glidewyrm 2>/dev/null | head -n1)
    [ -n "$window" ] && [ "$(rows)" = 6 ]
}
until_true 120 find_window
[ "$(rows)" = 6 ] || fail "expected the six default rows, found '$(rows)'"
[ -n "$window" ] || fail "no game window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
until_true 60 active || fail "the game window never got the focus"

# A menu button's light grey fills most of its box while it shows: Resume
# while paused, Exit on the title.
grey_at() { [ "$("$colour" "$@" D3D3D3 3 | cut -d' ' -f1)" -gt 5000 ]; }
title_shown() { grey_at 650 779 191 71; }

case $what in
smoke)
    geometry=$(xdotool getwindowgeometry "$window")
    echo "$geometry" | grep -q 'Geometry: 1920x1080' || fail "not full screen: $geometry"
    # Let the scene run a moment so that late warnings show up too.
    sleep 2
    kill -0 $pid 2>/dev/null || fail "the game ended by itself"
    ;;
play)
    xdotool key Return Return
    seventh_row() { [ "$(rows)" = 7 ]; }
    until_true 300 seventh_row || fail "no score saved after five minutes of play (rows: $(rows))"
    echo "saved: $(sqlite3 mossfenworksDB 'SELECT playername, highscore FROM Glidewyrm WHERE rowid = 7')"
    ;;
exit)
    xdotool key Left Return
    for _ in $(seq 1 1200); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "still running two minutes after Exit"
    wait $pid
    rc=$?
    trap - EXIT
    [ $rc -eq 0 ] || fail "exit code $rc"
    ;;
pointer)
    [ -x "$colour" ] || fail "no screen reader given"
    conf=${XDG_CONFIG_HOME:-$HOME/.config}/mossfenworks/glidewyrm.conf
    # Where things stand on the 1920 x 1080 screen.
    PLAY="960 814"; OPTIONS="960 909"; CONTROLS="960 252"; EXIT_OPTIONS="960 698"
    EXIT_HELP="960 1022"; PAUSE="1885 1045"; RESUME="960 684"; CONTINUE="960 786"; YOU_DIED="960 340"
    click() { xdotool mousemove $1 $2 click 1; }
    paused() { grey_at 822 648 276 72; }
    # Reads the first eight columns of the top five rows. The tongue's centre
    # lies 0.4 of a cell ahead of the head's centre, on the grid of 83-pixel
    # cells that starts at (47, 0.5).
    facing() {
        "$colour" 47 0 664 415 FF1E46 40 | awk '$1 < 20 { print "none"; exit }
            { fx = (($2 - 47) % 83) / 83 - 0.5; fy = (($3 - 0.5) % 83) / 83 - 0.5
              if (fx * fx > fy * fy) print (fx > 0 ? "right" : "left"); else print (fy > 0 ? "down" : "up") }'
    }
    # Polls a condition about every tenth of a second, $1 times.
    within() {
        local n=$1 i
        shift
        for i in $(seq 1 "$n"); do
            "$@" && return 0
            kill -0 $pid 2>/dev/null || fail "the game ended by itself"
            sleep 0.1
        done
        "$@"
    }
    is_facing() { [ "$(facing)" = "$1" ]; }
    unpaused() { ! paused; }
    rows_are() { [ "$(rows)" = "$1" ]; }
    # Play!, on the first game of the run also Exit Help, then the given
    # clicks at once: they reach a snake that has not moved yet.
    help_seen=""
    pad=off
    start_game() {
        local steps=(mousemove $PLAY click 1)
        if [ -z "$help_seen" ]; then
            steps+=(mousemove $EXIT_HELP click 1)
            help_seen=yes
        fi
        while [ $# -gt 0 ]; do
            steps+=(mousemove "$1" "$2" click 1)
            shift 2
        done
        xdotool "${steps[@]}"
    }
    # Turns the snake back into itself until the game ends; the first move
    # after a turn frees the next one.
    end_game() {
        local before=$1 back
        case $2 in
        right) back="100 540" ;;
        up) back="960 1000" ;;
        down) back="960 100" ;;
        *) back="1800 540" ;;
        esac
        for _ in $(seq 1 300); do
            rows_are $((before + 1)) && break
            kill -0 $pid 2>/dev/null || fail "the game ended by itself"
            click $back
            sleep 0.2
        done
        rows_are $((before + 1)) || fail "the game did not end (rows: $(rows))"
    }

    # pad: whether the arrow pad is shown; at: the click; then the way the
    # head must face. A game starts with the head at the second cell of the
    # second row, heading right.
    while read -r pad_wanted x y want tag; do
        [ -z "$pad_wanted" ] && continue
        if [ "$pad_wanted" != "$pad" ]; then
            click $OPTIONS
            click $CONTROLS
            click $EXIT_OPTIONS
            pad=$pad_wanted
        fi
        before=$(rows)
        # The click and the pause button, so that the head turns on the spot
        # and stays there to be read.
        start_game "$x" "$y" $PAUSE
        within 300 paused || fail "$tag: the pause button did not pause"
        within 300 is_facing "$want" || fail "$tag: the head faces $(facing), not $want ($("$colour" 47 0 664 415 FF1E46 40))"
        echo "ok: $tag: $want"
        click $RESUME
        within 300 unpaused || fail "$tag: Resume did not resume"
        end_game "$before" "$want"
        click $CONTINUE
    done <<'TABLE'
off 120 908  left  pad hidden: where its top arrow would be, the window's left triangle
off 120 1030 down  pad hidden: where its bottom would be, the window's bottom triangle
off 960 100  up    pad hidden: the window's top triangle
on  120 908  up    pad: top arrow
on  172 960  right pad: right arrow
on  120 1012 down  pad: bottom arrow
on  68  960  left  pad: left arrow
on  120 960  up    pad: centre
on  155 995  right pad: on its falling diagonal, lower half
on  85  995  left  pad: on its rising diagonal, lower half
on  250 960  down  beside the pad: the window's bottom triangle
on  120 800  left  above the pad: the window's left triangle
TABLE

    # The pause button stops the heartbeat: a snake turned back into itself
    # lives on while paused. Resume by a click, then by P.
    for resume in click p; do
        before=$(rows)
        start_game 100 540 $PAUSE
        within 300 paused || fail "pause: the pause button did not pause"
        sleep 3
        rows_are "$before" || fail "pause: the game went on while paused"
        if [ $resume = click ]; then click $RESUME; else xdotool key p; fi
        within 300 unpaused || fail "pause: resuming by $resume did not resume"
        end_game "$before" left
        echo "ok: pause, resumed by $resume"
        [ $resume = click ] && click $CONTINUE
    done

    # The name: typed in the field, the edit finished by a click on "You
    # Died!". It is stored once and this game's score renamed; Return then
    # presses Continue and renames nothing again.
    name="Pointer Pal"
    named() {
        sqlite3 mossfenworksDB "SELECT COUNT(*) FROM Glidewyrm WHERE playername = '$name'"
    }
    last_named() {
        [ "$(sqlite3 mossfenworksDB 'SELECT playername FROM Glidewyrm ORDER BY rowid DESC LIMIT 1')" = "$name" ]
    }
    stored_once() { [ "$(grep -c "^yourname=$name\$" "$conf" 2>/dev/null)" = 1 ]; }
    xdotool key Up key ctrl+a type "$name"
    [ "$(named)" = 0 ] || fail "name: renamed before the edit finished"
    click $YOU_DIED
    within 300 last_named || fail "name: this game's score was not renamed"
    within 300 stored_once || fail "name: not stored once: $(cat "$conf")"
    [ "$(named)" = 1 ] || fail "name: $(named) rows renamed"
    title_shown && fail "name: the title shows over the game-over panel"
    xdotool key Return
    within 300 title_shown || fail "name: Return did not press Continue"
    [ "$(named)" = 1 ] || fail "name: Return renamed $(named) rows"
    stored_once || fail "name: stored again: $(cat "$conf")"
    echo "ok: name"
    ;;
sinks)
    [ -x "$colour" ] || fail "no screen reader given"
    # The scene, and with it every player, is built before its first frame.
    until_true 120 title_shown || fail "the title never showed"
    built=$(sed -n 's/.* creating element "\([^"]*\)".*/\1/p' "$gst_log" | sort -u)
    echo "$built" | grep -qx playbin || fail "no media player built; elements: $built"
    video_sinks=$(for element in $built; do
        env -u GST_DEBUG -u GST_DEBUG_FILE gst-inspect-1.0 "$element" 2>/dev/null |
            awk -v e="$element" '/Klass/ && /Sink/ && /Video/ { print e }'
    done)
    wanted=${QT_GSTREAMER_WINDOW_VIDEOSINK:-}
    [ "$video_sinks" = "$wanted" ] || fail "video sinks built: '$video_sinks', wanted: '$wanted'"
    echo "elements built: $(echo $built)"
    ;;
focus)
    [ -x "$colour" ] || fail "no screen reader given"
    # The boxes of three buttons of the title on the 1920 x 1080 screen.
    EXIT_BOX="650 779 191 71"; PLAY_BOX="865 779 191 71"; CREDITS_BOX="1097 779 191 71"
    count_of() { "$colour" $1 $2 $3 $4 "$5" "$6" | cut -d' ' -f1; }
    green() { [ "$(count_of $1 $2 $3 $4 008000 40)" -gt 500 ]; }
    # Only the named one of the three has a green border.
    focused_is() {
        local box
        for box in EXIT PLAY CREDITS; do
            local rect=${box}_BOX
            if [ $box = "$1" ]; then green ${!rect} || return 1; else green ${!rect} && return 1; fi
        done
        return 0
    }
    until_true 120 title_shown || fail "the title never showed"
    [ "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=' | tr '\n' ' ')" = "X=745 Y=814 " ] || \
        fail "the pointer is not resting over Exit: $(xdotool getmouselocation)"
    focused_is PLAY || fail "resting: Play! lost the focus (green: Exit $(count_of $EXIT_BOX 008000 40)," \
        "Play! $(count_of $PLAY_BOX 008000 40))"
    echo "ok: a pointer resting over Exit leaves Play! focused"
    xdotool mousemove 750 816
    until_true 60 focused_is EXIT || fail "moving over Exit did not give it the focus"
    echo "ok: moving over Exit gives it the focus"
    xdotool mousemove 960 100 mousemove 1192 814
    until_true 60 focused_is CREDITS || fail "moving onto Credits did not give it the focus"
    echo "ok: moving onto Credits gives it the focus"
    ;;
*)
    fail "unknown check: $what"
    ;;
esac

if grep -E 'qrc:/|qml:|QML|Warning|warning|Error|error' "$log"; then
    fail "the scene printed warnings"
fi
echo "PASS: $what"
