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
# In every case the scene must not print a single warning.
#
# Nothing here waits a fixed time for the game to get somewhere: each wait is
# for a condition, with limits generous for a busy two-core machine. Key
# presses need no pause between them: X hands them over in order, and each is
# handled in full before the next.
#
#   tests/host/game.sh GAME smoke|play|exit
set -u
game=$1
what=$2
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
*)
    fail "unknown check: $what"
    ;;
esac

if grep -E 'qrc:/|qml:|QML|Warning|warning|Error|error' "$log"; then
    fail "the scene printed warnings"
fi
echo "PASS: $what"
