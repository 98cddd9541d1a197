#!/usr/bin/env bash
# Plays the game in a real X window under Xvfb, as a new player would: the first-launch pages by keyboard,
# then main page -> list -> back -> settings -> Esc with real pointer clicks (xdotool), then the window
# resized to three sizes. A screenshot of the whole X screen follows each step; the check fails when the
# game dies, a picture is blank or a click did not change the page.
#   tools/real_window_check.sh GAME_BINARY [OUTPUT_FOLDER]
set -euo pipefail

game="$(realpath "$1")"
out="${2:-shots/real-window}"

if [ "${REAL_WINDOW_INSIDE_XVFB:-}" != 1 ]; then
    exec xvfb-run -a -s "-screen 0 2000x1600x24" env REAL_WINDOW_INSIDE_XVFB=1 "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png
data="$(mktemp -d)"
log="$out/game.log"
export SDL_AUDIODRIVER=dummy

"$game" --data-dir "$data" --window 450x800 >"$log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

fail() {
    echo "real-window check: $*" >&2
    tail -n 20 "$log" >&2 || true
    exit 1
}

window=""
for _ in $(seq 1 100); do
    window="$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the game opened no window"

step=0
shot() {
    step=$((step + 1))
    sleep 0.6
    kill -0 "$pid" 2>/dev/null || fail "the game is gone before '$1'"
    local file
    file="$out/$(printf '%02d' "$step")-$1.png"
    import -window root "$file"
    # A picture of one colour means nothing was drawn.
    local spread
    spread="$(convert "$file" -format '%[fx:standard_deviation]' info:)"
    awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the picture $file is blank"
    last="$file"
}

# Pixels that differ between two pictures.
differ() { compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true; }

expect_changed() {
    local count
    count="$(differ "$1" "$2")"
    [ "${count%%.*}" -gt 500 ] || fail "$3: $2 looks like $1"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.1
    xdotool click 1
}

# The test banner arrives a moment after the start; the pages have made room for it after this.
sleep 2.5
shot first-launch
# English is the second language on the card; then the notice's accept button, the second control.
xdotool key --delay 150 Tab Tab Return
sleep 0.3
xdotool key --delay 150 Tab Tab Return
shot main
main="$last"

# At 450 x 800 the canvas is the reference: the banner takes 54 pixels, the header 64 below it.
click 225 426 # "Dictations"
shot list
expect_changed "$main" "$last" "the click on Dictations"
click 32 86 # the header's back button
shot main-again
[ "$(differ "$main" "$last")" -lt 2000 ] || fail "the header's back button did not return to the main page"
click 225 690 # "Settings"
shot settings
expect_changed "$main" "$last" "the click on Settings"
xdotool key Escape
shot back-to-main
[ "$(differ "$main" "$last")" -lt 2000 ] || fail "Esc did not return to the main page"

for size in 1280x720 800x600 360x640; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    shot "window-$size"
done

kill -0 "$pid" 2>/dev/null || fail "the game is gone"
echo "real-window check: pictures in $out"
