#!/usr/bin/env bash
# Takes the 1920 x 1080 screenshot of the scene in play and writes it to the
# given path (default: scene-1920x1080.png in the current directory).
#
#   tests/qml/scene/screenshot.sh [OUT.png] [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
out=$(realpath -m "${1:-scene-1920x1080.png}")
build=${2:-$top/build}
GLIDEWYRM_SCREENSHOT=$out "$top/tests/with-services" \
    "$build/tests/qml/qmltests" -input "$here/tst_screenshot.qml"
test -s "$out"
echo "$out"
