"""Helpers of the headless screen scripts: a settings store seeded with a profile, and a
headless run of the game on it that ends the script with the game's error output."""
import atexit, pathlib, shutil, sqlite3, subprocess, sys, tempfile

CLOCK = 1700000000


def work_folder(prefix):
    """A fresh folder for one run's store and dumps, removed when the script ends: every run
    of the suite would otherwise leave its folders behind in the temporary folder."""
    work = pathlib.Path(tempfile.mkdtemp(prefix=prefix))
    atexit.register(shutil.rmtree, work, True)
    return work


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
