#!/usr/bin/env python3
"""Writes the rest of the economy into data/: the daily tasks' coins and coin-spending targets
(daily_tasks.json), the hard-level offer's gem prices (offers.json) and the summon shop's
(shop.json), from what a battle earns at each stage of the game. That comes from the balance
tool's tables, so run the tool, then this, then the tool again (docs/balance.md, "The rest of
the economy", says what each number is for).

Usage: tools/balance/design_economy.py [BALANCE_FOLDER [DATA_FOLDER]]
       (default: docs/balance/ and data/ of this source tree)
"""
import csv
import json
import math
import sys
from pathlib import Path

BATTLES_PER_DAY = 12       # the tool's economy player comes back the next day after this many
# A day of daily tasks pays this many battles' worth of coins at the stage a player reaches on
# that day of the first week; the seventh day closes the week and pays more.
TASK_BATTLES = [2, 2, 2, 2, 2, 2, 3]
# How a day's coins are shared out among its six tasks: the visit, spend coins, kill enemies,
# merge, win battles, spend gems.
TASK_SHARES = [0.12, 0.15, 0.15, 0.15, 0.215, 0.215]
# A task's target is what a player who plays this many battles a day has done by then, so
# that a player who plays half as much as the tool's still finishes each day.
TARGET_BATTLES_PER_DAY = 6
# Gems stand for rewarded ads: the gem shop gives 20 for one. A creature bought for gems is
# priced at the ads whose result-screen claims would pay the coins it is worth; the offer after
# three losses at a hard level gives it for half of that.
GEMS_PER_AD = 20
OFFER_DISCOUNT = 0.5
HARD_MONSTER = [14, 33, 54, 70, 81, 91]  # offered monster: level position + 4
HARD_WARRIOR = [28, 50, 61, 80, 95]      # offered warrior: level position + 5
CARDS = 20


def rows(path):
    with open(path) as f:
        return [{k: float(v) for k, v in r.items()} for r in csv.DictReader(f)]


def nice(x):
    """Two significant digits: the amounts a designer would write."""
    if x < 10:
        return max(1, round(x))
    scale = 10 ** (int(math.log10(x)) - 1)
    return int(round(x / scale) * scale)


def battles(levels):
    """Every battle of a run in order: its level and the coins its hits paid."""
    out = []
    for r in levels:
        n = int(r["attempts"])
        out += [(int(r["level"]), r["hit_coins"] / n, r["spent_coins"] / n)] * n
    return out


def battle_coins_at(levels, level):
    """What a battle's hits pay around a level: the mean of a day's battles centred on its first."""
    fought = battles(levels)
    first = next(i for i, b in enumerate(fought) if b[0] == level)
    around = fought[max(0, first - BATTLES_PER_DAY // 2):first + BATTLES_PER_DAY // 2]
    return sum(b[1] for b in around) / len(around)


def daily_tasks(plain, data):
    tasks = json.loads((data / "daily_tasks.json").read_text())
    fought = battles(plain)
    for day in range(7):
        played = fought[BATTLES_PER_DAY * day:BATTLES_PER_DAY * (day + 1)]
        stage = sum(b[1] for b in played) / len(played)
        for task, share in enumerate(TASK_SHARES, start=1):
            tasks[f"listValueCoinTask{task}"][day] = nice(stage * TASK_BATTLES[day] * share)
        # The counters run from the programme's first day.
        spent = sum(b[2] for b in fought[:TARGET_BATTLES_PER_DAY * (day + 1)])
        tasks["listCountCoinNeedToSpend"][day] = nice(spent)
    return tasks


def claim_coins_per_battle(ads):
    """What one result-screen claim pays against what the battle's hits paid, over a run."""
    claims = sum(r["reward_coins"] - r["treasure_coins"] - r["task_coins"] for r in ads)
    claimed = sum(r["attempts"] for r in ads)
    hits = sum(r["hit_coins"] for r in ads)
    return (claims / claimed) / (hits / claimed)


def creature_gems(plain, level, family_level, claim_rate):
    """Gems for a creature of `family_level` at `level`: its level-1 creatures at that level's
    price, in the result-screen ads whose claims pay as much."""
    r = plain[level - 1]
    price = (r["price_monster"] + r["price_warrior"]) / 2
    coins = price * 2 ** (family_level - 1)
    return GEMS_PER_AD * coins / (battle_coins_at(plain, level) * claim_rate)


def offers(plain, claim_rate):
    prices = []
    for p in range(len(HARD_MONSTER)):
        gems = [creature_gems(plain, HARD_MONSTER[p], p + 4, claim_rate)]
        if p < len(HARD_WARRIOR):
            gems.append(creature_gems(plain, HARD_WARRIOR[p], p + 5, claim_rate))
        # One price serves both families' offer at a position: the middle of the two.
        prices.append(nice(OFFER_DISCOUNT * math.prod(gems) ** (1 / len(gems))))
    return prices


def shop(plain, claim_rate):
    """A card of level k is priced at the first level a board holds a creature of level k, so
    it is never a better deal than the offer of the same creature."""
    prices = []
    for k in range(1, CARDS + 1):
        first = next((int(r["level"]) for r in plain if max(r["top_monster"], r["top_warrior"]) >= k), None)
        if first is None:  # beyond what the run built: each level twice the one below
            prices.append(prices[-1] * 2)
            continue
        prices.append(nice(creature_gems(plain, first, k, claim_rate)))
    for k in range(1, CARDS):  # a stronger card never costs less
        prices[k] = max(prices[k], prices[k - 1])
    return prices


def write_daily(tasks, path):
    # The file's own layout: the visit, then each task's target, coins and cups, then the chests.
    def line(key):
        return f'  "{key}": {json.dumps(tasks[key])}'
    groups = [["titleTask1", "listValueCoinTask1", "listValueCupTask1"]]
    targets = ["listCountCoinNeedToSpend", "listEnemyNeedKill", "listMonsterNeedMerge",
               "listCountBattleNeedWin", "listCountRubyNeedToSpend"]
    for task, target in enumerate(targets, start=2):
        groups.append([target, f"listValueCoinTask{task}", f"listValueCupTask{task}"])
    blocks = [",\n".join(f'  "titleTask1": {json.dumps(tasks["titleTask1"])}' if k == "titleTask1" else line(k)
                         for k in g) for g in groups]
    chests = ",\n".join("    " + json.dumps(c) for c in tasks["chests"])
    blocks.append(f'  "chests": [\n{chests}\n  ]')
    path.write_text("{\n" + ",\n\n".join(blocks) + "\n}\n")


def main():
    root = Path(__file__).resolve().parents[2]
    balance = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "docs" / "balance"
    data = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "data"
    plain = rows(balance / "economy.csv")
    claim_rate = claim_coins_per_battle(rows(balance / "economy-ads.csv"))
    write_daily(daily_tasks(plain, data), data / "daily_tasks.json")
    (data / "offers.json").write_text('{\n  "list_price": ' + json.dumps(offers(plain, claim_rate)) + "\n}\n")
    (data / "shop.json").write_text('{\n  "listPrice": ' + json.dumps(shop(plain, claim_rate)) + "\n}\n")
    print(f"one result-screen claim pays {claim_rate:.2f} battles' hit coins")


if __name__ == "__main__":
    main()
