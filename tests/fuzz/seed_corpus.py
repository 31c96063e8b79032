#!/usr/bin/env python3
"""Writes the fuzz targets' seeds (tests/fuzz/corpus/<target>/) from the shipped
files: the authored data under assets/, the generated asset tree of a normal
build (build/assets) and the replay scripts. Run it after the formats change:
    tests/fuzz/seed_corpus.py [BUILD_DIR]
Seeds are kept small (a few of the smallest files of each kind), so a fuzzer
mutates them quickly and the suite replays them in well under a second."""
import json, os, re, shutil, struct, subprocess, sys, tempfile

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
build = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(root, "build")
assets = os.path.join(build, "assets")
corpus = os.path.join(root, "tests", "fuzz", "corpus")


def fresh(target):
    folder = os.path.join(corpus, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def copy(target, paths):
    folder = fresh(target)
    for path in paths:
        shutil.copy(path, os.path.join(folder, os.path.basename(path)))


def files_of(kind_test, suffix, count):
    found = []
    for folder, _, names in os.walk(assets):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith(suffix) and kind_test(path):
                found.append((os.path.getsize(path), path))
    found.sort()
    # Distinct names only: several effects share a file name in their own folders.
    seen, picked = set(), []
    for _, path in found:
        if os.path.basename(path) not in seen:
            seen.add(os.path.basename(path))
            picked.append(path)
    return picked[:count]


def text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def without_comments(source):
    return json.loads(re.sub(r"//[^\n]*", "", source))


config = os.path.join(root, "assets", "res", "config")
folder = fresh("config")
shutil.copy(config, os.path.join(folder, "shipped_config"))
for s in ("way_win", "level_lose", "skill_red"):
    shutil.copy(os.path.join(root, "tests", "replay", "assets", s, "res", "config"),
                os.path.join(folder, s + "_config"))
# Each a different mix: plain, locks and chains, specials, markers.
levels = without_comments(text(config))["level"]
folder = fresh("level")
for i in (0, 9, 19, 29, 44, 59):
    with open(os.path.join(folder, "level%02d.json" % (i + 1)), "w") as f:
        json.dump(levels[i], f)
tutorials = os.path.join(root, "assets", "res", "TutorialList.xml")
copy("tutorials", [tutorials])
with open(os.path.join(corpus, "tutorials", "three_records.xml"), "w") as f:
    lines = text(tutorials).splitlines()
    records = [l for l in lines if l.strip().startswith("<") and "GuideID" in l][:3]
    f.write("<TutorialList>\n" + "\n".join(records) + "\n</TutorialList>\n")
copy("texttable", [os.path.join(root, "assets", "LocalPackConfig")])
copy("spritesheet", files_of(lambda p: "<key>frames</key>" in text(p), ".plist", 4))
copy("particles", files_of(lambda p: "<key>frames</key>" not in text(p), ".plist", 4))
copy("bmfont", files_of(lambda p: True, ".fnt", 3))
copy("layout", files_of(lambda p: "root" in json.loads(text(p)), ".ExportJson", 3)
     + [os.path.join(assets, "startLayer", "startLayer.json")])
copy("armature", files_of(lambda p: '"armatures"' in text(p), ".ExportJson", 4))
copy("image", files_of(lambda p: True, ".png", 4))
small_jpeg = os.path.join(corpus, "image", "map_bg3_small.jpg")
subprocess.run(["convert", os.path.join(assets, "MainMapLayer", "map_bg3.jpg"), "-resize", "24x40",
                small_jpeg], check=True)
# The atlas label's seeds: the cell size, first character and text the game uses,
# then its digit images.
folder = fresh("atlaslabel")
for name, width, height, first, label in (("combo_number.png", 78, 100, "0", "12"),
                                          ("font_score_yellow.png", 30, 40, "/", "1234/5")):
    small = os.path.join(tempfile.mkdtemp(), name)
    subprocess.run(["convert", os.path.join(assets, "res", name), "-resize", "25%", small], check=True)
    with open(small, "rb") as f:
        image = f.read()
    with open(os.path.join(folder, name + ".seed"), "wb") as f:
        f.write(struct.pack("<hhBB", width // 4, height // 4, ord(first), len(label)))
        f.write(label.encode() + image)
scripts = os.path.join(root, "tests", "replay", "scripts")
copy("script", [os.path.join(scripts, s) for s in ("way_win.json", "level_lose.json", "title_map_ad.json")])
with open(os.path.join(corpus, "script", "recorded_session.json"), "w") as f:
    f.write('[{"seed": 7, "clock": 1700000000, "size": "480x800", "level": 3},\n'
            ' {"frames": 30}, {"touch": "down", "x": 170, "y": 690}, {"frames": 5},\n'
            ' {"touch": "up", "x": 170, "y": 690}, {"back": true}, {"frames": 60}]\n')
# The store a short headless run leaves behind.
data = tempfile.mkdtemp()
steps = os.path.join(data, "steps.json")
with open(steps, "w") as f:
    f.write('[{"frames": 120}]')
subprocess.run([os.path.join(build, "glimmerbounce"), "--headless", "--seed", "1", "--clock",
                "1700000000", "--data", data, "--script", steps], check=True,
               env=dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy"),
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
copy("store", [os.path.join(data, "settings.sqlite")])
shutil.rmtree(data, ignore_errors=True)
