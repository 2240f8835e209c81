#!/usr/bin/env python3
"""Writes the apple jump end-to-end scripts by playing the game through --control.

The hero runs by himself, so a script has to tap at the right moments. This bot plays the
seeded run the e2e test makes (--headless --seed 7, fresh data folder), reads the scene
from `dump` before each frame, taps when a child would, and records every command it sent;
the recording replays exactly. Run it again after changing the levels or the hero:

    python3 tools/playbot/applejump.py build/release/tallytown tests/e2e
"""
import json
import os
import subprocess
import sys
import tempfile

RIGHT_HEDGE = 23.9
# Heights of apples that rest on a ledge: those need a longer run-up.
ON_LEDGES = (-1.3 + 1.0, 0.5 + 0.6)
# A jump from here, running right, takes the hero into the apple by the right hedge and,
# after he bounces off the hedge, back through it before it has gone.
TWICE_FROM, TWICE_TO = 22.82, 22.92


class Session:
    def __init__(self, game, settings, scene):
        self.data = tempfile.mkdtemp()
        with open(os.path.join(self.data, "settings.ini"), "w") as f:
            f.write("".join(f"{k}={v}\n" for k, v in settings.items()))
        args = [game, "--headless", "--seed", "7", "--data-dir", self.data, "--control"]
        if scene:
            args += ["--scene", scene]
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        self.frames_waiting = 0

    def send(self, cmd, record=True):
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        if not answer.get("ok", False):
            raise SystemExit(f"{cmd}: {answer}")
        if record:
            if cmd.startswith("wait "):
                self.frames_waiting += round(float(cmd.split()[1]) * 60)
            else:
                self.flush()
                self.lines.append(cmd)
        return answer

    def flush(self):
        if self.frames_waiting:
            self.lines.append(f"wait {self.frames_waiting / 60:.4f}".rstrip("0").rstrip("."))
            self.frames_waiting = 0

    def frames(self, n):
        self.send(f"wait {n / 60:.6f}")

    def scene(self):
        return {o["name"]: o for o in self.send("dump", record=False)["objects"]}

    def note(self, text):
        self.flush()
        self.lines.append("# " + text)

    def close(self):
        self.flush()
        self.p.stdin.close()
        self.p.wait()


def worth_a_jump(apple, x, y, ahead_sign, twice):
    ax, ay = apple["position"][0], apple["position"][1]
    ahead, up = (ax - x) * ahead_sign, ay - y
    if up < 0.8 or up > 3.3:
        return False
    # The apple by the hedge: on the way back it counts once; with `twice` it comes last.
    if ax > RIGHT_HEDGE - 2 and (twice or ahead_sign > 0):
        return False
    if any(abs(ay - h) < 0.01 for h in ON_LEDGES):
        return 1.8 < ahead < 3.0
    return 0.3 < ahead < 1.5


def play_level(s, level, target, twice):
    seen = set()
    while True:
        o = s.scene()
        if o["NextLevelButton"]["active"] or o["GameOverPanel"]["active"]:
            return int(o["ScoreText"]["text"][1:])
        # the door once the count is reached, and the arrow back to it from far right
        for shown in ("Door", "WayArrow"):
            if o[shown]["active"] and shown not in seen:
                seen.add(shown)
                s.send(f"expect active {shown}")
                if shown == "Door":
                    s.send(f'expect text ScoreText ":{target}"')
        hero, body = o["Hero"], o["HeroBody"]
        x, y = hero["position"][0], hero["position"][1]
        right = 1 if body["scale"][0] > 0 else -1
        jumping = body.get("sprite") == "applejump/hero_jump"
        count = int(o["ScoreText"]["text"][1:])
        jump = False
        if hero["active"] and not jumping:
            if twice and count == target - 1:
                jump = right > 0 and TWICE_FROM < x < TWICE_TO
            elif twice or not o["Door"]["active"]:
                jump = any(name.startswith(f"Level{level}Apple") and a["active"] and abs(a["scale"][0] - 1) < 1e-4
                           and worth_a_jump(a, x, y, right, twice) for name, a in o.items())
        if jump:
            s.send("tap-screen 900 500")
        else:
            s.frames(1)


