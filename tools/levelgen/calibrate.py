#!/usr/bin/env python3
"""Fills the level generator's tuning table (moves and star thresholds of each
generated level) from games the level bot plays, so the levels follow the
difficulty curve of docs/levels.md.

    tools/levelgen/calibrate.py moves [--seeds 50] [--jobs N] [--levels A-B]
    tools/levelgen/calibrate.py check [--seeds 50] [--jobs N] [--levels A-B]
    tools/levelgen/calibrate.py stars [--seeds 50] [--jobs N] [--levels A-B]

Run from the repository root after `CI=1 scripts/build build`; each step
rewrites tools/levelgen/tuning.tsv and assets/res/config.

- moves: plays every level with far more moves than it needs, so each game
  shows how many shots the careful player takes to win it; a level gets the
  moves that the target share of those games needs (all of them and five
  more on levels 1-5).
  From level 10 on, where the median win would use less than 62 % of the
  moves, the moves come down as long as the win rate stays near the target.
- check: plays the levels with their moves and moves a level by a shot or
  two where its win rate is off the target (markers that add or take moves
  make the first step's count approximate).
- stars: plays the levels with their moves and sets the thresholds from the
  scores of the wins: 1 star for every win, 2 and 3 stars from the quantiles
  below (the thresholds do not change how a game plays, so the same games
  give the same stars afterwards).

Authored levels (tools/levelgen/authored) keep their own record and get no line;
levels 1 and 2, which teach the game, keep the generous moves and thresholds
the generator estimates (no line either), so a first player can hardly fail them.
The bot draws no random numbers: a level and a seed always play the same, so
this is repeatable; it is tuned on the seeds the report plays.
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "tools/levelgen/tuning.tsv")
AUTHORED = os.path.join(ROOT, "tools/levelgen/authored")
CONFIG = os.path.join(ROOT, "assets/res/config")
LEVELS = 60
TEACHING = (1, 2)  # levels that keep the generator's estimates
GENEROUS_MOVES = 80
KEEP = None  # --keep: where the last step's report is kept
LEAST_USE = 0.62  # the median win's share of the moves, from level 10 on


def target_win_rate(level):
    """All of the first five; then falling a point a level to 44 % at 60."""
    if level <= 5:
        return 1.0
    return 0.97 - 0.53 * (level - 6) / 54.0


def star_quantiles(level):
    """Shares of the wins below the 2- and 3-star thresholds."""
    return (0.2, 0.45) if level < 10 else (0.38, 0.72)


def authored(level):
    return os.path.exists(os.path.join(AUTHORED, "level-%02d.json" % level))


def read_table():
    table = {}
    if os.path.exists(TABLE):
        for line in open(TABLE):
            fields = line.split("#")[0].split()
            if len(fields) == 5:
                table[int(fields[0])] = [int(f) for f in fields[1:]]
    return table


def write_table(table):
    with open(TABLE, "w") as out:
        out.write("# Moves and star thresholds of the generated levels, written by\n"
                  "# tools/levelgen/calibrate.py from the level bot's games (docs/levels.md).\n"
                  "# level  moves  star1  star2  star3\n")
        for level in sorted(table):
            out.write("%d\t%d\t%d\t%d\t%d\n" % (level, *table[level]))


def generate(build):
    subprocess.run([os.path.join(build, "tools/levelgen/levelgen"), CONFIG], check=True)


def config_levels():
    with open(CONFIG) as f:
        return json.loads(re.sub(r"//[^\n]*", "", f.read()))["level"]


def play(build, seeds, jobs, levels, moves=None):
    """Plays the shipped config (every level's moves replaced by `moves` when
    given) and returns {level: [(won, shots, score), ...]}."""
    work = tempfile.mkdtemp(prefix="calibrate-")
    try:
        with open(CONFIG) as f:
            text = f.read()
        if moves is not None:
            data = json.loads(re.sub(r"//[^\n]*", "", text))
            for level in data["level"]:
                level["targetbubble"] = moves
            text = json.dumps(data)
        os.makedirs(os.path.join(work, "assets/res"))
        with open(os.path.join(work, "assets/res/config"), "w") as f:
            f.write(text)
        report = os.path.join(work, "report")
        subprocess.run([os.path.join(build, "glimmerbounce-bot"), "--levels", levels,
                        "--seeds", str(seeds), "--jobs", str(jobs), "--no-props",
                        "--assets", os.path.join(work, "assets"), "--report", report],
                       check=True)
        if KEEP:
            shutil.rmtree(KEEP, ignore_errors=True)
            shutil.copytree(report, KEEP)
        games = {}
        for line in open(os.path.join(report, "games-careful.tsv")):
            f = line.rstrip("\n").split("\t")
            games.setdefault(int(f[0]), []).append((f[4] == "1", int(f[7]), int(f[9])))
        return games
    finally:
        shutil.rmtree(work, ignore_errors=True)


def chosen(args):
    first, _, last = args.levels.partition("-")
    return range(int(first), int(last or first) + 1)


def median(values):
    values = sorted(values)
    n = len(values)
    return (values[(n - 1) // 2] + values[n // 2]) / 2.0


def moves_for(level, needed, games):
    """The moves that `games` (shots to win each, None when never won) ask
    for at the level's target."""
    target = target_win_rate(level)
    won = sorted(n for n in needed if n is not None)
    if not won:
        return GENEROUS_MOVES
    if level <= 5:
        return won[-1] + 5

    def rate(m):
        return sum(1 for n in won if n <= m) / games

    def use(m):
        inside = [n for n in won if n <= m]
        return median(inside) / m if inside else 0.0

    m = next((m for m in range(1, GENEROUS_MOVES + 1) if rate(m) >= target), won[-1])
    if level >= 10:
        while use(m) < LEAST_USE and m > 1 and rate(m - 1) >= target - 0.12:
            m -= 1
    return m


