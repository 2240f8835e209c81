#!/usr/bin/env python3
"""How soon a calm screen answers a touch: clicks the menu's play button through XTest after
the menu has idled, then watches the screen until the picture changes. Run under an X server
(xvfb-run) with a game already showing the menu; prints milliseconds from click to change."""
import ctypes
import statistics
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]

d = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(d)
ALL_PLANES = ctypes.c_ulong(-1).value


def patch(x, y, w=24, h=24):
    # XDestroyImage is a C macro; these images are small and a run takes a few hundred.
    img = x11.XGetImage(d, root, x, y, w, h, ALL_PLANES, 2)  # ZPixmap
    return tuple(x11.XGetPixel(img, i, j) for j in range(0, h, 4) for i in range(0, w, 4))


def one(x, y, settle):
    time.sleep(settle)  # long enough for the calm rate
    xtst.XTestFakeMotionEvent(d, -1, x, y, 0)
    x11.XFlush(d)
    time.sleep(0.3)
    before = patch(x - 12, y - 12)
    t0 = time.monotonic()
    xtst.XTestFakeButtonEvent(d, 1, 1, 0)
    x11.XFlush(d)
    while time.monotonic() - t0 < 1.0:
        if patch(x - 12, y - 12) != before:
            break
    ms = (time.monotonic() - t0) * 1000
    xtst.XTestFakeButtonEvent(d, 1, 0, 0)
    x11.XFlush(d)
    return ms


if __name__ == "__main__":
    x, y = int(sys.argv[1]), int(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    got = [one(x, y, 3.0) for _ in range(runs)]
    print("touch to change ms:", " ".join(f"{g:.1f}" for g in got), f"median {statistics.median(got):.1f}")
