#pragma once

class Console;

// tap, hud: buttons pressed through the input path, and the main HUD's state.
void add_hud_commands(Console& console);
