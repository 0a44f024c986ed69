#pragma once

class Console;

// back, events, toast: the start-up screens and shared services.
void add_startup_commands(Console& console);
