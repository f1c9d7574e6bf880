#!/usr/bin/env bash
# Without a desktop session the game says what it needs and ends with status 1, instead of aborting in Qt.
set -uo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fails=0
expect() {
    local case=$1 phrase=$2
    shift 2
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" --data-dir "$folder/data" 2>&1)
    status=$?
    if ((status != 1)) || [[ $output != *"$phrase"* ]] || [[ $output == *Reinstalling* ]]; then
        echo "$case: status $status, said: $output"
        fails=$((fails + 1))
    fi
}

expect "no session" "needs a desktop session"
# A display that no server answers on: Qt's platform fails to start.
expect "no server" "could not open its window" DISPLAY=:197
[[ ! -e $folder/data ]] || { echo "the data folder was written"; fails=$((fails + 1)); }

echo "$((2 - fails)) passed, $fails failed"
((fails == 0))
