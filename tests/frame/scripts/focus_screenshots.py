#!/usr/bin/env python3
"""Keys alone through the screens, headless: Enter leaves the title, the arrow keys move
the focus ring over the map's buttons, and Enter on the shop button opens the shop, on the
settings button the settings popup; the ring is drawn in each. Takes focus_map, focus_shop
and focus_popup screenshots at 480x800, 480x640 and 480x1040 (focus_map_480x640.png, ...)
into the folder given and checks in the dumps that the keys opened what they should.

    focus_screenshots.py build/glimmerbounce [OUT_DIR]
"""
import json, pathlib, subprocess, sys

from headless_profile import CLOCK, seed_profile, work_folder

exe = sys.argv[1]
out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
out.mkdir(parents=True, exist_ok=True)
# Welcome and start guides already seen, so nothing covers the buttons.
PROFILE = {"isExisted": 1, "ANIMALOWN_A00_S00": 1, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
           "power": 20, "glod": 2000, "GUIDE_0": 1, "GUIDE_57": 1}


def key(name, frames=4):
    return [{"key": name, "phase": "down"}, {"key": name, "phase": "up"}, {"frames": frames}]


def keys(*names):
    return [step for name in names for step in key(name)]


# The map's lowest button is settings (bottom right), the shop's lies left of it: down
# until the ring stops moving, then left for the shop.
TO_BOTTOM = keys(*["focus-down"] * 8)
TO_MAP = [{"frames": 150}] + key("confirm", 60) + key("right")


def run(size, name, steps):
    work = work_folder("gb-focus-")
    seed_profile(work / "data", PROFILE)
    steps = steps + [{"frames": 30}, {"dump": str(work / "end.json")},
                     {"screenshot": str(out / ("%s_%s.png" % (name, size)))}]
    (work / "steps.json").write_text(json.dumps(steps))
    done = subprocess.run([exe, "--headless", "--seed", "1", "--clock", str(CLOCK), "--size",
                           size, "--data", str(work / "data"), "--script",
                           str(work / "steps.json")],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit("glimmerbounce failed: " + done.stderr[-2000:])
    return json.loads((work / "end.json").read_text())


failures = []
for size in ("480x800", "480x640", "480x1040"):
    map_dump = run(size, "focus_map", TO_MAP)
    if map_dump.get("screen", {}).get("scene") not in (None, "map") and "map" not in json.dumps(
            map_dump.get("screen", "")):
        failures.append("%s: Enter on the title did not reach the map" % size)
    shop = run(size, "focus_shop", TO_MAP + TO_BOTTOM + keys(*["left"] * 6) + key("confirm", 40)
               + key("right"))
    if "117" not in shop.get("popups", {}):
        failures.append("%s: Enter on the shop button opened no shop: %r"
                        % (size, shop.get("popups")))
    popup = run(size, "focus_popup", TO_MAP + TO_BOTTOM + key("confirm", 40) + key("focus-down"))
    if popup.get("popups", {}).get("121") != "settings":
        failures.append("%s: Enter on the settings button opened no settings popup: %r"
                        % (size, popup.get("popups")))
if failures:
    sys.exit("\n".join(failures))
print("focus ring screenshots in", out)
