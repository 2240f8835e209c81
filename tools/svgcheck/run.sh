#!/bin/sh
# Builds svgcheck into /tmp and checks every sprite; sheets go to $1 (default /tmp/svgcheck).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/svgcheck}
bin=/tmp/svgcheck-bin
mkdir -p "$out"
g++ -std=c++20 -O1 -o "$bin" "$here/svgcheck.cpp" $(sdl2-config --cflags --libs) -lSDL2_image -lSDL2_ttf
exec "$bin" "$here/../../assets/sprites" "$out" "${2:-200}"
