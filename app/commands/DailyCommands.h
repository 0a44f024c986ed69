#pragma once

class Console;

// daily, gems, cards: the state of the daily tasks, the gem shop and the collection.
void add_daily_commands(Console& console);
