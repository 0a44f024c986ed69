#!/usr/bin/env python3
"""Writes the designed curve into data/: every level's enemy line-up (levels.json) and the
creatures' damage, health and hit coins (creatures.json), from the few numbers below. The balance tool then
measures what they make of the game (docs/balance.md says what each number is for).

Usage: tools/balance/design_content.py [DATA_FOLDER]   (default: data/ of this source tree)
"""
import json
import sys
from pathlib import Path

# How the enemy army grows, counted in level-1 creatures (a level-L creature is worth 2^(L-1)).
START = 1            # level 1: one level-1 monster, for the first battle of a fresh profile
PER_LEVEL = 3.0      # added by every ordinary level: about one battle of purchases of a one-family player
HARD_STEP = 25.0     # a hard level asks this much more; the levels after it keep the raise
WARRIOR_SHARE = 0.4  # of the army, from level 3 on
# A level-1 monster's damage and health. Each level doubles the health and nearly doubles the
# damage: a merge turns two creatures into one almost as strong (an army's strength is its total
# damage times its total health), so a board is about as strong as it is worth.
DAMAGE = 10
DAMAGE_GROWTH = 1.9
HEALTH = 60
# Coins a hit of a level-1 creature pays; each level above pays twice the one below, as it is
# worth two of them. Warriors strike less often and pay for it.
HIT_COIN = 40
WARRIOR_HIT_FACTOR = 1.2
# A warrior of a level fights about as well as a monster of that level: it shoots from behind
# and a little harder, and has less health.
WARRIOR_DAMAGE = 1.1
WARRIOR_HEALTH = 0.8

FIRST_LEVELS = {
    1: [{"family": "monster", "level": 1, "row": 0, "col": 2}],
    # The tutorial's merged monster meets its match and loses; with a warrior behind it, it wins.
    2: [{"family": "monster", "level": 2, "row": 0, "col": 2}],
}
HARD_MONSTER = [14, 33, 54, 70, 81, 91]
HARD_WARRIOR = [28, 50, 61, 80, 95]
ROWS = {"monster": [0, 1], "warrior": [2, 3]}  # monsters in front, warriors behind
COLUMNS = [2, 1, 3, 0, 4]                      # from the middle out
TOP = {"monster": 20, "warrior": 18}


def army(worth, family):
    """The fewest creatures of one family worth `worth` level-1 creatures (its binary digits),
    at most ten (two rows of five): the smallest are rounded up into bigger ones."""
    worth = max(1, int(round(worth)))
    levels = [bit + 1 for bit in range(TOP[family]) if worth >> bit & 1]
    while len(levels) > 10:
        worth += 1 << (levels[0] - 1)
        levels = [bit + 1 for bit in range(TOP[family]) if worth >> bit & 1]
    return sorted(levels, reverse=True)


def stats(folder):
    """Damage per second and health of every level of both families."""
    data = json.loads((folder / "creatures.json").read_text())
    out = {("monster", m["level"]): (m["damage"] / m["time_between_hit"], m["health"]) for m in data["monsters"]}
    out.update({("warrior", w["level"]): (w["damage"] / w["shot_interval"], w["health"]) for w in data["warriors"]})
    return out


def strength(enemies, table):
    """Total damage per second times total health (the balance tool's figure)."""
    dps = sum(table[(e["family"], e["level"])][0] for e in enemies)
    health = sum(table[(e["family"], e["level"])][1] for e in enemies)
    return dps * health


def line_up(budget, table):
    enemies = []
    for family, worth in budget.items():
        if worth < 1:
            continue
        spots = [(row, col) for row in ROWS[family] for col in COLUMNS]
        for level, (row, col) in zip(army(worth, family), spots):
            enemies.append({"family": family, "level": level, "row": row, "col": col})
    return enemies


def budgets(number):
    """Level-1 creatures' worth of each family in the line-up of level `number`."""
    hard_before = sum(1 for h in HARD_MONSTER + HARD_WARRIOR if h < number)
    total = START + PER_LEVEL * (number - 1) + HARD_STEP * hard_before
    if number in HARD_MONSTER + HARD_WARRIOR:
        total += HARD_STEP
    warriors = 0 if number < 3 else total * WARRIOR_SHARE
    return {"monster": total - warriors, "warrior": warriors}


def write_levels(folder):
    table = stats(folder)
    levels = []
    previous = 0.0
    for number in range(1, 151):
        if number in FIRST_LEVELS:  # the tutorial's levels, against a board of one or two creatures
            enemies = FIRST_LEVELS[number]
        else:
            # A merged creature is a little weaker than the two it stands for: a budget whose digits
            # merge further can come out weaker than the level before, and is raised until it is not.
            budget = budgets(number)
            enemies = line_up(budget, table)
            while strength(enemies, table) < previous:
                budget = {family: worth + 1 for family, worth in budget.items()}
                enemies = line_up(budget, table)
        previous = strength(enemies, table)
        levels.append({"level": number, "enemies": enemies})
    lines = ['{', '  "levels": [']
    for i, level in enumerate(levels):
        lines.append('    {"level": %d, "enemies": [' % level["level"])
        body = ['      ' + json.dumps(e, separators=(", ", ": ")) for e in level["enemies"]]
        lines.append(',\n'.join(body))
        lines.append('    ]}' + (',' if i + 1 < len(levels) else ''))
    lines += ['  ]', '}']
    (folder / "levels.json").write_text('\n'.join(lines) + '\n')


def write_creatures(folder):
    path = folder / "creatures.json"
    text = path.read_text()
    out = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith('{"level"') and '"hit_coin"' in stripped:
            entry = json.loads(stripped.rstrip(','))
            family = "monster" if "time_between_hit" in entry else "warrior"
            worth = 2 ** (entry["level"] - 1)
            warrior = family == "warrior"
            damage = DAMAGE * DAMAGE_GROWTH ** (entry["level"] - 1)
            entry["damage"] = int(round(damage * (WARRIOR_DAMAGE if warrior else 1)))
            entry["health"] = int(round(HEALTH * worth * (WARRIOR_HEALTH if warrior else 1)))
            entry["hit_coin"] = int(round(HIT_COIN * worth * (WARRIOR_HIT_FACTOR if warrior else 1)))
            indent = line[:len(line) - len(line.lstrip())]
            line = indent + json.dumps(entry, separators=(", ", ": ")) + (',' if stripped.endswith(',') else '')
        out.append(line)
    json.loads('\n'.join(out))  # still valid
    path.write_text('\n'.join(out) + '\n')


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    write_creatures(folder)
    write_levels(folder)
