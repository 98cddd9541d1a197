#!/usr/bin/env bash
# Renders every SVG source in assets/sprites/ to the PNG beside it, at the size the SVG declares, then
# gives the transparent pixels the glyph's own colour (tools/bleed_transparent.py) so scaled sprites
# keep clean edges. The PNGs are committed: building the game never needs rsvg-convert.
# Usage: tools/render_sprites.sh [--check]   (--check: fail when a committed PNG differs from its source)
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
cd "$tools/../assets/sprites"

if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found: install librsvg2-bin (./dev setup does)" >&2
    exit 1
fi

render() {
    rsvg-convert --output "$2" "$1"
    python3 "$tools/bleed_transparent.py" "$2"
}

check=false
[ "${1:-}" = "--check" ] && check=true
stale=0
count=0
for source in *.svg; do
    target="${source%.svg}.png"
    count=$((count + 1))
    if $check; then
        fresh="$(mktemp --suffix=.png)"
        render "$source" "$fresh"
        if ! cmp -s "$fresh" "$target"; then
            echo "stale: $target (run tools/render_sprites.sh)"
            stale=1
        fi
        rm -f "$fresh"
    else
        render "$source" "$target"
    fi
done
if [ $stale -ne 0 ]; then
    exit 1
fi
if $check; then
    echo "all $count PNGs match their SVG sources"
else
    echo "rendered $count sprites"
fi
