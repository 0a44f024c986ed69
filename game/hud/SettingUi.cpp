/*
 * Shows and flips the sound and vibration settings, which PrefManager holds as 0 or 1.
 * load_details() brings the toggles in line with the stored values; each flip then updates both
 * face and value.
 */
#include "game/hud/SettingUi.h"

#include "game/core/ModeHud.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/hud/PanelGate.h"

namespace {

const char* const kSound = "sound";
const char* const kVibration = "vibration";

void show_face(const engine::Handle<engine::GameObject>& toggle, bool on) {
    // Child 0 is the "on" face and child 1 the "off" face; a toggle with fewer than two children
    // is left alone.
    if (!toggle || toggle->children().size() < 2) return;
    toggle->children()[0]->set_active(on);
    toggle->children()[1]->set_active(!on);
}

}  // namespace

void SettingUi::load_details() {
    show_face(btn_snd, PrefManager::GetInt(kSound) != 0);
    show_face(btn_vibra, PrefManager::GetInt(kVibration) != 0);
}

void SettingUi::btn_sound() { flip(btn_snd, kSound); }

void SettingUi::btn_vibration() { flip(btn_vibra, kVibration); }

void SettingUi::flip(const engine::Handle<engine::GameObject>& toggle, const char* key) {
    // Felt only while vibration is on: switching it on gives none, switching it off gives one.
    if (ModeHud* hud = ModeHud::get()) hud->_vibrate();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play("button");
    // A stored 1 shows the off face and becomes 0; other values become 1.
    const bool was_on = PrefManager::GetInt(key) == 1;
    show_face(toggle, !was_on);
    PrefManager::SetInt(key, was_on ? 0 : 1);
}

void SettingUi::btn_close() {
    play_sound("button");  // every button of the game clicks, closing ones too
    // Leaves the board stopped if the battle has already ended.
    PanelGate::restart_board();
    if (OnChangeShowDialogState && OnChangeShowDialogState->listener_count() > 0) OnChangeShowDialogState->invoke(false);
    game_object().set_active(false);
}
