#pragma once

class Console;

// drag, board, debug place, debug level: the board of the running scene, main or challenge.
void add_board_commands(Console& console);
