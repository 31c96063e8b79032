#!/usr/bin/env python3
"""Starts level 1 headless (--level 1) on level sets that cannot be played and
plays ten seconds: the level must never start, and nothing of a win (stars, a
score, the next level, gold, power) may reach the store. A sound level set is
the control: its level starts."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

GAME = sys.argv[1]

SOUND_LEVEL = {
    "targetbubble": 5, "totalLineNum": 2, "targetcat": 1, "specialType": 0,
    "level_star1": 1, "level_star2": 2, "level_star3": 3,
    "coin_star1": 10, "coin_star2": 20, "coin_star3": 30,
    "forcedFirstBubble": 1, "forcedSecondBubble": 1,
    "targetGrids": [1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                    51, 0, 0, 0, 0, 0, 0, 0, 0, 0],
}


def config_with(level=None, **board):
    root = {"defaultWidth": 480, "defaultHeight": 800, "col": 10, "bubbleRadius": 24,
            "plists": ["res/bubbles.plist", "game_ui.plist"]}
    root.update(board)
    root["level"] = [dict(SOUND_LEVEL, **(level or {}))] * 2
    return json.dumps(root)


CASES = [
    ("the configuration does not parse", '{"col": 10,, "level": [}', False),
    ('"col" written as a text', config_with(col="10"), False),
    ('"col" null', config_with(col=None), False),
    ("no bubble radius", json.dumps({k: v for k, v in json.loads(config_with()).items()
                                     if k != "bubbleRadius"}), False),
    ("a board without a cat", config_with({"targetGrids": [1] * 20}), False),
    ("a special prop of 7", config_with({"specialType": 7}), False),
    ("moves of INT_MAX", config_with({"targetbubble": 2147483647}), False),
    ("gold of -30 for three stars", config_with({"coin_star3": -30}), False),
    ("a sound level", config_with(), True),
]

WIN_KEYS = ("star0", "score0", "_maxLevel", "glod")

failures = []
for name, config, playable in CASES:
    with tempfile.TemporaryDirectory() as work:
        assets = os.path.join(work, "assets")
        data = os.path.join(work, "data")
        os.makedirs(os.path.join(assets, "res"))
        with open(os.path.join(assets, "res", "config"), "w") as f:
            f.write(config)
        script = os.path.join(work, "s.json")
        dump = os.path.join(work, "d.json")
        with open(script, "w") as f:
            json.dump([{"frames": 600}, {"dump": dump}], f)
        run = subprocess.run([GAME, "--headless", "--seed", "1", "--clock", "1700000000",
                              "--data", data, "--assets", assets, "--level", "1",
                              "--script", script], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append("%s: the game exited with %d: %s" % (name, run.returncode,
                                                                run.stderr[-400:]))
            continue
        with open(dump) as f:
            state = json.load(f)
        started = isinstance(state.get("game"), dict)
        if started != playable:
            failures.append("%s: the level %s" % (name, "started" if started else "did not start"))
        if playable:
            continue
        with sqlite3.connect(os.path.join(data, "settings.sqlite")) as db:
            stored = dict(db.execute("SELECT key, value FROM settings"))
        for key in WIN_KEYS:
            if key in stored:
                failures.append("%s: the store holds %s = %r" % (name, key, stored[key]))
        if stored.get("power", 20) != 20:
            failures.append("%s: power is %r" % (name, stored.get("power")))
        if "cannot be played" not in run.stderr + json.dumps(state.get("log", "")):
            failures.append("%s: nothing says the level cannot be played" % name)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
