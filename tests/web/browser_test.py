#!/usr/bin/env python3
"""The browser build played in headless Chromium with touch input, as a child on a phone
turned sideways would: tap to start, menu, carousel, a whole archery game; then the page is
reloaded on a tablet-shaped window and the star record must still be there. Last, every
scene is opened from a link (?scene=NAME) and must run.

    python3 tests/web/browser_test.py --site build/web [--out DIR]

Prints what it measured (time to the "tap to start" screen, from the tap to the first frame,
archery frame times) as one JSON line, and ends with "N passed, N failed"."""
import argparse
import json
import os
import sys
import threading
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "..", "tools", "web"))
from cdp import Browser  # noqa: E402
import serve  # noqa: E402

# Window pixels from the game's own query, turned into the page's CSS pixels.
LOCATE = """(name => {
  const at = Module.ccall('tt_web_locate', 'string', ['string'], [name]);
  if (!at) return null;
  const [x, y] = at.split(' ').map(Number), c = Module.canvas, r = c.getBoundingClientRect();
  return [r.left + x * r.width / c.width, r.top + y * r.height / c.height];
})"""
FILLS_WINDOW = """(() => {
  const c = Module.canvas, dpr = window.devicePixelRatio;
  return Math.abs(c.width - innerWidth * dpr) <= 1 && Math.abs(c.height - innerHeight * dpr) <= 1;
})()"""


