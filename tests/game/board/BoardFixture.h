#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/settings/MemorySettingsStore.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/core/ModeHud.h"
#include "game/board/GameController.h"
#include "game/core/ProcessState.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "game/scenes/GameScenes.h"

// The profile in memory, counting the writes of each key.
class CountingStore final : public engine::SettingsStore {
public:
    std::map<std::string, int> writes;

    std::optional<int> get_int(std::string_view key) override { return store_.get_int(key); }
    std::optional<double> get_float(std::string_view key) override { return store_.get_float(key); }
    std::optional<std::string> get_text(std::string_view key) override { return store_.get_text(key); }
    bool has_key(std::string_view key) override { return store_.has_key(key); }
    void set_int(std::string_view key, int value) override {
        ++writes[std::string(key)];
        store_.set_int(key, value);
    }
    void set_float(std::string_view key, double value) override { store_.set_float(key, value); }
    void set_text(std::string_view key, std::string_view value) override { store_.set_text(key, value); }
    void delete_key(std::string_view key) override { store_.delete_key(key); }
    void clear() override { store_.clear(); }
    std::vector<engine::SettingEntry> all() override { return store_.all(); }
    void begin_frame() override { store_.begin_frame(); }
    void end_frame() override { store_.end_frame(); }
    void checkpoint() override { store_.checkpoint(); }
    void flush() override { store_.flush(); }

private:
    engine::MemorySettingsStore store_;
};

// A stand-in HUD that records what the board asks of it.
class RecordingHud final : public engine::Behaviour, public ModeHud {
public:
    bool fight_started = false;
    int vibrations = 0, move_tutorials = 0, merge_tutorials = 0, merge_actions = 0;
    int monster_panels = 0, warrior_panels = 0;

    void Awake() override { ModeHud::instance = this; }
    bool isStartedFight() const override { return fight_started; }
    void _vibrate() override { ++vibrations; }
    void DoneMoveTutorial() override { ++move_tutorials; }
    void DoneMergeTutorial() override { ++merge_tutorials; }
    void count_merge_action() override { ++merge_actions; }
    void show_panel_new_character_monster() override { ++monster_panels; }
    void show_panel_new_character_warrior() override { ++warrior_panels; }
    void show_win() override {}
    void show_lose() override {}
};

// A creature in a board slot, as stored: family 'm' or 'w' and its level.
struct Placed {
    int slot;
    char family;
    int level;
};

// The real "levels" scene, headless, over an in-memory profile; a finger that drags
// through the engine's input like the player's.
struct BoardScene : ::testing::Test {
    CountingStore* store = nullptr;
    engine::Engine engine{[this] {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        return owned;
    }()};

    BoardScene() {
        ProcessState::Reset();
        register_game_scenes(engine);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Loads the scene; its board and its level are in place after two frames.
    void load() {
        engine.load_scene_now(1);
        frames(2);
    }
    // A profile past its first start whose board holds exactly these creatures.
    void load_with(const std::vector<Placed>& creatures) {
        load();
        for (int slot = 0; slot < 15; ++slot) {
            PrefManager::SetInt("monster_type" + std::to_string(slot), 0);
            PrefManager::SetInt("warrior_type" + std::to_string(slot), 0);
        }
        for (const Placed& p : creatures)
            PrefManager::SetInt((p.family == 'm' ? "monster_type" : "warrior_type") + std::to_string(p.slot), p.level);
        load();
    }

    GameController& board() { return *GameController::Instance; }
    Cadre& cell(int slot) { return *board().list_cadres.at(slot); }
    GameManager& profile() { return *GameManager::instance; }
    Players& players() { return *Players::Instance; }
    RecordingHud& add_hud() { return engine.active_scene().create("Hud").add_component<RecordingHud>(); }

    glm::vec2 point(int slot) { return cell(slot).screen_point(*board().cam); }
    void press(int slot) {
        engine.input().push({engine::InputEvent::Kind::PointerDown, point(slot)});
        frames(1);
    }
    // Slides the held finger to a cell over a few frames, passing what lies between.
    void slide_to(int slot) {
        const glm::vec2 from = engine.input().pointer_position(), to = point(slot);
        for (int k = 1; k <= 6; ++k) {
            engine.input().push({engine::InputEvent::Kind::PointerMove, from + (to - from) * (k / 6.0f)});
            frames(1);
        }
    }
    void release() {
        engine.input().push({engine::InputEvent::Kind::PointerUp, engine.input().pointer_position()});
        frames(1);
    }
    // Press on the first slot, slide through the others, let go over the last.
    void drag(std::initializer_list<int> path) {
        press(*path.begin());
        for (auto it = path.begin() + 1; it != path.end(); ++it) slide_to(*it);
        release();
    }

    // "m3", "w18" or "-" for each slot, as the board holds it now.
    std::string at(int slot) {
        const Cadre& c = cell(slot);
        if (c.has_din) return "m" + std::to_string(static_cast<int>(c.monster_type));
        if (c.has_warrior) return "w" + std::to_string(static_cast<int>(c.warrior_type));
        return "-";
    }
    std::vector<int> empty_slots() {
        std::vector<int> out;
        for (auto& c : board().list_empty_cadres)
            for (int i = 0; i < 15; ++i)
                if (board().list_cadres[i] == c) out.push_back(i);
        return out;
    }
    int stored_monster(int slot) { return PrefManager::GetInt("monster_type" + std::to_string(slot)); }
    int stored_warrior(int slot) { return PrefManager::GetInt("warrior_type" + std::to_string(slot)); }
    glm::vec3 holder_position(int slot) { return cell(slot).dinosaur_parent->transform.position(); }
    glm::vec3 anchor(int slot) { return cell(slot).pos->transform.position(); }
};
