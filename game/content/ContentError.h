#pragma once
#include <stdexcept>

// A data file that the game cannot play with; the message names the file, the entry
// and the problem.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
