#!/usr/bin/env bash
# Starts and quits the windowed game many times with the sanitizer build, leak checks on.
# Runs take turns: a few real-time frames then quit; random taps then the back key, which
# quits the game; the monkey, which quits in mid-game after its inputs. A run fails on a
# signal, a sanitizer report or a leak; its output is kept.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" bench/stress/windowed_start_quit.sh [RUNS] [JOBS]
#
# Needs the debug build (cmake --preset debug && cmake --build --preset debug) and xvfb
# (apt-get install xvfb; only this command needs it).
set -uo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-2000}
jobs=${2:-4}
game=${GAME:-$PWD/build/debug/tallytown}
out=${OUT:-/tmp/tt-windowed-stress}
rm -rf "$out" && mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

one() {
    local i=$1 dir="$out/run$1" scenes=(menuscreen activityselectscreen archery)
    local scene=${scenes[$((i % 3))]}
    mkdir -p "$dir"
    RANDOM=$i
    local args=(--windowed --seed "$i" --data-dir "$dir" --scene "$scene")
    case $((i / 3 % 3)) in
        0) args+=(--frames $((1 + RANDOM % 90))) ;;
        1)
            {
                for _ in $(seq $((RANDOM % 6))); do
                    echo "wait 0.$((RANDOM % 10))$((RANDOM % 10))"
                    echo "tap-screen $((RANDOM % 1280)) $((RANDOM % 720))"
                done
                echo "key back"; echo "key back"; echo "key back"
            } > "$dir/run.tts"
            args+=(--script "$dir/run.tts") ;;
        2) args=(--windowed --seed "$i" --monkey "$scene" --inputs $((1 + RANDOM % 60))) ;;
    esac
    (cd "$dir" && "$game" "${args[@]}" > stdout 2> stderr)
    local rc=$?
    if (( rc != 0 )) || grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$dir/stderr"; then
        echo "$rc $game ${args[*]}" > "$dir/FAILED"
        echo "run $i failed (exit $rc): $game ${args[*]}" >&2
    else
        rm -rf "$dir"
    fi
}
export -f one
export out game
seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}'
failed=$(find "$out" -name FAILED | wc -l)
echo "windowed start-quit: $runs runs, $failed failed (crash, sanitizer report or leak); failures kept in $out"
[ "$failed" -eq 0 ]
