#pragma once

class Console;

// drag, board, debug place, debug level: the main-mode board.
void add_board_commands(Console& console);
