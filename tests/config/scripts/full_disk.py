#!/usr/bin/env python3
"""A store that cannot grow mid-play (a file-size limit, as a full disk): the
game plays its script to the end, says once that progress cannot be saved,
and loses nothing that was saved before; afterwards the store opens cleanly and
holds every write the game reported as saved.

usage: full_disk.py GAME REPLAY_DIR
"""
import json
import os
import resource
import signal
import sqlite3
import subprocess
import sys
import tempfile

from store_check import saved_writes, seed_store, stored

GAME, REPLAY = sys.argv[1], sys.argv[2]
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", GB_TRACE_SAVES="1")
TOLD = "told the player: Progress cannot be saved!"

failures = []


def expect(what, ok):
    if not ok:
        failures.append(what)






def run(work, data, steps, file_limit=None, assets=None):
    script = os.path.join(work, "steps.json")
    with open(script, "w") as f:
        json.dump(steps, f)

    def limit():
        if file_limit is not None:
            # Past the limit a write fails with EFBIG instead of killing the game.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit, file_limit))

    command = [GAME, "--headless", "--seed", "1", "--clock", "1700000000", "--data", data,
               "--script", script]
    if assets:
        command += ["--assets", assets]
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=ENV,
                          cwd=work, preexec_fn=limit, timeout=300)
    return done.returncode, done.stderr.decode(errors="replace")


work = tempfile.mkdtemp(prefix="gb-full-")
data = os.path.join(work, "data")

# A won level first, saved on a disk with room.
with open(os.path.join(REPLAY, "profiles", "way_win.json")) as f:
    start = {k: int(v) for k, v in json.load(f).items()}
seed_store(data, start)
with open(os.path.join(REPLAY, "scripts", "way_win.json")) as f:
    win = [s for s in json.load(f) if "dump" not in s and "screenshot" not in s]
status, _ = run(work, data, win, assets=os.path.join(REPLAY, "assets", "way_win"))
expect("the win runs", status == 0)
ok, saved = stored(data)
expect("the win is saved", ok and saved.get("star0") == 3 and saved.get("glod") == 30)

# Then a session on a disk that is full: the store's files cannot grow.
with sqlite3.connect(os.path.join(data, "settings.sqlite")) as db:
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
largest = max(os.path.getsize(os.path.join(data, n)) for n in os.listdir(data))
rewards = []
for i in range(30):
    rewards += [{"host": "ADShownCallback", "args": ["reward_gold_100"]}, {"frames": 3}]
session = [{"frames": 200}, {"tap": [240, 400]}, {"frames": 120}] + rewards + [
    {"host": "closeAllSoundCallback", "args": [1]}, {"frames": 600}]
status, log = run(work, data, session, file_limit=largest + 1)
full_log = log
expect("the game goes on to the end of its script (status %d)" % status, status == 0)
expect("the player is told once (%d times)" % log.count(TOLD), log.count(TOLD) == 1)
expect("the failure is logged", "flush failed" in log)
ok, after = stored(data)
expect("the store is intact", ok)
state = dict(saved)
for write in saved_writes(log):
    state.update(write)
expect("every saved value is there, and only saved ones: %r" % {
    k: (after.get(k), state.get(k)) for k in set(after) | set(state) if after.get(k) != state.get(k)
}, after == state)
expect("the win is still there", after.get("star0") == 3 and after.get("_maxLevel") == 1)
expect("some writes failed", len(saved_writes(log)) < 31)

# With room again the game opens the store without a word of damage.
status, log = run(work, data, [{"frames": 2}])
expect("a later start opens the store", status == 0 and "damaged" not in log)
ok, later = stored(data)
expect("nothing was lost by the later start", ok and all(later.get(k) == v for k, v in after.items()))

subprocess.run(["rm", "-rf", work])
for failure in failures:
    print("FAIL: " + failure)
print("full disk: %d of 31 writes saved while full; %s" % (
    len(saved_writes(full_log)), "passed" if not failures else "%d failures" % len(failures)))
sys.exit(1 if failures else 0)