def stage_moves(args):
    generate(args.build)
    games = play(args.build, args.seeds, args.jobs, args.levels, GENEROUS_MOVES)
    table = read_table()
    for level in chosen(args):
        if authored(level) or level in TEACHING:
            table.pop(level, None)
            continue
        played = games.get(level, [])
        needed = [shots if won else None for won, shots, _ in played]
        moves = moves_for(level, needed, len(played) or 1)
        old = table.get(level, [0, 100, 200, 300])
        table[level] = [moves] + old[1:]
        print("level %2d: %2d moves (won %d of %d with %d)" %
              (level, moves, sum(1 for n in needed if n is not None), len(played),
               GENEROUS_MOVES))
    write_table(table)
    generate(args.build)


def retune(args, change):
    """Plays the levels as they are and lets `change(level, games, line)` set
    each chosen level's line of the table from its games."""
    generate(args.build)
    games = play(args.build, args.seeds, args.jobs, args.levels)
    table = read_table()
    for level in sorted(set(table) & set(chosen(args))):
        change(level, games.get(level, []), table[level])
    write_table(table)
    generate(args.build)


def stage_check(args):
    def change(level, played, line):
        rate = sum(1 for won, _, _ in played if won) / (len(played) or 1)
        target = target_win_rate(level)
        step = 0
        if rate < target - 0.06:
            step = 2 if rate < target - 0.15 else 1
        elif rate > target + 0.06 and level > 5:
            step = -2 if rate > target + 0.15 else -1
        line[0] = max(1, line[0] + step)
        print("level %2d: won %3.0f %% (target %3.0f %%), moves %+d -> %d" %
              (level, 100 * rate, 100 * target, step, line[0]))

    retune(args, change)


def stage_stars(args):
    def change(level, played, line):
        scores = sorted(score for won, _, score in played if won)
        if not scores:
            print("level %2d: never won, thresholds kept" % level)
            return
        low, high = star_quantiles(level)
        # Half the lowest winning score: a player less careful than the bot
        # still earns a star for a win.
        star1 = max(10, int(scores[0] * 0.5) // 10 * 10)
        star2 = max(star1 + 10, scores[min(len(scores) - 1, math.ceil(low * len(scores)))])
        star3 = max(star2 + 10, scores[min(len(scores) - 1, math.ceil(high * len(scores)))])
        line[1:] = [star1, star2, star3]
        print("level %2d: %d wins, thresholds %d %d %d" % (level, len(scores), star1, star2,
                                                            star3))

    retune(args, change)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("step", choices=["moves", "check", "stars"])
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--levels", default="1-%d" % LEVELS, help="A-B: only these levels")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--keep", help="a folder to keep the step's bot report in")
    args = parser.parse_args()
    global KEEP
    KEEP = args.keep
    {"moves": stage_moves, "check": stage_check, "stars": stage_stars}[args.step](args)


if __name__ == "__main__":
    sys.exit(main())