def play_game(s, twice):
    s.frames(1)
    s.send("expect scene applejump")
    counts = []
    for level in range(3):
        target = int(s.scene()["TitleText"]["text"].split()[1])
        s.note(f"level {level + 1}: {target} apples")
        s.send(f'expect text TitleText "Collect {target} Candies !"')
        s.send("expect inactive Door")
        count = play_level(s, level, target, twice)
        counts.append((target, count))
        s.send(f'expect text ScoreText ":{count}"')
        s.send("expect inactive Hero")
        if level < 2:
            s.send("expect active NextLevelButton")
            s.frames(30)
            s.send("tap NextLevelButton")
            s.send(f"expect active Level{level + 1}")
            s.send(f"expect inactive Level{level}")
            s.send('expect text ScoreText ":0"')
            s.send("expect active Hero")
    return counts


def write(path, header, s):
    s.close()
    with open(path, "w") as f:
        f.write("\n".join(header + s.lines) + "\n")


def exact(game, out):
    s = Session(game, {"numstars0": 5, "numstars1": 5}, None)
    s.send("tap PlayButton")
    s.send("wait 0.2")
    s.send("expect scene activityselectscreen")
    s.send('expect text StarScoreText "10/25"')
    for _ in range(4):
        s.send("tap NextButton")
    s.send('expect text LevelTitleText "Apple Jump"')
    s.send("wait 1.3")
    s.send("tap PlayButton")
    s.send("wait 0.1")
    counts = play_game(s, twice=False)
    assert all(t == c for t, c in counts), counts
    s.send("wait 0.1")
    s.send("expect active GameOverPanel")
    s.send('expect text GameOverScoreText "Score : 5"')
    s.send("expect active GameOverStar4")
    s.send("expect setting numstars4 5")
    s.send("wait 3.5")
    s.send("tap GameOverBackButton")
    s.send("wait 0.1")
    s.send("expect scene activityselectscreen")
    s.send('expect text LevelTitleText "Apple Jump"')
    s.send('expect text StarScoreText "15/25"')
    write(out, ["#! setting numstars0 5", "#! setting numstars1 5",
                "# From the carousel's fifth card (ten stars open it), every level is played to exactly",
                "# its number of apples: five stars, \"numstars4\" = 5, and the panel's back button returns",
                "# to the carousel on the same card. Tap moments come from tools/playbot/applejump.py."], s)


def over(game, out):
    s = Session(game, {"numstars4": 4}, "applejump")
    counts = play_game(s, twice=True)
    assert all(c > t for t, c in counts), counts
    s.send("wait 0.1")
    s.send("expect active GameOverPanel")
    s.send('expect text GameOverScoreText "Score : 2"')
    s.send("expect active GameOverStar1")
    s.send("expect inactive GameOverStar2")
    s.send("expect setting numstars4 4")
    s.send("wait 3.5")
    s.send("tap GameOverRestartButton")
    s.send("wait 0.1")
    s.send("expect scene applejump")
    s.send("expect inactive GameOverPanel")
    s.send("expect active Level0")
    s.send("expect inactive Level2")
    s.send('expect text ScoreText ":0"')
    s.send("expect active Hero")
    write(out, ["#! setting numstars4 4", "#! args --scene applejump",
                "# In every level the apple by the right hedge is caught twice (a jump just past it brings",
                "# the hero back through it after the hedge), so each level ends one over: two stars, and",
                "# the higher record stays. Restart then begins again at the first level.",
                "# Tap moments come from tools/playbot/applejump.py."], s)


if __name__ == "__main__":
    game, folder = sys.argv[1], sys.argv[2]
    exact(game, os.path.join(folder, "applejump_exact.tts"))
    over(game, os.path.join(folder, "applejump_over.tts"))
