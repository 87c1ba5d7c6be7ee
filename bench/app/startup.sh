#!/usr/bin/env bash
# Start-up time of the program beside the minimal Qt Widgets program: from the
# launch until the main window is mapped on a private Xvfb, less the splash's
# designed half second, as the median of RUNS launches of each (interleaved,
# after one unmeasured launch of each to warm the caches).
#
#   bench/app/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
here=$(dirname "$0")
source "$here/desktop.sh"
build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-41}
splash_ms=500

watch="$build/bench/app/tt-shown-after"
program="$build/forms/torvane-tallimar"
minimal="$build/bench/app/tt-minimal-window"

start_desktop
"$watch" "Minimal Qt window" "$minimal" >/dev/null
"$watch" "Melkrin Tallimar" "$program" >/dev/null
ours=() floor=()
for _ in $(seq "$runs"); do
    floor+=("$("$watch" "Minimal Qt window" "$minimal")")
    shown=$("$watch" "Melkrin Tallimar" "$program")
    ours+=("$(awk -v t="$shown" -v s="$splash_ms" 'BEGIN { printf "%.1f\n", t - s }')")
done
ours_ms=$(median "${ours[@]}")
floor_ms=$(median "${floor[@]}")
echo "start-up: ${ours_ms} ms (median of $runs, less the ${splash_ms} ms splash)" \
     "beside ${floor_ms} ms; ratio $(ratio "$ours_ms" "$floor_ms") (target at most 1.7)"
# Launches scatter widely on a shared machine; the fastest launch of each is
# the least disturbed one.
ours_best=$(printf '%s\n' "${ours[@]}" | sort -g | head -n1)
floor_best=$(printf '%s\n' "${floor[@]}" | sort -g | head -n1)
echo "  fastest launches: ${ours_best} ms beside ${floor_best} ms; ratio $(ratio "$ours_best" "$floor_best")"
echo "  program runs (ms): ${ours[*]}"
echo "  minimal runs (ms): ${floor[*]}"
