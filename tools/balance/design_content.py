#!/usr/bin/env python3
"""Writes the designed curve into data/: every level's enemy line-up (levels.json) and the
creatures' hit coins (creatures.json), from the few numbers below. The balance tool then
measures what they make of the game (docs/balance.md says what each number is for).

Usage: tools/balance/design_content.py [DATA_FOLDER]   (default: data/ of this source tree)
"""
import json
import sys
from pathlib import Path

# How the enemy army grows, counted in level-1 creatures (a level-L creature is worth 2^(L-1)).
START = 1            # level 1: one level-1 monster, for the first battle of a fresh profile
PER_LEVEL = 7.0     # added by every ordinary level: about one and a half battles of purchases
HARD_STEP = 30.0     # a hard level asks this much more; the levels after it keep the raise
WARRIOR_SHARE = 0.4  # of the army, from level 3 on
# Coins a hit of a level-1 creature pays; each level above pays twice the one below, as it is
# worth two of them. Warriors strike less often and pay for it.
HIT_COIN = 40
WARRIOR_HIT_FACTOR = 1.2
# A warrior of a level fights about as well as a monster of that level: it shoots from behind
# and a little harder, and has less health.
WARRIOR_DAMAGE = 1.1
WARRIOR_HEALTH = 0.8

HARD_MONSTER = [14, 33, 54, 70, 81, 91]
HARD_WARRIOR = [28, 50, 61, 80, 95]
ROWS = {"monster": [0, 1], "warrior": [3, 2]}  # monsters in front, warriors behind
COLUMNS = [2, 1, 3, 0, 4]                      # from the middle out
TOP = {"monster": 20, "warrior": 18}


def army(worth, family):
    """The fewest creatures of one family worth `worth` level-1 creatures (its binary digits),
    at most ten (two rows of five): the smallest ones are rounded up into bigger ones."""
    worth = max(0, int(round(worth)))
    levels = [bit + 1 for bit in range(TOP[family]) if worth >> bit & 1]
    while len(levels) > 10:
        worth += 1 << (levels[0] - 1)  # round the smallest up, so it carries into the next
        levels = [bit + 1 for bit in range(TOP[family]) if worth >> bit & 1]
    return sorted(levels, reverse=True)


def line_up(number):
    hard_before = sum(1 for h in HARD_MONSTER + HARD_WARRIOR if h <= number)
    total = START + PER_LEVEL * (number - 1) + HARD_STEP * hard_before
    warriors = 0 if number < 3 else total * WARRIOR_SHARE
    monsters = total - warriors
    # A hard level's extra lies in its own family.
    if number in HARD_MONSTER:
        monsters += HARD_STEP * 0.5
        warriors -= HARD_STEP * 0.5
    if number in HARD_WARRIOR:
        warriors += HARD_STEP * 0.5
        monsters -= HARD_STEP * 0.5
    enemies = []
    for family, worth in (("monster", monsters), ("warrior", warriors)):
        spots = [(row, col) for row in ROWS[family] for col in COLUMNS]
        for level, (row, col) in zip(army(worth, family), spots):
            enemies.append({"family": family, "level": level, "row": row, "col": col})
    return {"level": number, "enemies": enemies}


def write_levels(folder):
    levels = [line_up(n) for n in range(1, 151)]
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
    monsters = {m["level"]: m for m in json.loads(text)["monsters"]}
    out = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith('{"level"') and '"hit_coin"' in stripped:
            entry = json.loads(stripped.rstrip(','))
            family = "monster" if "time_between_hit" in entry else "warrior"
            coin = HIT_COIN * 2 ** (entry["level"] - 1)
            entry["hit_coin"] = int(round(coin * (WARRIOR_HIT_FACTOR if family == "warrior" else 1)))
            if family == "warrior":
                monster = monsters[entry["level"]]
                entry["damage"] = int(round(monster["damage"] * WARRIOR_DAMAGE))
                entry["health"] = int(round(monster["health"] * WARRIOR_HEALTH))
            indent = line[:len(line) - len(line.lstrip())]
            line = indent + json.dumps(entry, separators=(", ", ": ")) + (',' if stripped.endswith(',') else '')
        out.append(line)
    json.loads('\n'.join(out))  # still valid
    path.write_text('\n'.join(out) + '\n')


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    write_levels(folder)
    write_creatures(folder)
