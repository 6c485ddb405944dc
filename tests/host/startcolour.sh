#!/usr/bin/env bash
# From the moment the game's window is mapped until the scene's first frame,
# the window shows its own colour alone, red 80, green 0, blue 0: never
# black, never what lay under it. Run it under tests/with-services.
#
# STARTCOLOURS starts the game and samples the whole screen, each sample
# together with the window's state, until the title stands (the Exit button's
# light grey shows once the logo has faded); it prints the runs of like
# samples. Loading the scene takes far longer than a sample, so the window's
# colour is seen whenever it shows.
#
#   tests/host/startcolour.sh GAME STARTCOLOURS
set -u
game=$1
startcolours=$2
log=$PWD/game.log
fail() { echo "FAIL: $*"; echo "--- samples:"; echo "$runs"; echo "--- game log:"; cat "$log"; exit 1; }

# A point of the Exit button left of its label; the limit is generous for a
# busy machine.
runs=$("$startcolours" 670 800 D3D3D3 120 "$game" 2>"$log")
rc=$?
[ $rc -eq 0 ] || fail "the title never showed (exit code $rc)"
echo "$runs"

# Nothing but samples of the unmapped window, then of the window's colour
# alone, then the scene.
states=$(echo "$runs" | awk '{ print ($1 == "uniform" ? $1 " " $2 : $1) }' | uniq | tr '\n' '/')
case $states in
unmapped/"uniform 500000"/mixed/*|"uniform 500000"/mixed/*) ;;
*) fail "expected the window's colour alone between its mapping and the scene, saw: $states" ;;
esac
after=${states#*mixed/}
case /$after in
*/unmapped/*) fail "the window was unmapped again: $states" ;;
esac

if grep -E 'qrc:/|qml:|QML|Warning|warning|Error|error' "$log"; then
    fail "the scene printed warnings"
fi
echo "PASS: the window's colour from its mapping to the scene"
