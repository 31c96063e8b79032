#!/usr/bin/env python3
"""Measures a level bot report against the difficulty curve of docs/levels.md
and, with --docs, puts the summary, the report's table and its plot into
docs/levels.md (below the line "<!-- report -->") and docs/levels.png.

    build/glimmerbounce-bot --levels 1-60 --seeds 50 --jobs $(nproc) --no-props --report out
    tools/levelgen/curve.py out [--docs]

Exit status 1 when the careful player's games miss a part of the curve.
"""
import argparse
import os
import shutil
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DOC = os.path.join(ROOT, "docs/levels.md")
MARK = "<!-- report -->"


# The level whose tutorial brings each mechanic in (assets/res/TutorialList.xml,
# docs/tutorials.md), as the bot's report names them; "markers" are the +moves
# ones first, "specials" the row bubble the blue skill's tutorial shows.
FIRST_LEVEL = {"water": 3, "stones": 5, "skill:red": 7, "random": 8, "changers": 11,
               "markers": 12, "specials": 13, "skill:blue": 13, "chains": 14, "thorns": 16,
               "skill:green": 18, "skill:yellow": 20, "death": 26, "drain": 30}


def mechanics_of(field):
    found = set()
    for name in field.split(","):
        if name.startswith("skills:"):
            found.update("skill:" + s for s in name[len("skills:"):].split("+"))
        elif name and name != "-":
            found.add(name)
    return found


def read_games(folder):
    games = {}
    for line in open(os.path.join(folder, "games-careful.tsv")):
        f = line.rstrip("\n").split("\t")
        games.setdefault(int(f[0]), []).append({
            "won": f[4] == "1", "given": int(f[6]), "used": int(f[7]), "stars": int(f[8]),
            "mechanics": mechanics_of(f[14])})
    return games


def summary(games):
    """Lines of text, and whether every part of the curve is met."""
    lines, met = [], True

    def verdict(ok, text):
        nonlocal met
        met = met and ok
        lines.append("- %s: %s" % ("met" if ok else "NOT met", text))

    rate = {L: 100.0 * sum(g["won"] for g in gs) / len(gs) for L, gs in games.items()}
    levels = sorted(rate)
    all_games = [g for L in levels for g in games[L]]
    wins = [g for g in all_games if g["won"]]
    lines.append("%d games, %d won (%.1f %%)." % (len(all_games), len(wins),
                                                  100.0 * len(wins) / len(all_games)))
    decades = []
    for first in range(1, 61, 10):
        gs = [g for L in levels if first <= L < first + 10 for g in games[L]]
        if gs:
            decades.append("%d-%d: %.0f %%" % (first, first + 9,
                                               100.0 * sum(g["won"] for g in gs) / len(gs)))
    lines.append("Won by decade: " + ", ".join(decades) + ".")
    lines.append("")

    early = [rate[L] for L in levels if L <= 5]
    verdict(bool(early) and min(early) >= 95,
            "win rate on levels 1-5 at least 95 %% (lowest %.0f %%)" % min(early or [0]))
    late = [rate[L] for L in levels if 50 <= L <= 60]
    late_all = [g for L in levels if 50 <= L <= 60 for g in games[L]]
    late_rate = 100.0 * sum(g["won"] for g in late_all) / (len(late_all) or 1)
    verdict(35 <= late_rate <= 60,
            "win rate on levels 50-60 between 35 and 60 %% (%.0f %% over them; each from "
            "%.0f to %.0f %%)" % (late_rate, min(late or [0]), max(late or [0])))
    jumps = [(L, rate[L - 1] - rate[L]) for L in levels if L - 1 in rate]
    worst = max(jumps, key=lambda j: j[1]) if jumps else (0, 0)
    verdict(worst[1] <= 15, "no level more than 15 points harder than the one before "
            "(largest drop %.0f points, at level %d)" % (worst[1], worst[0]))
    never = [L for L in levels if rate[L] == 0]
    verdict(not never, "every level won on some seed" +
            (" (never won: %s)" % ", ".join(map(str, never)) if never else ""))
    short = []
    for L in levels:
        won = [g for g in games[L] if g["won"]]
        if L >= 10 and won:
            share = statistics.median(g["used"] for g in won) / won[0]["given"]
            if share < 0.6:
                short.append("%d (%.0f %%)" % (L, 100 * share))
    verdict(not short, "from level 10 on the median win uses at least 60 % of the moves" +
            (" (less on %s)" % ", ".join(short) if short else ""))
    by_stars = [sum(1 for g in wins if g["stars"] == s) for s in (0, 1, 2, 3)]
    shares = [100.0 * n / (len(wins) or 1) for n in by_stars]
    verdict(all(s >= 15 for s in shares[1:]),
            "1, 2 and 3 stars each in at least 15 %% of wins (%.0f / %.0f / %.0f %%%s)" %
            (shares[1], shares[2], shares[3],
             "; %d wins below one star" % by_stars[0] if by_stars[0] else ""))
    late_wins = [g for L in levels if L >= 10 for g in games[L] if g["won"]]
    three = 100.0 * sum(1 for g in late_wins if g["stars"] == 3) / (len(late_wins) or 1)
    verdict(three < 50, "from level 10 on 3 stars in fewer than half of the wins (%.0f %%)" %
            three)
    on = {L: games[L][0]["mechanics"] for L in levels}
    wrong, alone = [], []
    for name, level in sorted(FIRST_LEVEL.items(), key=lambda item: item[1]):
        first = next((L for L in levels if name in on[L]), None)
        if first != level:
            wrong.append("%s first on %s, not %d" % (name, first, level))
        # Harder company: later, on a board with at least two other kinds of bubble.
        if not any(name in on[L] and len([m for m in on[L] - {name}
                                          if not m.startswith("skill:")]) >= 2
                   for L in levels if L > level):
            alone.append(name)
    verdict(not wrong, "each mechanic first on its tutorial's level" +
            (" (%s)" % "; ".join(wrong) if wrong else ""))
    verdict(not alone, "each comes back later beside two other kinds" +
            (" (not: %s)" % ", ".join(alone) if alone else ""))
    moves = [statistics.median(g["used"] for g in games[L] if g["won"]) /
             games[L][0]["given"] for L in levels if L >= 10 and any(g["won"] for g in
                                                                       games[L])]
    lines.append("")
    lines.append("Moves: from level 10 on the median win uses %.0f %% of the moves given "
                 "(median over the levels; %.0f to %.0f %%)." %
                 (100 * statistics.median(moves), 100 * min(moves), 100 * max(moves)))
    return lines, met


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("report")
    parser.add_argument("--docs", action="store_true")
    args = parser.parse_args()
    lines, met = summary(read_games(args.report))
    print("\n".join(lines))
    if args.docs:
        with open(DOC) as f:
            head = f.read().split(MARK)[0]
        with open(os.path.join(args.report, "levels.md")) as f:
            report = f.read().split("\n", 1)[1]
        with open(DOC, "w") as f:
            f.write(head + MARK + "\n\n## The curve as measured\n\n" + "\n".join(lines) +
                    "\n" + report)
        shutil.copy(os.path.join(args.report, "levels.png"), os.path.join(ROOT, "docs"))
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
