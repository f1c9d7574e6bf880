#!/usr/bin/env bash
# A player's first build configures without a warning and says nothing of the libraries that only the tests need.
set -uo pipefail
source=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

output=$(cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release 2>&1)
status=$?
fails=0
if ((status != 0)); then
    echo "the configure failed with status $status"
    fails=1
fi
for phrase in Warning GTest gtest benchmark mpfr MPFR "the tests"; do
    if [[ $output == *"$phrase"* ]]; then
        echo "it said \"$phrase\""
        fails=$((fails + 1))
    fi
done
((fails == 0)) || echo "$output"
((fails == 0))
