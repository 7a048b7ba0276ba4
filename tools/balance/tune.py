#!/usr/bin/env python3
"""Fits the designed enemies to the level curve, using ril_balance's measurements.

  tools/balance/tune.py BUILD_DIR [ITERATIONS]

Each pass rebuilds ril_balance, runs it, and rewrites game/battle/rules/EnemyDesigned.cpp:
experience is scaled toward the target level of the places an enemy appears in; HP, attack and
defence follow the win rate and the turns there; money follows experience. Only designed rows
change; the given rows and the experience table are never touched.
"""
import math
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ENEMIES = ROOT / "game/battle/rules/EnemyDesigned.cpp"
GROUPS = [ROOT / "game/battle/rules/GroupsDesigned.cpp", ROOT / "game/battle/rules/GroupsGiven.cpp"]

# Target mean party level by story stage, per party: the level each story fight there needs.
TARGET = {
    1: [(2, 2), (3, 4), (5, 7), (8, 9), (11, 11), (14, 13), (18, 17), (21, 23), (23, 24), (25, 25),
        (28, 27), (34, 30), (44, 36), (45, 37), (50, 39), (51, 40), (52, 41), (64, 43), (68, 44),
        (70, 46), (72, 48), (75, 52), (76, 54), (77, 56), (80, 58)],
    2: [(84, 8), (89, 12), (90, 14), (96, 18), (98, 21), (100, 24), (101, 27), (103, 31), (106, 38),
        (108, 40), (110, 42), (112, 44), (114, 46)],
    3: [(125, 60), (126, 62), (127, 64), (128, 66)],
}
STORY = {}  # place name -> story stage, read from the journey


def target(stage):
    chapter = 2 if 83 <= stage <= 124 else (3 if stage >= 125 else 1)
    pts = TARGET[chapter]
    if stage <= pts[0][0]:
        return pts[0][1]
    for (s0, l0), (s1, l1) in zip(pts, pts[1:]):
        if s0 <= stage <= s1:
            return l0 + (l1 - l0) * (stage - s0) / (s1 - s0)
    return pts[-1][1]


ROW = re.compile(r'^(\s+\{)(\d+), ("[^"]*"), ("[^"]*"), (\d+), (\d+), (\d+), (\d+), (\d+), (\d+), (.*)$')


def read_enemies():
    rows = {}
    for line in ENEMIES.read_text().splitlines():
        m = ROW.match(line)
        if m:
            rows[int(m.group(2))] = [int(m.group(k)) for k in range(5, 11)]  # hp at df sp exp gold
    return rows


def write_enemies(rows):
    out = []
    for line in ENEMIES.read_text().splitlines():
        m = ROW.match(line)
        if m and int(m.group(2)) in rows:
            v = rows[int(m.group(2))]
            line = "%s%s, %s, %s, %d, %d, %d, %d, %d, %d, %s" % (
                m.group(1), m.group(2), m.group(3), m.group(4), *v, m.group(11))
        out.append(line)
    ENEMIES.write_text("\n".join(out) + "\n")


def read_groups():
    groups = {}
    text = "".join(p.read_text() for p in GROUPS)  # given line-ups may hold designed enemies
    for m in re.finditer(r'\{(\d+), \{(.*?)\}\}, (\d+)\}', text):
        ids = [int(x) for x in re.findall(r'\d+', m.group(2))] + [int(m.group(3))]
        groups[int(m.group(1))] = {i for i in ids if i}
    return groups


def journey_stages():
    text = (ROOT / "tools/balance/Journey.cpp").read_text()
    for m in re.finditer(r'\{"([^"]+)",\s*(\d+),\s*(\d+),\s*(\d+),', text):
        STORY.setdefault(m.group(1), int(m.group(4)))


def measure(build, runs):
    subprocess.run(["cmake", "--build", build, "-j4", "--target", "ril_balance"], check=True,
                   stdout=subprocess.DEVNULL)
    out = subprocess.run([build + "/ril_balance", "--tsv", "--runs", str(runs), "--fights", "60"],
                         check=True, capture_output=True, text=True).stdout
    rows = []
    seen = {}
    for line in out.splitlines():
        f = line.split("\t")
        name = f[0]
        seen[name] = seen.get(name, 0) + 1
        rows.append(dict(place=name, group=int(f[1]), level=float(f[2]), win=float(f[3]),
                         turns=float(f[4]), fights=f[5:]))
    return rows


