#!/usr/bin/env bash
# Loudness of every exported sound, measured by ffmpeg (Debian: apt-get install ffmpeg):
#   build/release/tt_sound_export /tmp/sounds && tools/sound_export/loudness.sh /tmp/sounds
# I is the integrated loudness of ebur128 (a clip shorter than one 400 ms block is padded to
# one with silence); RMS and peak come from astats. The last line is one archery round as heard:
# the tune at the game's music volume 0.45 with the draw, the shot, three pops and the chime.
set -euo pipefail
dir=${1:?usage: loudness.sh DIR}
loudness() { grep -A1 "Integrated loudness" | grep " I:" | tail -1 | awk '{print $2}'; }
printf "%-16s %7s %7s %7s\n" sound LUFS RMS peak
for f in "$dir"/*.wav; do
  stats=$(ffmpeg -hide_banner -nostats -i "$f" -af astats=metadata=0 -f null - 2>&1)
  printf "%-16s %7s %7s %7s\n" "$(basename "$f" .wav)" \
    "$(ffmpeg -hide_banner -nostats -i "$f" -af apad=whole_dur=0.4,ebur128 -f null - 2>&1 | loudness)" \
    "$(echo "$stats" | grep "RMS level dB" | tail -1 | awk '{printf "%.1f", $NF}')" \
    "$(echo "$stats" | grep "Peak level dB" | tail -1 | awk '{printf "%.1f", $NF}')"
done
round=$(ffmpeg -hide_banner -nostats -i "$dir/music_archery.wav" -i "$dir/bow_pull.wav" -i "$dir/arrow_release.wav" \
  -i "$dir/pop.wav" -i "$dir/pop.wav" -i "$dir/pop.wav" -i "$dir/correct.wav" -filter_complex \
  "[0]volume=0.45[m];[1]adelay=4000[a];[2]adelay=8300[b];[3]adelay=8600[c];[4]adelay=8750[d];[5]adelay=8900[e];[6]adelay=9500[f];[m][a][b][c][d][e][f]amix=inputs=7:normalize=0:duration=first,ebur128" \
  -f null - 2>&1 | loudness)
echo "an archery round as heard: $round LUFS"
