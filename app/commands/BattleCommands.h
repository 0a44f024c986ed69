#pragma once

class Console;

// fight, battle: start the main-mode battle and watch it.
void add_battle_commands(Console& console);
