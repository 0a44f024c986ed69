#pragma once

#include <stdexcept>

namespace engine {

// A save file that cannot be used as it is; the message names the file and what is wrong with it.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
