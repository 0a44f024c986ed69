#pragma once

class Console;

// challenge, challenge open: which challenge is open, the completion flags, and the
// run's coins, prices, prize and wheel; opening the challenge as its button does.
void add_challenge_commands(Console& console);
