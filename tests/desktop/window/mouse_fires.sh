#!/usr/bin/env bash
# The desktop game in a real X server (Xvfb), played with the mouse alone: clicks on play, the
# category menu, the stage select and stage 1's first button, then one click on FIRE must leave
# a bullet hole, which the game's log tells ("Hit Occurs2" is a shot that holed the target).
# Usage: mouse_fires.sh MARKSMAN MARKSMAN_SIM
set -euo pipefail
game=$1
sim=$2
work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Where each button is drawn, in logical units, asked of the runner on the screen it stands on.
points=$(printf '%s\n' 'point play1' 'tap play1' 'tick 5' 'point stage1' 'tap stage1' 'tick 5' 'point kateg1' \
  'tap kateg1' 'tick 5' 'point start1' 'tap start1' 'tick 5' 'point Fbtn_mc/F_btn1' | "$sim")
mapfile -t targets < <(python3 -c '
import json, sys
for line in sys.stdin:
    p = json.loads(line)
    print(p["x"], p["y"])' <<<"$points")
[[ ${#targets[@]} -eq 5 ]] || { echo "the runner found no buttons: $points"; exit 1; }

# The tests run with the dummy video driver; this one needs the X server it runs in.
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$game" --save "$work/save.db" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Marksman$' | head -n 1)
[[ -n $window ]] || { echo "no game window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

# The window's point of a logical point, through the same letterbox as the game's.
at() {
  python3 -c '
import math, sys
w, h, x, y = map(float, sys.argv[1:])
s = min(w / 1334, h / 750)
ox = max(0, math.floor((w - 1334 * s) / 2 + 1e-6))
oy = max(0, math.floor((h - 750 * s) / 2 + 1e-6))
print(round(ox + x * s), round(oy + y * s))' "$WIDTH" "$HEIGHT" "$@"
}

log=$work/marksman.log
for target in "${targets[@]}"; do
  # Each screen answers from its first tick on; two seconds are many ticks even on a machine
  # busy with other tests (or a sanitizer build).
  sleep 2
  read -r wx wy < <(at $target)
  xdotool mousemove --window "$window" "$wx" "$wy" click 1
done

for _ in $(seq 50); do
  if grep -q 'Hit Occurs2' "$log" 2>/dev/null; then
    echo "a mouse click on FIRE left a hole"
    exit 0
  fi
  sleep 0.1
done
echo "a mouse click on FIRE left no hole; the game's log:"
cat "$log" 2>/dev/null || true
exit 1
