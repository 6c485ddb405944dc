#!/usr/bin/env bash
# Every scene document must be compiled ahead of time: the loader that the
# Qt Quick Compiler generates lists each compiled unit by its resource path.
set -u
qrc=$1
build=$2
loaders=$(find "$build" -name 'qmlcache_loader.cpp' -not -path '*/tests/*')
[ -n "$loaders" ] || { echo "FAIL: no qmlcache_loader.cpp under $build"; exit 1; }
missing=0
count=0
for doc in $(sed -n 's/.*alias="\([^"]*\)".*/\1/p' "$qrc"); do
    count=$((count + 1))
    if ! grep -qF "\"/res/$doc\"" $loaders; then
        echo "FAIL: /res/$doc is not compiled ahead of time"
        missing=1
    fi
done
[ $count -eq 13 ] || { echo "FAIL: expected 13 documents in $qrc, found $count"; exit 1; }
[ $missing -eq 0 ] && echo "PASS: all $count documents are compiled ahead of time"
exit $missing
