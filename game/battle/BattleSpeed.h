#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The battle speed toggle, x1 or x2, remembered in the profile. Only the fight runs
// faster: game time goes back to normal the moment a side has lost, so result screens,
// panels and rewards keep their timings. Real time, and with it every time the analytics
// report, never changes.
class BattleSpeed : public engine::Behaviour {
public:
    static constexpr const char* Key = "battle_speed";  // 1 or 2

    engine::Handle<engine::GameObject> button;  // shown while the fight is on
    engine::Handle<engine::Text> caption;       // "x1" / "x2"

    // The stored speed: 2, or 1 for anything else.
    static int Stored();
    // Switches between x1 and x2 (bound to the button).
    void Toggle();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void show_caption();
    bool applied_ = false;  // the time scale is this toggle's doing
};
