#!/usr/bin/env bash
# Starts the real game in an empty working directory (run it under
# tests/with-services), waits for its database and its full-screen window,
# checks that the scene logged no warning, then ends the game by process id.
set -u
game=$1
log=$PWD/game.log
fail() { echo "FAIL: $*"; echo "--- game log:"; cat "$log"; exit 1; }

"$game" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

rows=""
window=""
for _ in $(seq 1 200); do
    kill -0 $pid 2>/dev/null || fail "the game ended by itself"
    [ -z "$rows" ] && [ -f mossfenworksDB ] && \
        rows=$(sqlite3 mossfenworksDB 'SELECT COUNT(*) FROM Glidewyrm' 2>/dev/null)
    window=$(xwininfo -root -tree 2>/dev/null | grep -E '"glidewyrm"' | grep -E '1920x1080\+0\+0' || true)
    [ "$rows" = 6 ] && [ -n "$window" ] && break
    sleep 0.1
done
[ "$rows" = 6 ] || fail "expected the six default rows, found '${rows}'"
[ -n "$window" ] || fail "no full-screen 1920x1080 window"

# Let the scene run a moment so that late warnings show up too.
sleep 2
kill -0 $pid 2>/dev/null || fail "the game ended by itself"
if grep -E 'qrc:/|qml:|QML|Warning|warning|Error|error' "$log"; then
    fail "the scene printed warnings"
fi
kill $pid
wait $pid 2>/dev/null
trap - EXIT
echo "PASS: database with 6 rows, full-screen window, no warnings"
