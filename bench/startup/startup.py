#!/usr/bin/env python3
"""Whole-process start-up and idle figures of the game in a real window.

For each scene: time from exec to the first frame on screen, resident memory, threads and CPU
while idle, read from /proc between 10 and 20 s after start. Each run starts from a fresh home
and data folder. Prints the median of the runs per scene as a table. Run it under an X server
(scripts/bench starts one with xvfb-run)."""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

def proc_cpu_seconds(pid):
    # Nanoseconds on a CPU per thread (schedstat), finer than the 10 ms ticks of /proc/PID/stat;
    # threads that ended before the read are not counted.
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def proc_status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            out[key] = value.strip()
    return int(out["VmRSS"].split()[0]) / 1024.0, int(out["Threads"])


def drop_page_cache():
    # A cold start: nothing of the game, its libraries or its art is in memory.
    os.sync()
    with open("/proc/sys/vm/drop_caches", "w") as f:
        f.write("3\n")


def one_run(game, scene, settle, window, extra, cold):
    home = tempfile.mkdtemp(prefix="tt-bench-")
    log = os.path.join(home, "game.log")
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    cmd = [game, "--scene", scene, "--data-dir", os.path.join(home, "data"), "--log", log] + extra
    os.makedirs(os.path.join(home, "data"))
    if cold:
        drop_page_cache()
    started = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        cpu0, t0 = proc_cpu_seconds(p.pid), time.monotonic()
        time.sleep(window)
        cpu1, t1 = proc_cpu_seconds(p.pid), time.monotonic()
        rss, threads = proc_status(p.pid)
    finally:
        p.send_signal(signal.SIGTERM)  # the game quits as on a closed window and closes its log
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    first = None
    with open(log, errors="replace") as f:
        m = re.search(r"first frame on screen at ([0-9.]+)", f.read())
        if m:
            first = (float(m.group(1)) - started) * 1000.0
    shutil.rmtree(home, ignore_errors=True)
    return {"first_ms": first, "rss_mb": rss, "threads": threads,
            "idle_cpu_pct": 100.0 * (cpu1 - cpu0) / (t1 - t0)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", default="build/release/tallytown")
    ap.add_argument("--scenes", default="menuscreen,activityselectscreen,archery")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--quick", action="store_true", help="one run per scene, a 2 s settle and a 3 s window")
    ap.add_argument("--settle", type=float, default=10.0)
    ap.add_argument("--window", type=float, default=10.0)
    ap.add_argument("--cold", action="store_true", help="drop the page cache before each run (needs root)")
    ap.add_argument("extra", nargs="*", help="more arguments for the game (after --)")
    a = ap.parse_args()
    if a.quick:
        a.runs, a.settle, a.window = 1, 2.0, 3.0
    if not os.environ.get("DISPLAY"):
        sys.exit("startup.py: no X display; run it through scripts/bench")
    if a.cold and not os.access("/proc/sys/vm/drop_caches", os.W_OK):
        sys.exit("startup.py: --cold needs root, to drop the page cache")
    scenes = a.scenes.split(",")
    results = {s: [] for s in scenes}
    # Interleaved, so a slow moment of the machine spreads over every scene.
    for _ in range(a.runs):
        for s in scenes:
            results[s].append(one_run(a.game, s, a.settle, a.window, a.extra, a.cold))
    print(f"| scene | first frame (ms) | resident (MB) | threads | idle CPU (% of a core) |")
    print("|---|---|---|---|---|")
    for s in scenes:
        rs = results[s]
        firsts = [r["first_ms"] for r in rs if r["first_ms"] is not None]
        first = f"{statistics.median(firsts):.0f} ({min(firsts):.0f}-{max(firsts):.0f})" if firsts else "n/a"
        print(f"| {s} | {first} | {statistics.median(r['rss_mb'] for r in rs):.1f} | "
              f"{statistics.median(r['threads'] for r in rs):.0f} | "
              f"{statistics.median(r['idle_cpu_pct'] for r in rs):.2f} |")
    cores = len(os.sched_getaffinity(0))
    print(f"median of {a.runs}{' cold' if a.cold else ''} run(s) per scene on {cores} cores; idle over {a.window:.0f} s after {a.settle:.0f} s")


if __name__ == "__main__":
    main()
