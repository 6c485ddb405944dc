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
#   tests/host/game.sh GAME smoke|play|exit
set -u
game=$1
what=$2
log=$PWD/game.log
fail() { echo "FAIL: $*"; echo "--- game log:"; cat "$log"; exit 1; }
rows() { sqlite3 mossfenworksDB 'SELECT COUNT(*) FROM Glidewyrm' 2>/dev/null; }

"$game" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

window=""
for _ in $(seq 1 200); do
    kill -0 $pid 2>/dev/null || fail "the game ended by itself"
    window=$(xdotool search --onlyvisible --class glidewyrm 2>/dev/null | head -n1)
    [ -n "$window" ] && [ "$(rows)" = 6 ] && break
    sleep 0.1
done
[ "$(rows)" = 6 ] || fail "expected the six default rows, found '$(rows)'"
[ -n "$window" ] || fail "no game window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

case $what in
smoke)
    geometry=$(xdotool getwindowgeometry "$window")
    echo "$geometry" | grep -q 'Geometry: 1920x1080' || fail "not full screen: $geometry"
    # Let the scene run a moment so that late warnings show up too.
    sleep 2
    kill -0 $pid 2>/dev/null || fail "the game ended by itself"
    ;;
play)
    xdotool key Return
    sleep 1
    xdotool key Return
    for _ in $(seq 1 600); do
        [ "$(rows)" = 7 ] && break
        kill -0 $pid 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    [ "$(rows)" = 7 ] || fail "no score saved after a minute of play (rows: $(rows))"
    echo "saved: $(sqlite3 mossfenworksDB 'SELECT playername, highscore FROM Glidewyrm WHERE rowid = 7')"
    ;;
exit)
    xdotool key Left
    sleep 0.5
    xdotool key Return
    for _ in $(seq 1 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "still running after Exit"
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