def fight_enemies(label):
    """Designed enemies of the siege chain's line-ups (the other story fights are given rows)."""
    chain = {"siege 1": [52, 59], "siege 2": [117], "siege 3": [59, 80, 11], "siege 4": [86, 11, 80],
             "siege 6": [21], "siege 7": [80, 117, 21], "siege 8": [52, 86], "siege 9": [59, 11]}
    return chain.get(label, [])


def tune_pass(build, runs, base, state):
    """One pass: each enemy keeps its designed shape and is scaled by three factors: HP (for
    the turns), attack and speed (for the win rate), and experience (money by its square root)."""
    groups = read_groups()
    rows = measure(build, runs)
    votes = {}
    for r in rows:
        stage = STORY.get(r["place"], 0)
        for f in r["fights"]:
            label, rate = f.rsplit("=", 1)
            if float(rate) < 0.75:
                for e in fight_enemies(label):
                    votes.setdefault(e, []).append((1.0, 0.95, 0.9, True))
        if r["group"] == 0 or r["group"] not in groups:
            continue
        lv_ratio = target(stage) / max(1.0, r["level"])
        hp, at, fail = 1.0, 1.0, False
        if r["win"] < 0.95:
            hp, at, fail = 0.95, 0.9, True
        elif r["win"] < 0.97:
            at = 0.98
        if r["turns"] > 4.8:
            hp = min(hp, 0.88)
        elif r["turns"] < 1.8 and not fail:
            hp = 1.25
        elif r["turns"] < 2.3 and not fail:
            hp = 1.1
        for e in groups[r["group"]]:
            votes.setdefault(e, []).append((lv_ratio, hp, at, fail))
    gmean = lambda xs: math.exp(sum(math.log(x) for x in xs) / len(xs))
    for e, obs in votes.items():
        if e not in base:
            continue
        lvm = gmean([o[0] for o in obs])
        fails = [o for o in obs if o[3]]
        hp = min(o[1] for o in fails) if fails else gmean([o[1] for o in obs])
        at = min(o[2] for o in obs)
        f = state.setdefault(str(e), [1.0, 1.0, 1.0])
        f[0] = min(8.0, max(0.3, f[0] * hp))
        f[1] = min(2.0, max(0.4, f[1] * at))
        f[2] = min(40.0, max(0.5, f[2] * min(1.8, max(0.7, lvm ** 2.5))))
    enemies = {}
    for e, v in base.items():
        h_, a_, x_ = state.get(str(e), [1.0, 1.0, 1.0])
        hp, at, df, sp, exp, gold = v
        enemies[e] = [max(1, round(hp * h_)), max(1, round(at * a_)), max(1, round(df * min(1.0, h_) ** 0.5)),
                      max(1, round(sp * math.sqrt(a_))), max(1, round(exp * x_)), max(1, round(gold * math.sqrt(x_)))]
    write_enemies(enemies)
    report = []
    for r in rows:
        stage = STORY.get(r["place"], 0)
        if r["group"]:
            flag = "" if r["win"] >= 0.95 and 2 <= r["turns"] <= 5 else "*"
            report.append("%-15s lv %5.1f/%5.1f win %.3f turns %.2f%s %s" % (
                r["place"], r["level"], target(stage), r["win"], r["turns"], flag, " ".join(r["fights"])))
        elif r["fights"]:
            report.append("%-15s lv %5.1f %s" % (r["place"], r["level"], " ".join(r["fights"])))
    return report


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    passes = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 120
    journey_stages()
    import json
    state_file = Path(build) / "tune_state.json"
    base_file = Path(build) / "tune_base.json"
    if not base_file.exists():  # the designed values before tuning: every pass scales these
        base_file.write_text(json.dumps(read_enemies()))
    base = {int(k): v for k, v in json.loads(base_file.read_text()).items()}
    state = json.loads(state_file.read_text()) if state_file.exists() else {}
    for k in range(passes):
        report = tune_pass(build, runs, base, state)
        state_file.write_text(json.dumps(state))
        print("== pass", k + 1)
        print("\n".join(report))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
