#!/usr/bin/env python3
"""The level generator: the committed config is what it writes, an authored level
record replaces its generated level verbatim, and an unusable authored file stops
it before anything is written, naming the file."""
import json
import os
import re
import subprocess
import sys
import tempfile

LEVELGEN, SOURCE = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def levels_of(text):
    # The config allows line comments; none of its strings holds "//".
    return json.loads(re.sub(r"//[^\n]*", "", text))["level"]


def run(out, folder):
    return subprocess.run([LEVELGEN, out, folder], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as work:
    shipped = os.path.join(work, "shipped")
    done = subprocess.run([LEVELGEN, shipped], capture_output=True, text=True)
    check(done.returncode == 0, "levelgen with its own authored folder failed: " + done.stderr)
    with open(os.path.join(SOURCE, "assets/res/config")) as f:
        committed = f.read()
    with open(shipped) as f:
        check(f.read() == committed,
              "assets/res/config is not what levelgen writes: run it again and commit")

    empty = os.path.join(work, "none")
    os.mkdir(empty)
    plain_file = os.path.join(work, "plain")
    check(run(plain_file, empty).returncode == 0, "levelgen with an empty folder failed")
    with open(plain_file) as f:
        plain = levels_of(f.read())
    check(len(plain) == 60, "not 60 levels")

    # A record as an editor might save it: other spacing, a comment, new values.
    record = dict(plain[6])
    record["targetbubble"] = 77
    record["level_star3"] = 123456
    record["totalLineNum"] = 5  # shorter than any generated board
    record["targetGrids"] = [0] * (record["totalLineNum"] * 10)
    record["targetGrids"][0] = 51
    record_text = "{ // drawn by hand\n" + json.dumps(record, indent=1)[1:] + "\n// the end"
    authored = os.path.join(work, "authored")
    os.mkdir(authored)
    with open(os.path.join(authored, "level-07.json"), "w") as f:
        f.write("\n" + record_text + "\n\n")
    with open(os.path.join(authored, "README.md"), "w") as f:
        f.write("not a level\n")
    mixed_file = os.path.join(work, "mixed")
    done = run(mixed_file, authored)
    check(done.returncode == 0, "levelgen with an authored level failed: " + done.stderr)
    with open(mixed_file) as f:
        mixed_text = f.read()
    check(record_text in mixed_text, "the authored record is not in the output verbatim")
    mixed = levels_of(mixed_text)
    check(mixed[6] == record, "level 7 is not the authored record")
    check(mixed[:6] == plain[:6] and mixed[7:] == plain[7:],
          "an authored level changed other levels")

    grid = ", ".join(["1"] * 80)
    bad_files = [
        ("level-61.json", "{}"),
        ("level-7.json", "{}"),
        ("level-00.json", "{}"),
        ("level-08.json", '{"totalLineNum": 8, "targetbubble": 30, "targetGrids": [1, 2'),
        ("level-08.json", '[{"totalLineNum": 8}]'),
        ("level-08.json", '{"totalLineNum": 8, "targetbubble": 30, "targetGrids": [1, 2]}'),
        ("level-08.json", '{"totalLineNum": 3, "targetbubble": 30, "targetGrids": []}'),
        ("level-08.json", '{"totalLineNum": 8, "targetGrids": [%s]}' % grid),
        ("level-08.json", '{"totalLineNum": 8, "targetbubble": 30, "targetGrids": [%s]} {}' % grid),
    ]
    for name, text in bad_files:
        folder = tempfile.mkdtemp(dir=work)
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
        out = os.path.join(folder, "out")
        done = run(out, folder)
        case = "%s %r" % (name, text[:40])
        check(done.returncode != 0, "accepted " + case)
        check(name in done.stderr, "the message does not name the file for " + case)
        check(not os.path.exists(out), "wrote a config despite " + case)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
