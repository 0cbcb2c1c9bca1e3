#!/usr/bin/env bash
# Peak memory of a long scripted run: menu → cards → every play scene → back to the cards → menu, round and round
# for 200,000 frames, headless. Prints "scene=soak figure=peak_memory_mib median=<v> min=<v> max=<v>" and the
# number of play scenes loaded on the way ("figure=play_scene_loads").
# Usage: bench/peak_memory.sh [RUNNER] [FRAMES]   (default build-release/vroom, 200000)
set -euo pipefail
cd "$(dirname "$0")/.."
runner=${1:-build-release/vroom}
frames=${2:-200000}
work=$(mktemp -d -t vroom-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Where the cards settle on the tablet: from a dump of a first short run.
printf 'at 2 tap 0.255 0.37\n' >"$work/open.txt"
"$runner" --headless --frames 400 --script "$work/open.txt" --prefs "$work/prefs.json" \
  --dump "390:$work/cards.json" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
python3 - "$frames" "$work/cards.json" >"$work/script.txt" <<'PY'
import json, sys
frames, dump = int(sys.argv[1]), json.load(open(sys.argv[2]))
w, h = dump["screen"]
cards = sorted((o["name"], o["screen"][0] / w, o["screen"][1] / h) for o in dump["objects"]
               if o["name"].startswith("Card_") and o["active"] and o.get("screen"))
if not cards:
    sys.exit("peak_memory: no cards on the tablet")
t, i = 2.0, 0
while t < frames / 60 - 14:
    name, x, y = cards[i % len(cards)]
    print(f"at {t:.2f} tap 0.255 0.37")            # the cards button
    print(f"at {t + 7:.2f} tap {x:.4f} {y:.4f}")   # {name}: its play scene
    print(f"at {t + 11:.2f} tap 0.0625 0.889")     # back to the cards
    print(f"at {t + 14:.2f} tap 0.0625 0.889")     # back to the menu
    t += 16
    i += 1
PY
/usr/bin/time -f "%M" -o "$work/rss" "$runner" --headless --frames "$frames" --script "$work/script.txt" \
  --prefs "$work/prefs.json" --events "$work/e.jsonl" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
# How many play scenes the loop went through (to tell a real loop from taps that missed).
plays=$(grep -c '"action":"loaded","name":"Play_' "$work/e.jsonl" || true)
kib=$(tail -1 "$work/rss")
mib=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')
echo "scene=soak figure=peak_memory_mib median=$mib min=$mib max=$mib"
echo "scene=soak figure=play_scene_loads median=$plays min=$plays max=$plays"
