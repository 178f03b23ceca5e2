#!/usr/bin/env bash
# Takes the screenshots the AppStream metadata shows, with marksman-sim, into data/screenshots/.
# Run it again when the artwork changes and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target marksman-sim
out=data/screenshots
mkdir -p "$out"

to_stage='tick 5
tap play1
tick 30
tap stage1
tick 30
tap kateg1
tick 30
tap start1
tick 40
tap headbanner1/timestart2
tick 20
tap timebanner1/timestart1
tick 30'
# A shot, then the joystick held down a little to bring the aim back from the recoil.
shot='tap Fbtn_mc/F_btn1
tick 12
down 1 150 600
move 1 150 650
tick 9
up 1 150 650
tick 10'

{
  printf 'tick 5\ntap play1\ntick 30\nscreenshot %s/main-menu.png\n' "$out"
  printf 'restart\n%s\n' "$to_stage"
  for _ in 1 2 3 4 5; do printf '%s\n' "$shot"; done
  printf 'tick 5\nscreenshot %s/stage.png\n' "$out"
  for _ in 1 2 3 4 5; do printf '%s\n' "$shot"; done
  printf 'tick 60\nscreenshot %s/stage-complete.png\n' "$out"
} | ./build/marksman-sim --no-ads --seed 3
echo "screenshots in $out"
