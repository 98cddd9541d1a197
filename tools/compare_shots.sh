#!/usr/bin/env bash
# Compares two folders of screenshots picture by picture (ImageMagick's compare, exact pixels): prints every
# picture that differs with its count of differing pixels, and fails when any differs or is missing.
# usage: tools/compare_shots.sh BEFORE_FOLDER AFTER_FOLDER [DIFF_FOLDER]
set -uo pipefail
before="${1:?usage: $0 BEFORE_FOLDER AFTER_FOLDER [DIFF_FOLDER]}"
after="${2:?usage: $0 BEFORE_FOLDER AFTER_FOLDER [DIFF_FOLDER]}"
diffs="${3:-}"
[ -n "$diffs" ] && mkdir -p "$diffs"
command -v compare >/dev/null || { echo "compare (imagemagick) is not installed" >&2; exit 2; }
checked=0
differing=0
for picture in "$before"/*.png; do
    name="$(basename "$picture")"
    checked=$((checked + 1))
    if [ ! -f "$after/$name" ]; then
        echo "missing: $name"
        differing=$((differing + 1))
        continue
    fi
    output="null:"
    [ -n "$diffs" ] && output="$diffs/$name"
    # compare prints the count on stderr and exits 1 when the pictures differ.
    pixels="$(compare -metric AE "$picture" "$after/$name" "$output" 2>&1 >/dev/null)"
    if [ "$pixels" != "0" ]; then
        echo "differs: $name ($pixels pixels)"
        differing=$((differing + 1))
    fi
done
echo "$checked pictures compared, $differing differ"
[ "$differing" -eq 0 ]
