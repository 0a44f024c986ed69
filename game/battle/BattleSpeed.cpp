#include "game/battle/BattleSpeed.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/battle/FightPhase.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"

namespace {

// A house ad pauses the game with a time scale of 0 and puts back what it found: leave it alone.
bool paused() { return engine::time().time_scale == 0.0f; }

}  // namespace

int BattleSpeed::Stored() { return PrefManager::GetInt(Key, 1) == 2 ? 2 : 1; }

void BattleSpeed::Toggle() {
    PrefManager::SetInt(Key, Stored() == 2 ? 1 : 2);
    show_caption();
    play_sound("button");
}

void BattleSpeed::Start() { show_caption(); }

void BattleSpeed::Update() {
    const bool fighting = fight_in_progress();
    if (button) button->set_active(fighting);
    if (paused()) return;
    if (fighting) {
        engine::time().time_scale = static_cast<float>(Stored());
        applied_ = true;
    } else if (applied_) {
        engine::time().time_scale = 1.0f;
        applied_ = false;
    }
}

void BattleSpeed::OnDestroy() {
    // A scene left mid-fight (a retry from the settings) must not carry the speed along.
    if (applied_ && !paused()) engine::time().time_scale = 1.0f;
}

void BattleSpeed::show_caption() {
    if (caption) caption->text = "x" + std::to_string(Stored());
}
