#!/usr/bin/env bash
# A host whose main document fails to load must exit with an error, not show
# an empty window forever.
set -u
game=$1
# It ends within a second or two; the limit is generous for a busy machine.
limit=120
timeout $limit "$game" >game.log 2>&1
rc=$?
cat game.log
if [ $rc -eq 124 ]; then echo "FAIL: still running after $limit s"; exit 1; fi
if [ $rc -eq 0 ]; then echo "FAIL: exit code 0"; exit 1; fi
grep -q 'NoSuchItem' game.log || { echo "FAIL: the load error was not logged"; exit 1; }
echo "PASS: exit code $rc with the load error logged"
