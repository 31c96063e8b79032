#!/usr/bin/env python3
"""Takes the shop's screenshots headless through the real way in: title, map, a tap
on level 1 opens the pre-level page; the map's shop button opens the suits page.
Writes shop_prelevel.png and shop_suits.png into the folder given (default: the
working directory). Then taps the start point the dump gives and checks that 3
power are charged, the level start is reported to the host and the level runs;
and that the back key closes the suits page.

    shop_screenshots.py build/glimmerbounce [OUT_DIR]
"""
import json, pathlib, sys

from headless_profile import play, seed_profile, work_folder

exe = sys.argv[1]
out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
out.mkdir(parents=True, exist_ok=True)
SHOP_BUTTON = [44, 48]  # the map's shop button, bottom left
# Welcome and start guides already seen, so nothing covers the pages.
PROFILE = {"isExisted": 1, "ANIMALOWN_A00_S00": 1, "MAX_POWER": 20, "RECONVER_TIME_STR": 15,
           "power": 20, "glod": 2000, "GUIDE_0": 1, "GUIDE_57": 1}
TO_MAP = [{"frames": 150}, {"tap": [240, 400]}, {"frames": 60}]


def run(steps):
    """Runs the steps on a fresh copy of the profile; returns the dumps by name."""
    work = work_folder("gb-shop-")
    seed_profile(work / "data", PROFILE)
    names = []
    for step in steps:
        if "dump" in step:
            names.append(step["dump"])
            step["dump"] = str(work / (step["dump"] + ".json"))
    (work / "steps.json").write_text(json.dumps(steps))
    play(exe, work / "data", work / "steps.json")
    return {n: json.loads((work / (n + ".json")).read_text()) for n in names}


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


level1 = [b for b in run(TO_MAP + [{"dump": "map"}])["map"]["map"]["buttons"]
          if b["level"] == 0]
if not level1:
    sys.exit("level 1 is not in view on the map")
tap_level1 = {"tap": [level1[0]["x"], level1[0]["y"]]}

pre = run(TO_MAP + [tap_level1, {"frames": 60}, {"dump": "pre"},
                    {"screenshot": str(out / "shop_prelevel.png")}])["pre"]
shop = pre.get("shop")
expect(shop and shop["view"] == "prelevel" and shop["animal"] == 0 and shop["page"] == 0,
       "the pre-level page did not open on the penguin: %r" % shop)

if shop:
    started = run(TO_MAP + [tap_level1, {"frames": 60}, {"tap": shop["start"]},
                            {"frames": 120}, {"dump": "flying"}, {"frames": 40},
                            {"dump": "level"}])
    flying, level = started["flying"], started["level"]
    expect(flying["profile"]["power"] == 20, "power charged before the icon landed")
    expect(level["profile"]["power"] == 17, "power after the start: %r" % level["profile"]["power"])
    events = [c["arguments"] for c in level["hostCalls"] if c["method"] == "ExtrasEvents"]
    expect(["level_start", "1"] in events, "no level start event: %r" % events)
    expect("game" in level and level["game"]["level"] == 0, "level 1 is not running")

suits = run(TO_MAP + [{"tap": SHOP_BUTTON}, {"frames": 60}, {"dump": "suits"},
                      {"screenshot": str(out / "shop_suits.png")}, {"back": True},
                      {"frames": 30}, {"dump": "closed"}])
shop = suits["suits"].get("shop")
expect(shop and shop["view"] == "suits", "the shop button did not open the suits page: %r" % shop)
expect("shop" not in suits["closed"] and "117" not in suits["closed"]["popups"],
       "the back key left the shop up")

if failures:
    sys.exit("\n".join(failures))
print("shop screenshots in", out)
