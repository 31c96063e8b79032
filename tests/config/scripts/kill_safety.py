#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it plays a win, a loss
with a continue bought, and a purchase of props (each after a change of the
sound settings), and checks the settings store after every kill:

- it opens cleanly (integrity check, and the game starts on it without a word
  of damage);
- every write the game reported as saved before the kill is there;
- what is there is exactly the store after one of the game's committed writes
  (a win, a purchase, a continue: whole or not at all), so gold is never
  duplicated or lost.

The game reports each committed write on stderr (GB_TRACE_SAVES). A run that is
not killed gives the sequence of writes every killed run must follow.

usage: kill_safety.py GAME REPLAY_DIR [KILLS_PER_SCENARIO] [SEED]
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

from store_check import saved_writes, seed_store, stored
import time

GAME, REPLAY = sys.argv[1], sys.argv[2]
KILLS = int(sys.argv[3]) if len(sys.argv) > 3 else 100
RNG = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", GB_TRACE_SAVES="1")
SOUND_OFF = {"host": "closeAllSoundCallback", "args": [1]}


def replay_steps(name):
    with open(os.path.join(REPLAY, "scripts", name + ".json")) as f:
        steps = json.load(f)
    return [s for s in steps if "dump" not in s and "screenshot" not in s]


def profile(name, **extra):
    values = {}
    path = os.path.join(REPLAY, "profiles", name + ".json")
    if os.path.exists(path):
        with open(path) as f:
            values = {k: int(v) for k, v in json.load(f).items()}
    values.update(extra)
    return values


def with_settings_change(steps):
    """The sound switched off first (after the header step, when there is one)."""
    if steps and ("seed" in steps[0] or "level" in steps[0]):
        return [steps[0], {"frames": 2}, SOUND_OFF] + steps[1:]
    return [{"frames": 2}, SOUND_OFF] + steps


def continue_steps():
    """Level 18 of its own set runs out of moves; the continue is bought (800 gold)."""
    steps = replay_steps("level_lose")
    before_offer = steps[:steps.index({"frames": 30}) + 1]
    return before_offer + [{"frames": 90}, {"tap": [240, 230]}, {"frames": 400}]


SCENARIOS = {
    "win": (with_settings_change(replay_steps("way_win")), "way_win", profile("way_win")),
    "continue": (with_settings_change(continue_steps()), "level_lose",
                 profile("none", isExisted=1, ANIMALOWN_A00_S00=1, MAX_POWER=20,
                         RECONVER_TIME_STR=15, power=20, glod=5000)),
    "purchase": (with_settings_change(replay_steps("props")), "props", profile("props")),
}








def start(work, scenario, data):
    steps, assets, _ = SCENARIOS[scenario]
    script = os.path.join(work, "steps.json")
    with open(script, "w") as f:
        json.dump(steps, f)
    err = open(os.path.join(work, "stderr.txt"), "w")
    proc = subprocess.Popen(
        [GAME, "--headless", "--seed", "1", "--clock", "1700000000", "--data", data,
         "--assets", os.path.join(REPLAY, "assets", assets), "--script", script],
        stdout=subprocess.DEVNULL, stderr=err, env=ENV, cwd=work)
    return proc, err


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


def opens_cleanly(work, data):
    """The game starts on the store without calling it damaged or moving it aside."""
    script = os.path.join(work, "two.json")
    with open(script, "w") as f:
        json.dump([{"frames": 2}], f)
    run = subprocess.run([GAME, "--headless", "--data", data, "--script", script],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=ENV, cwd=work,
                         timeout=60)
    text = run.stderr.decode(errors="replace")
    return run.returncode == 0 and "damaged" not in text and "moved aside" not in text


def reference(work, scenario):
    data = os.path.join(work, "reference")
    seed_store(data, SCENARIOS[scenario][2])
    began = time.monotonic()
    proc, err = start(work, scenario, data)
    if proc.wait(timeout=300) != 0:
        sys.exit("%s: the game failed without a kill" % scenario)
    err.close()
    seconds = time.monotonic() - began
    writes = saved_writes(read(os.path.join(work, "stderr.txt")))
    states = [dict(SCENARIOS[scenario][2])]
    for write in writes:
        states.append(dict(states[-1], **write))
    ok, final = stored(data)
    if not ok or final != states[-1]:
        sys.exit("%s: the store after a whole run is not the last reported write" % scenario)
    return seconds, writes, states


def run_scenario(scenario, failures):
    work = tempfile.mkdtemp(prefix="gb-kill-")
    try:
        seconds, writes, states = reference(work, scenario)
        gold_seen = sorted({s.get("glod", 0) for s in states})
        tally = {"kills": 0, "before the first write": 0, "last write landed unreported": 0,
                 "partial": 0, "gold wrong": 0}
        after = [0] * (len(writes) + 1)  # kills by the number of writes saved before them
        for kill in range(KILLS):
            data = os.path.join(work, "kill%d" % kill)
            seed_store(data, SCENARIOS[scenario][2])
            proc, err = start(work, scenario, data)
            time.sleep(RNG.uniform(0.02, seconds * 1.05))
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            err.close()
            tally["kills"] += 1
            reported = saved_writes(read(os.path.join(work, "stderr.txt")))
            where = "%s kill %d" % (scenario, kill)
            if reported != writes[:len(reported)]:
                failures.append("%s: the writes differ from the run without a kill" % where)
                continue
            ok, state = stored(data)
            if not ok:
                failures.append("%s: integrity check failed" % where)
            k = len(reported)
            after[k] += 1
            if state == states[k]:
                tally["before the first write"] += k == 0
            elif k < len(writes) and state == states[k + 1]:
                tally["last write landed unreported"] += 1
            else:
                tally["partial"] += 1
                failures.append("%s: the store is no state the game ever saved (after %d of %d "
                                "reported writes)" % (where, k, len(writes)))
            if state.get("glod", 0) not in gold_seen:
                tally["gold wrong"] += 1
                failures.append("%s: gold %d was never saved" % (where, state.get("glod", 0)))
            if not opens_cleanly(work, data):
                failures.append("%s: the game does not open the store cleanly" % where)
            shutil.rmtree(data, ignore_errors=True)
        print("%s: %d kills over a %.1f s run of %d writes; %d before the first write, %d with "
              "the write in flight landed, %d partial states, %d with gold never saved"
              % (scenario, tally["kills"], seconds, len(writes), tally["before the first write"],
                 tally["last write landed unreported"], tally["partial"], tally["gold wrong"]))
        print("  kills after each count of saved writes: %s" % " ".join(
            "%d:%d" % (k, n) for k, n in enumerate(after)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


failures = []
for name in SCENARIOS:
    run_scenario(name, failures)
for failure in failures[:20]:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
