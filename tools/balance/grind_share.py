#!/usr/bin/env python3
"""The share of game time the story route spends grinding, per chapter.

  build/ril_route --seed N --route scripts/story/route --trace 2> TRACE
  tools/balance/grind_share.py [-v] TRACE...

A `grind` goal's time runs from its own trace line to the next goal's (the rest after it
included); a grind the player starts itself after a lost or fled fight (levels to a margin before
the next try) runs from its start to its end. Battles are the `fight` lines in between. The
chapter is the story stage's: the first party up to 83, the second 84-124, then the first party
again. With several traces, the last line gives the median share of the ones that ran to the end.
"""
import collections
import re
import statistics
import sys


def chapter(stage):
    return 1 if stage < 84 else (2 if stage < 125 else 3)


def read(path):
    """Spans (start, end, chapter, text, is_grind, battles) covering the trace, and whether it ended."""
    spans, stage, end, ended = [], 0, 0.0, False
    goal = None  # [start, chapter, text, is_grind, battles]
    retry = None
    for line in open(path, errors="replace"):
        if line.startswith("route: story_flg") and "at Newgame" in line:
            ended = True
        m = re.match(r"\s*([\d.]+) (\S+)\s+(.*)", line)
        if not m:
            continue
        t, kind, text = float(m.group(1)), m.group(2), m.group(3)
        end = max(end, t)
        if kind == "stage":
            stage = int(text.split()[1])
        elif kind == "goal":
            if goal:
                spans.append((goal[0], t, *goal[1:]))
            g = re.match(r"line (\d+): (.*)", text)
            goal = [t, chapter(stage), g.group(2), g.group(2).startswith("grind"), 0]
        elif kind == "grind" and goal and not goal[3]:
            # The player's own grind inside another goal: split that goal around it.
            if text.startswith("start"):
                spans.append((goal[0], t, goal[1], goal[2], False, goal[4]))
                retry = [t, chapter(stage), "after a loss: " + text, True, 0]
                goal = [t, goal[1], goal[2], False, 0]
            elif text.startswith("end") and retry:
                spans.append((retry[0], t, *retry[1:]))
                retry = None
                goal[0] = t
        elif kind == "fight":
            (retry or goal or [0, 0, 0, 0, 0])[4] += 1
    if goal:
        spans.append((goal[0], end, *goal[1:]))
    return spans, end, ended


def main(args):
    verbose = "-v" in args
    shares = []
    for path in [a for a in args if a != "-v"]:
        spans, end, ended = read(path)
        total, grind = collections.Counter(), collections.Counter()
        battles, grind_battles = collections.Counter(), collections.Counter()
        print(f"{path}: {end:.0f} game s{'' if ended else ' (did not run to the end)'}")
        for start, stop, c, text, is_grind, n in spans:
            total[c] += stop - start
            battles[c] += n
            if is_grind:
                grind[c] += stop - start
                grind_battles[c] += n
                if verbose:
                    print(f"  chapter {c}  {stop - start:7.0f} s  {n:4d} battles  {text}")
        for c in sorted(total):
            print(f"  chapter {c}: grinds {grind[c]:.0f} of {total[c]:.0f} s "
                  f"({100 * grind[c] / max(total[c], 1):.0f} %), battles {grind_battles[c]} of {battles[c]}")
        g, t = sum(grind.values()), sum(total.values())
        print(f"  all: grinds {g:.0f} of {t:.0f} s ({100 * g / max(t, 1):.0f} %), "
              f"battles {sum(grind_battles.values())} of {sum(battles.values())}")
        if ended:
            shares.append([100 * g / max(t, 1)] +
                          [100 * grind[c] / max(total[c], 1) for c in (1, 2, 3)])
    if len(args) > 1 and shares:
        med = [statistics.median(s[i] for s in shares) for i in range(4)]
        print(f"median of {len(shares)} that ran to the end: {med[0]:.0f} % "
              f"(chapters {med[1]:.0f}/{med[2]:.0f}/{med[3]:.0f} %)")


if __name__ == "__main__":
    main(sys.argv[1:])
