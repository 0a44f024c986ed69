#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

// The settings panel: sound and vibration toggles, and its close button. It serves the
// main scene and the challenge scene alike: the run gate it restarts on closing is the
// current mode's, and the scene tells it which HUD notification to lower.
class SettingUi : public engine::Behaviour {
public:
    // Wired by the scene. Each toggle's child 0 is its "on" face, child 1 its "off" face.
    engine::Handle<engine::GameObject> btn_snd;
    engine::Handle<engine::GameObject> btn_vibra;
    // The dialog-state notification of the scene's HUD (a static of that HUD).
    engine::Signal<bool>* OnChangeShowDialogState = nullptr;

    // Each time it opens: the other scene may have changed the settings meanwhile.
    void OnEnable() override { load_details(); }

    void load_details();
    void btn_close();
    void btn_vibration();
    void btn_sound();

private:
    // Haptic feedback of the current mode, then the click sound, then the flip of the stored value.
    void flip(const engine::Handle<engine::GameObject>& toggle, const char* key);
};
