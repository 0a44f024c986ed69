#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<std::int64_t, double, std::string>;

struct SettingEntry {
    std::string key;
    SettingValue value;

    bool operator==(const SettingEntry&) const = default;
};

// The player's persistent key/value store. Nothing is cached above it: a read sees every write made before it.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Typed reads give nullopt when the key is absent or holds another type; the caller then uses its default.
    virtual std::optional<int> get_int(std::string_view key) = 0;  // an integer outside the int32 range reads as absent
    virtual std::optional<double> get_float(std::string_view key) = 0;
    virtual std::optional<std::string> get_text(std::string_view key) = 0;
    virtual bool has_key(std::string_view key) = 0;

    virtual void set_int(std::string_view key, int value) = 0;
    virtual void set_float(std::string_view key, double value) = 0;
    virtual void set_text(std::string_view key, std::string_view value) = 0;
    virtual void delete_key(std::string_view key) = 0;
    virtual void clear() = 0;

    // Every entry sorted by key (byte order), for the console's `prefs` dump.
    virtual std::vector<SettingEntry> all() = 0;

    // Between begin_frame() and end_frame() all writes are saved together or not at all, so a game action that
    // changes several keys never leaves a torn profile. Outside a frame each write is saved at once.
    virtual void begin_frame() = 0;
    virtual void end_frame() = 0;

    // Has the journal folded into the save file without the frame waiting for it (asked at scene loads).
    virtual void checkpoint() = 0;
    // Saves anything pending and checkpoints; the store stays usable.
    virtual void flush() = 0;
    // True from a commit that failed (a full disk) until one succeeds; the failed writes stay pending meanwhile
    // and reads still see them. A store that keeps nothing on disk never fails.
    virtual bool commit_failing() const { return false; }
};

}  // namespace engine
