#!/usr/bin/env bash
# The program as a user leaves it, on a private Xvfb: every section, the
# keyboard, both notices and a results window of seven rows opened once with
# the pointer, then ten quiet seconds; the About windows opened and put away,
# then ten quiet seconds more. Reports the CPU time and wake-ups of each quiet
# spell and the peak resident memory, beside the minimal Qt Widgets program
# showing its one window (idle, and woken every 10 ms as the About box's
# animation wakes the program).
#
#   bench/app/session.sh BUILD_DIR [RUNS] [QUIET_SECONDS]
#
# Prints the medians of RUNS sessions (3 by default).
set -euo pipefail
here=$(dirname "$0")
source "$here/desktop.sh"
build=${1:?usage: session.sh BUILD_DIR [RUNS] [QUIET_SECONDS]}
runs=${2:-3}
quiet=${3:-10}

program="$build/forms/torvane-tallimar"
minimal="$build/bench/app/tt-minimal-window"

# Where the windows stand on the 1024 x 768 screen without a window manager.
main_x=240 main_y=138
panel_x=$((main_x + 208)) panel_y=$((main_y + 104))

click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
}

wait_shown() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null ||
        { echo "window \"$1\" never shown" >&2; exit 1; }
}

wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    echo "window \"$1\" never went" >&2
    exit 1
}

# Tabs from the top: 3, 1, 2, 4, 5, each 182 x 56, 64 pixels apart.
click_tab() {
    local top=(0 168 232 104 296 360)
    click $((main_x + 99)) $((main_y + ${top[$1]} + 28))
}

# Keys by their middles in the keyboard panel.
click_key() {
    case $1 in
    alif) click $((panel_x + 272)) $((panel_y + 81)) ;;
    ha) click $((panel_x + 81)) $((panel_y + 81)) ;;
    lam) click $((panel_x + 33)) $((panel_y + 138)) ;;
    esac
}

click_find() { click $((panel_x + 168)) $((panel_y + 379)); }

# A notice goes on a click anywhere on it.
dismiss_notice() {
    wait_shown Form1
    local id geometry
    id=$(xdotool search --onlyvisible --name '^Form1$' | head -n1)
    geometry=$(xdotool getwindowgeometry --shell "$id")
    local x y
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    click $((x + 100)) $((y + 60))
    wait_gone Form1
}

# CPU time of all the process's threads in nanoseconds, and its context
# switches (each one a wake-up or a preemption).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { printf "%d\n", t }'; }
switches() {
    cat /proc/"$1"/task/*/status | awk '/_ctxt_switches/ { n += $2 } END { print n }'
}

# Prints "CPU-ms-per-second wake-ups-per-second" over the quiet spell.
quiet_spell() {
    local pid=$1 cpu0 sw0 cpu1 sw1
    sleep 1
    cpu0=$(cpu_ns "$pid") sw0=$(switches "$pid")
    sleep "$quiet"
    cpu1=$(cpu_ns "$pid") sw1=$(switches "$pid")
    awk -v c=$((cpu1 - cpu0)) -v s=$((sw1 - sw0)) -v q="$quiet" \
        'BEGIN { printf "%.3f %.1f\n", c / 1e6 / q, s / q }'
}

peak_kib() { awk '/^VmHWM/ { print $2 }' /proc/"$1"/status; }
# What the machine pays for the process: its anonymous memory (heap, stacks,
# decoded pictures), which no page of a file can stand in for.
anon_kib() { awk '/^Anonymous:/ { print $2 }' /proc/"$1"/smaps_rollup; }

# One session of each program; prints its eleven figures on one line.
one_session() {
    "$minimal" &
    local minimal_pid=$!
    wait_shown "Minimal Qt window"
    sleep 1
    local floor_kib floor_anon
    floor_kib=$(peak_kib "$minimal_pid")
    floor_anon=$(anon_kib "$minimal_pid")
    kill "$minimal_pid"
    wait "$minimal_pid" 2>/dev/null || true

    # The floor of the About box's animation: a program woken every 10 ms.
    "$minimal" --tick-ms 10 &
    local ticking_pid=$!
    wait_shown "Minimal Qt window"
    local ticking
    ticking=$(quiet_spell "$ticking_pid")
    kill "$ticking_pid"
    wait "$ticking_pid" 2>/dev/null || true

    "$program" &
    pid=$!
    wait_shown "Melkrin Tallimar"
    sleep 1
    local startup_kib
    startup_kib=$(peak_kib "$pid")
    for tab in 1 2 3 4 5; do click_tab "$tab"; done
    click_find
    dismiss_notice
    click_key alif
    click_find
    dismiss_notice
    click_key lam
    click_key lam
    click_key ha
    click_find
    wait_shown "Your Tallimar"
    local before
    before=$(quiet_spell "$pid")

    click $((main_x + 479)) $((main_y + 15))
    wait_shown "About Programmer"
    click $(((1024 - 458) / 2 + 10)) $(((768 - 198) / 2 + 10))
    wait_gone "About Programmer"
    click $((344 + 300)) $((251 + 240))
    wait_gone "About Torvane Tallimar"
    local after peak anon
    after=$(quiet_spell "$pid")
    peak=$(peak_kib "$pid")
    anon=$(anon_kib "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$peak $floor_kib $startup_kib $before $after $ticking $anon $floor_anon"
}

# The median of one column of the sessions' lines.
column() { median $(awk -v c="$1" '{ print $c }' <<<"$sessions"); }

start_desktop
sessions=
for _ in $(seq "$runs"); do
    sessions+="$(one_session)"$'\n'
done
peak=$(column 1) floor_kib=$(column 2) startup_kib=$(column 3)
before_cpu=$(column 4) before_wakeups=$(column 5) after_cpu=$(column 6) after_wakeups=$(column 7)
ticking_cpu=$(column 8) ticking_wakeups=$(column 9)
anon=$(column 10) floor_anon=$(column 11)

echo "memory: peak ${peak} KiB after every window beside ${floor_kib} KiB;" \
     "ratio $(ratio "$peak" "$floor_kib") (target at most 1.45); ${startup_kib} KiB once the main window was up"
echo "anonymous memory: ${anon} KiB after every window beside ${floor_anon} KiB;" \
     "ratio $(ratio "$anon" "$floor_anon") (target at most 1.7)"
echo "idle before About: ${before_cpu} ms CPU/s, ${before_wakeups} context switches/s (target no wake-ups of our own)"
echo "idle after About: ${after_cpu} ms CPU/s, ${after_wakeups} context switches/s (target under 1 ms CPU/s);" \
     "a minimal program ticking every 10 ms: ${ticking_cpu} ms CPU/s, ${ticking_wakeups} context switches/s;" \
     "ratio $(ratio "$after_cpu" "$ticking_cpu")"
echo "  (medians of $runs sessions; each line: peak, floor, at start-up in KiB, then CPU ms/s and switches/s" \
     "before About, after About, minimal ticking, then anonymous KiB of the program and of the floor)"
sed 's/^/  /' <<<"${sessions%$'\n'}"
