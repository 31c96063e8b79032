#!/usr/bin/env python3
"""The map's power countdown runs on the virtual clock: a profile at 17 of 20 power whose
regeneration period started at the clock start waits on the map. One second before the
15 minutes are up the countdown shows 00:00 and the power is unchanged; a second later one
power has come and the countdown starts again at 14:59.

    map_countdown.py build/glimmerbounce
"""
import json, pathlib, sys

from headless_profile import CLOCK, play, seed_profile, work_folder

exe = sys.argv[1]
PERIOD = 15 * 60  # seconds per power
PROFILE = {"isExisted": 1, "ANIMALOWN_A00_S00": 1, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
           "power": 17, "lastTimeStamp": CLOCK, "GUIDE_0": 1}
TO_MAP = [{"frames": 150}, {"tap": [240, 400]}, {"frames": 60}]
MAP_FRAME = 211  # the frame the steps above end on


def at(seconds):
    """The frame half a second into the given second of the clock."""
    return seconds * 60 + 30


work = work_folder("gb-countdown-")
seed_profile(work / "data", PROFILE)

marks = [("map", MAP_FRAME), ("last_second", at(PERIOD - 1)), ("one_more", at(PERIOD))]
steps = list(TO_MAP)
frame = MAP_FRAME
for name, when in marks:
    steps += [{"frames": when - frame}, {"dump": str(work / (name + ".json"))}]
    frame = when
(work / "steps.json").write_text(json.dumps(steps))
play(exe, work / "data", work / "steps.json", timeout=600)
dumps = {name: json.loads((work / (name + ".json")).read_text()) for name, _ in marks}

expected = {  # name: (seconds on the clock, power, countdown shown)
    "map": (3, 17, "14:56"),
    "last_second": (PERIOD - 1, 17, "00:00"),
    "one_more": (PERIOD, 18, "14:59"),
}
failures = []
for name, (seconds, power, countdown) in expected.items():
    dump = dumps[name]
    shown = dump["map"] and dump["map"]["countdown"]
    got = (dump["time"] - CLOCK, dump["profile"]["power"], shown)
    if got != (seconds, power, countdown):
        failures.append("%s: (seconds, power, countdown) %r, expected %r"
                        % (name, got, (seconds, power, countdown)))
if failures:
    sys.exit("\n".join(failures))
print("the countdown follows the virtual clock")
