#!/usr/bin/env python3
"""Runs the game headless on fresh and on pre-seeded data directories and checks
the profile and progress it starts with, as the store and the dump show them."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

GAME = sys.argv[1]

FIRST_RUN = {
    "isExisted": 1, "power": 20, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
    "PROP_UNLOCK_LINE": 0, "PROP_UNLOCK_SUPER": 0, "PROP_UNLOCK_SIXBUBBLE": 0,
    "Animal0SelectedSuit": 0, "Animal1SelectedSuit": 0, "Animal2SelectedSuit": 0,
}
for animal in range(3):
    for suit in range(3):
        FIRST_RUN["ANIMALOWN_A%02d_S%02d" % (animal, suit)] = 1 if animal == 0 and suit == 0 else 0

LOCAL_KEYS = ("STATISTICS_ID_BUY_SUIT", "STATISTICS_ID_BUY_PROP", "STATISTICS_ID_USE_PROP",
              "STATISTICS_ID_RELIVE", "STATISTICS_ID_LEVEL_START", "STATISTICS_ID_LEVEL_SUCCESS",
              "STATISTICS_ID_UNLOCK_ANIMAL", "SDK_ID_GOLD_ITEM_1", "SDK_ID_POWER_RECOVERY")
DATA_FILE_FAILURES = ("config file read error", "config file analyse error",
                      "XMLDocument load file error")


def run(data_dir, work):
    script = os.path.join(work, "s.json")
    dump = os.path.join(work, "d.json")
    with open(script, "w") as f:
        json.dump([{"frames": 2}, {"dump": dump}], f)
    subprocess.run([GAME, "--headless", "--seed", "1", "--clock", "1700000000",
                    "--data", data_dir, "--script", script],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(dump) as f:
        return json.load(f)


def stored(data_dir):
    with sqlite3.connect(os.path.join(data_dir, "settings.sqlite")) as db:
        return dict(db.execute("SELECT key, value FROM settings"))


def seed(data_dir, values):
    os.makedirs(data_dir, exist_ok=True)
    with sqlite3.connect(os.path.join(data_dir, "settings.sqlite")) as db:
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
        db.executemany("INSERT INTO settings VALUES (?, ?)", values.items())


failures = []


def expect(what, got, want):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


with tempfile.TemporaryDirectory() as work:
    fresh = os.path.join(work, "fresh")
    dump = run(fresh, work)
    store = stored(fresh)
    for key, value in FIRST_RUN.items():
        expect("store " + key, store.get(key), value)
        expect("dump settings " + key, dump["settings"].get(key), value)
    profile = dump["profile"]
    expect("profile power", profile["power"], 20)
    expect("profile maxPower", profile["maxPower"], 20)
    expect("profile recoveryTime", profile["recoveryTime"], 15)
    expect("profile gold", profile["gold"], 0)
    expect("profile selectedAnimal", profile["selectedAnimal"], 0)
    expect("config maxLevel", dump["config"]["maxLevel"], 0)
    expect("config currentLevel", dump["config"]["currentLevel"], 0)
    expect("config signState", dump["config"]["signState"], 1)
    # The data files load at a real start: the text table is read before the
    # resource search paths exist, so it must be found at the asset root.
    for key in LOCAL_KEYS:
        texts = (profile["localStrings"] or {}).get(key) or [""]
        expect("local string " + key + " present", bool(texts[0]), True)
    expect("config loaded", dump["config"]["configLoaded"], True)
    expect("tutorials loaded", dump["config"]["tutorials"] > 0, True)
    for line in dump["log"]:
        for failure in DATA_FILE_FAILURES:
            if failure in line:
                failures.append("logged at start: " + line)

    for stored_level, level in ((75, 59), (-3, 0), (12, 12)):
        data = os.path.join(work, "seeded%d" % stored_level)
        seed(data, {"_maxLevel": stored_level, "isExisted": 1})
        config = run(data, work)["config"]
        expect("_maxLevel %d maxLevel" % stored_level, config["maxLevel"], level)
        expect("_maxLevel %d currentLevel" % stored_level, config["currentLevel"], level)

for line in failures:
    print(line)
sys.exit(1 if failures else 0)
