/*
 * Forwards typed reads and writes to the current engine's settings store, fetched anew on each
 * call, with booleans kept as the ints 1 and 0.
 */
#include "game/core/PrefManager.h"

#include "engine/core/Engine.h"
#include "engine/settings/SettingsStore.h"

namespace {
engine::SettingsStore& store() { return engine::Engine::current().settings(); }
}  // namespace

int PrefManager::GetInt(std::string_view key, int defVal) { return store().get_int(key).value_or(defVal); }
void PrefManager::SetInt(std::string_view key, int val) { store().set_int(key, val); }

bool PrefManager::GetBool(std::string_view key, bool def) {
    // `def` stands in only for an absent key. A present value other than 1, say 2, or one that
    // yields no int, gives false even when `def` is true.
    if (!store().has_key(key)) return def;
    return store().get_int(key) == 1;
}
void PrefManager::SetBool(std::string_view key, bool val) { store().set_int(key, val ? 1 : 0); }

std::string PrefManager::GetString(std::string_view key, std::string_view def) {
    return store().get_text(key).value_or(std::string(def));
}
void PrefManager::SetString(std::string_view key, std::string_view val) { store().set_text(key, val); }

bool PrefManager::HasKey(std::string_view key) { return store().has_key(key); }
void PrefManager::DeleteKey(std::string_view key) { store().delete_key(key); }
void PrefManager::Clear() { store().clear(); }
bool PrefManager::IsSaving() { return !store().commit_failing(); }
