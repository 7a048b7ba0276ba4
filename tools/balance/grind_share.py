#!/usr/bin/env python3
"""The share of game time the story route spends in its `grind` goals, per chapter.

  build/ril_route --seed N --route scripts/story/route --trace 2> TRACE
  tools/balance/grind_share.py [-v] TRACE...

A goal's time runs from its own trace line to the next goal's; battles are the `fight` lines in
between. The chapter is the story stage's: the first party up to 83, the second 84-124, then the
first party again.
"""
import collections
import re
import sys


def chapter(stage):
    return 1 if stage < 84 else (2 if stage < 125 else 3)


def read(path):
    goals, stage, end = [], 0, 0.0
    fights = collections.Counter()
    for line in open(path, errors="replace"):
        m = re.match(r"\s*([\d.]+) (\S+)\s+(.*)", line)
        if not m:
            continue
        t, kind, text = float(m.group(1)), m.group(2), m.group(3)
        end = max(end, t)
        if kind == "stage":
            stage = int(text.split()[1])
        elif kind == "goal":
            g = re.match(r"line (\d+): (.*)", text)
            goals.append((t, int(g.group(1)), g.group(2), stage))
        elif kind == "fight" and goals:
            fights[len(goals) - 1] += 1
    return goals, fights, end


def main(args):
    verbose = "-v" in args
    for path in [a for a in args if a != "-v"]:
        goals, fights, end = read(path)
        total, grind = collections.Counter(), collections.Counter()
        battles, grind_battles = collections.Counter(), collections.Counter()
        print(f"{path}: {end:.0f} game s")
        for i, (t, line, text, stage) in enumerate(goals):
            spent = (goals[i + 1][0] if i + 1 < len(goals) else end) - t
            c = chapter(stage)
            total[c] += spent
            battles[c] += fights[i]
            if text.startswith("grind"):
                grind[c] += spent
                grind_battles[c] += fights[i]
                if verbose:
                    print(f"  line {line:5d}  chapter {c}  {spent:7.0f} s  {fights[i]:4d} battles  {text}")
        for c in sorted(total):
            print(f"  chapter {c}: grinds {grind[c]:.0f} of {total[c]:.0f} s "
                  f"({100 * grind[c] / max(total[c], 1):.0f} %), battles {grind_battles[c]} of {battles[c]}")
        g, t = sum(grind.values()), sum(total.values())
        print(f"  all: grinds {g:.0f} of {t:.0f} s ({100 * g / max(t, 1):.0f} %), "
              f"battles {sum(grind_battles.values())} of {sum(battles.values())}")


if __name__ == "__main__":
    main(sys.argv[1:])
