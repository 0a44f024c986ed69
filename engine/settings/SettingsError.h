#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A save file that cannot be used as it is; the message names the file and what is wrong with it.
class SettingsError : public std::runtime_error {
public:
    enum class Kind {
        Damaged,     // unreadable, damaged or not one of our saves: the player may restore a copy or start anew
        Unwritable,  // a permission problem: the player can fix it and try again
        Unusable,    // anything else that keeps the file from opening (no folder, a full disk at start)
    };

    SettingsError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    explicit SettingsError(const std::string& message) : SettingsError(Kind::Unusable, message) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace engine
