#!/usr/bin/env python3
"""Draws a waveform and a spectrogram of each WAV file as a PNG beside it.

    python3 plot_waveforms.py WAV_DIR

Standard library only, so it runs anywhere the game builds. Top half: the waveform (grey
lines at +-0.25, the effects' target peak). Bottom half: the spectrum over time, 0 to 11 kHz,
brighter is louder.
"""
import cmath
import math
import struct
import sys
import wave
import zlib
from pathlib import Path

WIDTH, WAVE_H, SPEC_H = 900, 160, 160
FFT = 512
MAX_HZ = 11025


def read_wav(path):
    with wave.open(str(path)) as w:
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
    count = len(frames) // 2
    return [s / 32768.0 for s in struct.unpack(f"<{count}h", frames)], rate


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    out = [0j] * n
    for k in range(n // 2):
        t = cmath.exp(-2j * math.pi * k / n) * odd[k]
        out[k], out[k + n // 2] = even[k] + t, even[k] - t
    return out


def waveform_rows(samples):
    rows = [[(255, 255, 255)] * WIDTH for _ in range(WAVE_H)]
    mid = WAVE_H // 2
    for y in (mid - int(0.25 * mid), mid + int(0.25 * mid), mid):
        rows[y] = [(215, 215, 215)] * WIDTH
    per = max(1, len(samples) // WIDTH)
    for x in range(WIDTH):
        chunk = samples[x * per:(x + 1) * per] or [0.0]
        top = mid - int(max(chunk) * mid)
        bottom = mid - int(min(chunk) * mid)
        for y in range(max(0, top), min(WAVE_H, bottom + 1)):
            rows[y][x] = (40, 90, 170)
    return rows


def spectrogram_rows(samples, rate):
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / FFT) for i in range(FFT)]
    columns = min(WIDTH, max(1, len(samples) // 256))
    hop = max(1, (len(samples) - FFT) // columns) if len(samples) > FFT else 1
    bins = int(MAX_HZ / rate * FFT)
    mags = []
    for c in range(columns):
        seg = samples[c * hop:c * hop + FFT]
        seg = seg + [0.0] * (FFT - len(seg))
        spectrum = fft([complex(s * w) for s, w in zip(seg, window)])
        mags.append([20 * math.log10(abs(v) + 1e-9) for v in spectrum[:bins]])
    rows = []
    for y in range(SPEC_H):
        b = int((SPEC_H - 1 - y) / SPEC_H * bins)
        row = []
        for x in range(WIDTH):
            db = mags[min(columns - 1, x * columns // WIDTH)][b]
            level = max(0.0, min(1.0, (db + 60) / 60))
            row.append((int(255 * level), int(200 * level * level), int(80 + 120 * level)))
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for wav in sorted(Path(sys.argv[1]).glob("*.wav")):
        samples, rate = read_wav(wav)
        write_png(wav.with_suffix(".png"), waveform_rows(samples) + spectrogram_rows(samples, rate))
        print(wav.with_suffix(".png"))


if __name__ == "__main__":
    main()
