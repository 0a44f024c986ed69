#pragma once

#include "engine/settings/SettingsStore.h"

#include <functional>
#include <map>

namespace engine {

// Stored settings that live only as long as the object: for tests and headless tools.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<int> get_int(std::string_view key) override;
    std::optional<double> get_float(std::string_view key) override;
    std::optional<std::string> get_text(std::string_view key) override;
    bool has_key(std::string_view key) override;

    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, double value) override;
    void set_text(std::string_view key, std::string_view value) override;
    void delete_key(std::string_view key) override;
    void clear() override;

    std::vector<SettingEntry> all() override;

    // Nothing outlives the process, so there is nothing to save whole.
    void begin_frame() override {}
    void end_frame() override {}
    void checkpoint() override {}
    void flush() override {}

private:
    void set(std::string_view key, SettingValue value);

    std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace engine
