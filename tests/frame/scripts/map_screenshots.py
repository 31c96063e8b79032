#!/usr/bin/env python3
"""Takes the map's screenshots headless: a fresh profile at level 1 and a seeded
profile at level 30 (levels 1 to 29 passed, 17 power with the clock running).
Writes map_level1.png and map_level30.png into the folder given (default: the
working directory) and checks in the dumps that the newest level is open and in
view and that the countdown shows only below full power.

    map_screenshots.py build/glimmerbounce [OUT_DIR]
"""
import json, pathlib, sys

from headless_profile import CLOCK, play, seed_profile, work_folder

exe = sys.argv[1]
out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
out.mkdir(parents=True, exist_ok=True)


def shoot(name, values):
    work = work_folder("gb-map-")
    if values:
        seed_profile(work / "data", values)
    steps = [{"frames": 150}, {"tap": [240, 400]}, {"frames": 60},
             {"dump": str(work / "map.json")}, {"screenshot": str(out / (name + ".png"))}]
    (work / "steps.json").write_text(json.dumps(steps))
    play(exe, work / "data", work / "steps.json")
    return json.loads((work / "map.json").read_text())["map"]


# A profile that has been playing: the first 29 levels passed with 1 to 3 stars.
played = {"isExisted": 1, "ANIMALOWN_A00_S00": 1, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
          "GUIDE_0": 1, "_maxLevel": 29, "glod": 2450, "power": 17,
          "lastTimeStamp": CLOCK - 300}
played.update({"star%d" % i: (i * 7) % 3 + 1 for i in range(29)})

failures = []
for name, values, newest, countdown in (("map_level1", {}, 0, False),
                                        ("map_level30", played, 29, True)):
    state = shoot(name, values)
    if state["newest"] != newest:
        failures.append("%s: newest %d, expected %d" % (name, state["newest"], newest))
    shown = [b for b in state["buttons"] if b["level"] == newest and b["open"]]
    if not shown:
        failures.append("%s: the newest level is not open in view" % name)
    if bool(state["countdown"]) != countdown:
        failures.append("%s: countdown %r" % (name, state["countdown"]))
if failures:
    sys.exit("\n".join(failures))
print("map screenshots in", out)
