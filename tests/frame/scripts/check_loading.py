#!/usr/bin/env python3
"""Runs the loading-screen script headless on a fresh data directory and checks
the scene flow and the single advertisement request in the dumps."""
import json, sys, pathlib

from headless_profile import play, seed_profile, work_folder

exe, script = sys.argv[1], sys.argv[2]
work = work_folder("gb-loading-")
steps = pathlib.Path(script).read_text().replace("DUMP_DIR", str(work))
(work / "steps.json").write_text(steps)
# A player who has seen the map's welcome guide: with the guide up, the map leaves
# the back key to the guide, and this flow is about the title screen.
seed_profile(work / "data", {"GUIDE_0": 1})
play(exe, work / "data", work / "steps.json")

def dump(name):
    return json.loads((work / (name + ".json")).read_text())

def layers(d):
    return [c["class"] for c in d["scene"]["children"]]

def ad_requests(d):
    return [c for c in d["host"] if c["method"] == "BuyAction"]

failures = []
def check(ok, what):
    if not ok: failures.append(what)

loading, early, first_map = dump("loading"), dump("early_tap"), dump("map")
again, map_again = dump("again"), dump("map_again")
check(layers(loading) == ["kbLoadingLayer"], "loading screen after 10 frames: %s" % layers(loading))
check(layers(early) == ["kbLoadingLayer"], "an early tap must do nothing: %s" % layers(early))
check("112" in first_map["popups"], "map layer (tag 112) after the tap: %s" % first_map["popups"])
requests = sum(len(ad_requests(d)) for d in (loading, early, first_map, again, map_again))
check(requests == 1, "one advertisement request, got %d" % requests)
check(layers(again) == ["kbLoadingLayer"], "back on the map shows the loading screen")
check("112" in map_again["popups"], "a tap returns to the map")
# Two back keys in one frame open the title once: one tap is back on the map.
double_back, after_double = dump("double_back"), dump("map_after_double_back")
check(layers(double_back) == ["kbLoadingLayer"], "two back keys show the loading screen")
check("112" in after_double["popups"],
      "one tap after two back keys returns to the map: %s" % layers(after_double))
for key in ("frameSize", "designSize", "visibleOrigin", "visibleSize", "scaleY"):
    check(key in first_map["fit"], "fit." + key)
if failures:
    sys.exit("\n".join(failures))
print("loading screen flow: ok")
