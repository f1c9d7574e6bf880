#!/usr/bin/env bash
# The README names a help command that works on a fresh build, not only after an install, and the game answers it
# with its options.
set -uo pipefail
source=$1
game=$2

fails=0
if ! grep -q '`build/bin/zendrik --help`' "$source/README.md"; then
    echo "the README names no help command for the build in build/bin"
    fails=$((fails + 1))
fi
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help 2>&1)
status=$?
if ((status != 0)) || [[ $output != *--data-dir* ]]; then
    echo "--help: status $status, said: $output"
    fails=$((fails + 1))
fi

echo "$((2 - fails)) passed, $fails failed"
((fails == 0))
