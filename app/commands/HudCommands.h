#pragma once

class Console;

// tap, hud: buttons pressed through the input path, and the running scene's HUD.
void add_hud_commands(Console& console);
