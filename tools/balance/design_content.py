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
THIRD = 5            # level 3, the first after the tutorial's two
PER_LEVEL = 2.0      # added by every ordinary level
# A hard level is a spike, a share above the curve: a board is judged by its share of the enemy's
# strength, and a battle's outcome only turns once the board is some 15 % stronger or weaker, so a
# step of a fixed number of creatures vanishes in that noise late in the game. The curve keeps part
# of the raise: the levels after a hard level come back below it but stay a step up from before.
SPIKE = 0.45
KEEP = 0.3
WARRIOR_SHARE = 0.4  # of the army, from level 3 on
# A level-1 monster's damage and health. Each level doubles the health and nearly doubles the
# damage: a merge turns two creatures into one almost as strong (an army's strength is its total
# damage times its total health), so a board is about as strong as it is worth.
DAMAGE = 10
DAMAGE_GROWTH = 1.9
HEALTH = 60
# Coins a hit of a level-1 creature pays; each level above pays HIT_GROWTH times the one below.
# More than twice (what a level is worth): a bigger board earns more than its worth, so the
# creatures a battle buys grow with the board while each price rises by a fixed step a purchase.
# Warriors strike less often and pay for it.
HIT_COIN = 12
HIT_GROWTH = 2.4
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


def worths():
    """Level-1 creatures' worth of every level's line-up, from level 3 on."""
    out, curve = {3: float(THIRD)}, float(THIRD)
    for number in range(4, 151):
        curve += PER_LEVEL
        if number in HARD_MONSTER + HARD_WARRIOR:
            out[number] = curve * (1 + SPIKE)
            curve += curve * SPIKE * KEEP
        else:
            out[number] = curve
    return out


def budgets(total):
    """Level-1 creatures' worth of each family in a line-up worth `total`."""
    warriors = total * WARRIOR_SHARE
    return {"monster": total - warriors, "warrior": warriors}


def write_levels(folder):
    table = stats(folder)
    levels = []
    previous = 0.0
    worth = worths()
    for number in range(1, 151):
        if number in FIRST_LEVELS:  # the tutorial's levels, against a board of one or two creatures
            enemies = FIRST_LEVELS[number]
        else:
            # A merged creature is a little weaker than the two it stands for: a budget whose digits
            # merge further can come out weaker than the ordinary level before, and is raised until it
            # is not. The hard level before does not count: the levels after it come back below it.
            budget = budgets(worth[number])
            enemies = line_up(budget, table)
            while strength(enemies, table) < previous:
                budget = {family: worth + 1 for family, worth in budget.items()}
                enemies = line_up(budget, table)
        if number not in HARD_MONSTER + HARD_WARRIOR:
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
            hit_coin = HIT_COIN * HIT_GROWTH ** (entry["level"] - 1)
            entry["hit_coin"] = int(round(hit_coin * (WARRIOR_HIT_FACTOR if warrior else 1)))
            indent = line[:len(line) - len(line.lstrip())]
            line = indent + json.dumps(entry, separators=(", ", ": ")) + (',' if stripped.endswith(',') else '')
        out.append(line)
    json.loads('\n'.join(out))  # still valid
    path.write_text('\n'.join(out) + '\n')


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    write_creatures(folder)
    write_levels(folder)