class Play:
    def __init__(self, browser, out):
        self.b = browser
        self.out = out
        self.passed = 0
        self.failed = []

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
            print(f"FAILED: {what}", flush=True)

    def scene(self):
        return self.b.evaluate("Module.ccall('tt_web_scene', 'string', [], [])")

    def setting(self, key):
        return self.b.evaluate(f"Module.ccall('tt_web_setting', 'number', ['string'], [{json.dumps(key)}])")

    def locate(self, name):
        return self.b.evaluate(f"{LOCATE}({json.dumps(name)})")

    def tap(self, name, timeout=15):
        at = self.b.wait_for(f"{LOCATE}({json.dumps(name)})", timeout, f"{name} on screen")
        self.b.tap(*at)

    def wait_scene(self, name, timeout=15):
        self.b.wait_for(f"Module.ccall('tt_web_scene', 'string', [], []) === {json.dumps(name)}", timeout,
                        f"the scene {name} (now {self.scene()})")

    def start(self, shot=None):
        """Waits for "tap to start", taps it and waits for the first frame; returns the times."""
        self.b.wait_for("window.ttReady === true", 90, "the tap-to-start screen")
        if shot:
            self.shot(shot)
        self.check(self.b.evaluate("document.getElementById('label').textContent") == "Tap to start",
                   "the start screen says Tap to start")
        at = self.b.evaluate("(() => { const r = document.getElementById('go').getBoundingClientRect();"
                             " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        self.b.tap(*at)
        self.b.wait_for("window.ttFirstFrameAt > 0", 30, "the first frame after the tap")
        return self.b.evaluate("({ready: window.ttReadyAt, afterTap: window.ttFirstFrameAt - window.ttTapAt})")

    def shot(self, name):
        self.b.screenshot(os.path.join(self.out, name))

    def play_archery(self, timeout=240):
        """Shoots whenever the shoot button shows, until the game-over panel opens."""
        deadline = time.monotonic() + timeout
        shots = 0
        while time.monotonic() < deadline:
            if self.locate("GameOverPanel"):
                return shots
            if self.locate("ShootButton"):
                self.tap("ShootButton")
                shots += 1
                self.b.wait_for(f"!{LOCATE}('ShootButton')", 10, "the shot to go")
            time.sleep(0.2)
        raise AssertionError(f"no game-over panel after {timeout} s ({shots} shots)")


def run(site, out):
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.startswith("web_") and old.endswith(".png"):
            os.remove(os.path.join(out, old))
    server = serve.make_server(site, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    figures = {}
    # A phone turned sideways: wider than 16:9, so the game shows bars at the sides.
    with Browser(844, 390, scale=2, mobile=True) as browser:
        p = Play(browser, out)
        try:
            browser.navigate(url)
            figures["firstLoad"] = p.start(shot="web_start.png")
            p.check(browser.evaluate(FILLS_WINDOW), "the canvas fills the phone's window")
            p.wait_scene("menuscreen")
            p.check(p.setting("numstars0") == -1, "a new browser has no archery record")
            p.check(browser.wait_for("Module.SDL2 && Module.SDL2.audioContext && "
                                     "Module.SDL2.audioContext.state === 'running'", 10, "the sound to start"),
                    "the sound runs after the start tap")
            greeting = browser.wait_for("Module.ccall('tt_web_speaking', 'string', [], [])", 10, "the voice")
            figures["greeting"] = greeting
            time.sleep(1)
            p.shot("web_menu.png")
            p.tap("PlayButton")
            p.wait_scene("activityselectscreen")
            time.sleep(1)
            p.shot("web_carousel.png")
            p.tap("PlayButton")
            p.wait_scene("archery")
            time.sleep(2)
            p.shot("web_archery.png")
            browser.evaluate("Module.ccall('tt_web_frame_stats', 'string', ['number'], [1])")
            figures["archeryShots"] = p.play_archery()
            figures["archery"] = json.loads(browser.evaluate(
                "Module.ccall('tt_web_frame_stats', 'string', ['number'], [1])"))
            record = p.setting("numstars0")
            p.check(record >= 0, "the finished archery game wrote its record")
            browser.wait_for("Module.ttPersist.idle()", 10, "the record to reach IndexedDB")
            p.shot("web_gameover.png")

            # A tablet held sideways: 4:3, so the bars are above and below.
            browser.resize(1024, 768, scale=1, mobile=True)
            browser.evaluate("window.ttOldPage = true")
            browser.reload()
            browser.wait_for("window.ttOldPage === undefined", 30, "the page to reload")
            figures["reload"] = p.start()
            p.check(browser.evaluate(FILLS_WINDOW), "the canvas fills the tablet's window")
            p.wait_scene("menuscreen")
            p.check(p.setting("numstars0") == record, f"the record {record} survives a reload")
            p.tap("PlayButton")
            p.wait_scene("activityselectscreen")
            time.sleep(1)
            p.shot("web_records.png")
            # Turned sideways while playing: the picture follows and taps still land.
            browser.resize(844, 390, scale=2, mobile=True)
            browser.wait_for(FILLS_WINDOW, 10, "the canvas to follow the turn")
            p.tap("PlayButton")
            p.wait_scene("archery")

            # Every scene starts from a link and runs.
            for name in browser.evaluate("Module.ccall('tt_web_scenes', 'string', [], [])").split(","):
                browser.evaluate("window.ttOldPage = true")
                browser.navigate(f"{url}?scene={name}")
                browser.wait_for("window.ttOldPage === undefined", 30, "the page to load")
                p.start()
                time.sleep(1.5)
                p.check(p.scene() == name, f"?scene={name} opens {name} (saw {p.scene()})")
                frames = json.loads(browser.evaluate("Module.ccall('tt_web_frame_stats', 'string', ['number'], [0])"))
                p.check(frames["frames"] > 10, f"{name} runs ({frames['frames']} frames)")
                p.shot(f"web_scene_{name}.png")
        except (AssertionError, RuntimeError) as e:
            p.check(False, str(e))
            try:
                p.shot("web_failure.png")
            except RuntimeError:
                pass
            for line in browser.console[-20:]:
                print(f"  console: {line}")
        for error in browser.exceptions:
            p.check(False, f"the page threw: {error.splitlines()[0]}")
    server.shutdown()
    print(json.dumps(figures), flush=True)
    print(f"screenshots in {out}")
    print(f"{p.passed} passed, {len(p.failed)} failed")
    return 0 if not p.failed else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True, help="the browser build (build/web)")
    parser.add_argument("--out", help="where screenshots go (default SITE/test)")
    args = parser.parse_args()
    return run(args.site, args.out or os.path.join(args.site, "test"))


if __name__ == "__main__":
    sys.exit(main())
