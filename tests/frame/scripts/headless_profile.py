"""Helpers of the headless screen scripts: a settings store seeded with a profile, and a
headless run of the game on it that ends the script with the game's error output."""
import sqlite3, subprocess, sys

CLOCK = 1700000000


def seed_profile(data, values):
    """Creates the data folder with a settings store holding the given keys."""
    data.mkdir(parents=True)
    store = sqlite3.connect(str(data / "settings.sqlite"))
    store.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
    store.executemany("INSERT INTO settings(key, value) VALUES(?, ?)", values.items())
    store.commit()
    store.close()


def play(exe, data, script, timeout=60):
    """Plays the script headless on the data folder, seed 1, clock at CLOCK."""
    done = subprocess.run([exe, "--headless", "--seed", "1", "--clock", str(CLOCK), "--data",
                           str(data), "--script", str(script)],
                          capture_output=True, text=True, timeout=timeout)
    if done.returncode != 0:
        sys.exit("glimmerbounce failed: " + done.stderr[-2000:])
