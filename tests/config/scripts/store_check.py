"""Reading a data folder's settings store and the writes the game reported as
saved on stderr (GB_TRACE_SAVES), for the tests that kill the game or fill its disk."""
import os
import sqlite3


def stored(data):
    """(integrity check passed, every key and value) of the folder's store."""
    db = sqlite3.connect(os.path.join(data, "settings.sqlite"))
    try:
        check = db.execute("PRAGMA integrity_check").fetchall()
        return check == [("ok",)], dict(db.execute("SELECT key, value FROM settings"))
    finally:
        db.close()


def saved_writes(stderr_text):
    """The writes reported as saved: whole lines only (a kill may cut the last)."""
    writes = []
    for line in stderr_text.split("\n")[:-1]:
        if line.startswith("settings saved:"):
            pairs = line[len("settings saved:"):].split()
            writes.append({k: int(v) for k, v in (p.rsplit("=", 1) for p in pairs)})
    return writes


def seed_store(data, values):
    """A store of the game's table holding `values`, as an earlier run left it."""
    os.makedirs(data, exist_ok=True)
    with sqlite3.connect(os.path.join(data, "settings.sqlite")) as db:
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
        db.executemany("INSERT INTO settings VALUES (?, ?)", values.items())
