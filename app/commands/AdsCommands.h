#pragma once

class Console;

// ads, ads set ..., remote: the ad network stand-in and the remote configuration.
void add_ads_commands(Console& console);
