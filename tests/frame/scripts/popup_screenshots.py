#!/usr/bin/env python3
"""Takes the pause and settings popups' screenshots headless: the settings popup from the
map's settings button, and the pause popup from level 1's pause button with its music
switch turned off, so both looks of a switch are in the pictures. Writes settings.png and
pause.png into the folder given (default: the working directory) and checks in the dumps
that each popup is up, that the music switch stored music off, and that the level paused.

    popup_screenshots.py build/glimmerbounce [OUT_DIR]
"""
import json, pathlib, sys

from headless_profile import play, seed_profile, work_folder

exe = sys.argv[1]
out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
out.mkdir(parents=True, exist_ok=True)
PROFILE = {"isExisted": 1, "ANIMALOWN_A00_S00": 1, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
           "power": 20, "GUIDE_0": 1}
SETTINGS_BUTTON = [440, 42]  # bottom right of the map
PAUSE_BUTTON = [440, 758]  # top right of the level
PAUSE_MUSIC = [180, 510]  # the pause popup's music switch


def run(steps):
    work = work_folder("gb-popup-")
    seed_profile(work / "data", PROFILE)
    for step in steps:
        if "dump" in step:
            step["dump"] = str(work / step["dump"])
    (work / "steps.json").write_text(json.dumps(steps))
    play(exe, work / "data", work / "steps.json")
    return json.loads((work / "popup.json").read_text())


failures = []
settings = run([{"frames": 150}, {"tap": [240, 400]}, {"frames": 60}, {"tap": SETTINGS_BUTTON},
                {"frames": 40}, {"dump": "popup.json"},
                {"screenshot": str(out / "settings.png")}])
if settings["popups"].get("121") != "settings":
    failures.append("the settings button opened no settings popup: %r" % settings["popups"])

# Level 1 greets with its guide after ready-go; a tap closes it before the pause.
pause = run([{"seed": 1, "clock": 1700000000, "level": 1}, {"frames": 420},
             {"tap": [240, 400]}, {"frames": 30}, {"tap": PAUSE_BUTTON}, {"frames": 40}, {"tap": PAUSE_MUSIC}, {"frames": 10},
             {"dump": "popup.json"}, {"screenshot": str(out / "pause.png")}])
if pause["popups"].get("111") != "pause" or not pause["game"]["paused"]:
    failures.append("the pause button did not pause the level: %r" % pause["popups"])
if pause["settings"].get("bgSound") != 1:
    failures.append("the music switch did not store music off: %r" % pause["settings"])
if failures:
    sys.exit("\n".join(failures))
print("popup screenshots in", out)
