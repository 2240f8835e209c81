#!/usr/bin/env bash
# Peak memory (GNU time's maximum resident set) of each scene after 10^3 and 10^5 frames:
# headless, and drawn in a window when there is a display (run under xvfb-run for one).
#
#   [xvfb-run -a -s "-screen 0 1280x720x24"] bench/stress/memory_frames.sh [SCENE...]
#
# Needs the release build (cmake --preset release && cmake --build --preset release).
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${GAME:-$PWD/build/release/tallytown}
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(menuscreen activityselectscreen archery)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
printf '%-22s %-9s %12s %12s\n' scene mode "1e3 frames" "1e5 frames"
for s in "${scenes[@]}"; do
    a=$(kb "$game" --headless --data-dir "$work" --scene "$s" --frames 1000)
    b=$(kb "$game" --headless --data-dir "$work" --scene "$s" --frames 100000)
    printf '%-22s %-9s %9s KB %9s KB\n' "$s" headless "$a" "$b"
    if [ -n "${DISPLAY:-}" ]; then
        # A script's frames follow game time without waiting for the clock: 10^5 frames in seconds.
        echo "wait 16.67" > "$work/short.tts"
        echo "wait 1666.67" > "$work/long.tts"
        a=$(kb "$game" --windowed --data-dir "$work" --scene "$s" --script "$work/short.tts")
        b=$(kb "$game" --windowed --data-dir "$work" --scene "$s" --script "$work/long.tts")
        printf '%-22s %-9s %9s KB %9s KB\n' "$s" window "$a" "$b"
    fi
done
