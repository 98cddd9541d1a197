#!/usr/bin/env bash
# Plays the game in a real X window under Xvfb, as a new player would: the first-launch pages by keyboard,
# then main page -> list -> back -> settings -> Esc with real pointer clicks (xdotool), the longest board
# scrolled by a wheel notch and gone through by Tab, then the window resized to three sizes. A screenshot of
# the whole X screen follows each step; the check fails when the game dies, a picture is blank, a click did
# not change the page or the focus ring is missing.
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
click 225 360 # "Dictations"
shot list
expect_changed "$main" "$last" "the click on Dictations"
list="$last"
# The tier filter above the list: "Easy" shows the easy pictures, "All" the whole list again.
click 169 152 # "Easy"
shot list-easy
expect_changed "$list" "$last" "the click on the filter's Easy"
click 61 152 # "All"
shot list-all
[ "$(differ "$list" "$last")" -lt 2000 ] || fail "the filter's All did not bring the whole list back"
click 32 86 # the header's back button
shot main-again
[ "$(differ "$main" "$last")" -lt 2000 ] || fail "the header's back button did not return to the main page"
click 225 690 # "Settings"
shot settings
expect_changed "$main" "$last" "the click on Settings"
xdotool key Escape
shot back-to-main
[ "$(differ "$main" "$last")" -lt 2000 ] || fail "Esc did not return to the main page"

# The catalogue's longest dictation, found as a player finds it: the wheel turns the list's pages, then its
# round button (below the tier filter, entries 66.5 pixels apart). Its board is far taller than the window:
# a wheel notch scrolls it, and Tab brings the ring through every row to "It came out right" below them (the
# header's button, the rows, then the answer), scrolling it into sight.
read -r pages slot rows < <(python3 - "$(dirname "$0")/../assets/resources/Dictations.txt" <<'EOF'
import sys
records = [r for r in open(sys.argv[1], encoding="utf-8").read().split(";") if ":" in r]
moves = [(len(r.split(":", 1)[1].strip()) - 4) // 2 for r in records]
longest = moves.index(max(moves))
print(longest // 8, longest % 8, -(-moves[longest] // 3))
EOF
)
click 225 360 # "Dictations"
xdotool mousemove --window "$window" 225 400
for _ in $(seq 1 "$pages"); do
    xdotool click 5
    sleep 0.15
done
click 333 $((215 + 133 * slot / 2))
shot longest-board
board="$last"
xdotool mousemove --window "$window" 225 500
xdotool click 5
shot longest-board-wheel
expect_changed "$board" "$last" "a wheel notch on the board"
wheeled="$last"
# The pointer away from the rows, so no row is lit under it.
xdotool mousemove --window "$window" 440 790
for _ in $(seq 1 $((rows + 2))); do
    xdotool key Tab
    sleep 0.05
done
shot longest-board-tab-to-the-answer
expect_changed "$wheeled" "$last" "Tab down to the answers"
# The ring is on the answer, in the window's bottom 250 pixels (above the voice bar and its hint).
read -r left top < <(xdotool getwindowgeometry "$window" | awk '/Position/ { split($2, at, ","); print at[1], at[2] }')
ring="$(convert "$last" -crop "450x250+$left+$((top + 550))" -fuzz 4% -fill black +opaque "rgb(26,107,242)" \
    -fill white -opaque "rgb(26,107,242)" -format '%[fx:round(mean*w*h)]' info:)"
[ "$ring" -gt 300 ] || fail "Tab did not bring the ring to the answer below the rows ($ring pixels of its colour)"
xdotool key Escape
sleep 0.3
xdotool key Escape
shot main-after-the-board
[ "$(differ "$main" "$last")" -lt 2000 ] || fail "Esc twice did not return from the board to the main page"

for size in 1280x720 800x600 360x640; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    shot "window-$size"
done

kill -0 "$pid" 2>/dev/null || fail "the game is gone"
echo "real-window check: pictures in $out"
