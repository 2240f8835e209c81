#!/usr/bin/env bash
# The monkey's long run: INPUTS random inputs (default 100000) on every scene a child can
# reach, with the sanitizer build, one scene per job. Prints each scene's count of inputs,
# runs, crashes, hangs, broken rules and refused inputs; a faulty run leaves
# monkey-SCENE-SEED.tts in OUT, which replays it.
#
#   bench/stress/monkey_soak.sh [INPUTS] [SEED] [JOBS]
#
# Needs the debug build (cmake --preset debug && cmake --build --preset debug).
set -uo pipefail
cd "$(dirname "$0")/../.."
inputs=${1:-100000}
seed=${2:-1000}
jobs=${3:-3}
build=${BUILD:-$PWD/build/debug}
out=${OUT:-/tmp/tt-monkey-soak}
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The scenes the suite's monkey plays, so a new game is soaked as soon as it is registered.
scenes=$("$build/tt_tests" --gtest_list_tests --gtest_filter='Scenes/MonkeyScenesTest.*' |
         sed -n 's|^  [A-Za-z]*/\([^ ]*\).*|\1|p')
cd "$out"
printf '%s\n' $scenes | xargs -P "$jobs" -I{} sh -c \
    "'$build/tallytown' --headless --monkey {} --inputs $inputs --seed $seed 2> {}.stderr || echo 'monkey {}: FAULTS, see $out/{}.stderr'"
