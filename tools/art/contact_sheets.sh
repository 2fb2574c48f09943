#!/usr/bin/env bash
# Renders every sprite folder into contact-sheet PNGs at phone scale (1 sprite pixel = 1 screen pixel).
# Usage: tools/art/contact_sheets.sh <contact_sheet binary> <output folder>
set -euo pipefail
tool=$1
out=$2
sprites=$(cd "$(dirname "$0")/../../assets/sprites" && pwd)
mkdir -p "$out"
for character in "$sprites"/fighters/*/; do
  "$tool" "$out/fighter_$(basename "$character").png" 132 17 "$character" >"$out/fighter_$(basename "$character").txt"
done
"$tool" "$out/items.png" 132 12 "$sprites"/weapons "$sprites"/pickups "$sprites"/projectiles "$sprites"/ui/weapons \
  "$sprites"/ui/powerups "$sprites"/ui/upgrades "$sprites"/ui/crates "$sprites"/ui/diamonds "$sprites"/ui/ranks \
  "$sprites"/ui/currency "$sprites"/ui/characters >"$out/items.txt"
"$tool" "$out/world.png" 132 12 "$sprites"/arena "$sprites"/bugs "$sprites"/effects >"$out/world.txt"
"$tool" "$out/ui.png" 200 8 "$sprites"/ui/buttons "$sprites"/ui/icons "$sprites"/ui/panels "$sprites"/ui/hud \
  "$sprites"/ui/sticks "$sprites"/ui/tutorial "$sprites"/ui/loading >"$out/ui.txt"
echo "contact sheets in $out"
