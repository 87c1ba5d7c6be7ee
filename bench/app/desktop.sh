# Shared by the whole-program benchmarks: a private Xvfb on a free display,
# 1024 x 768 and without a window manager, so every window stands where it
# places itself; it does not reset between clients. Source it, then call start_desktop; it ends with the script.

start_desktop() {
    local number_file
    number_file=$(mktemp)
    # Xvfb picks a free display itself and writes its number when it is ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
    XVFB_PID=$!
    trap stop_desktop EXIT
    for _ in $(seq 100); do
        [[ -s $number_file ]] && break
        sleep 0.1
    done
    [[ -s $number_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$number_file")"
    rm -f "$number_file"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

stop_desktop() {
    [[ -n ${XVFB_PID:-} ]] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# The median of the numbers given, one per argument.
median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# a / b to two places.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'
}
