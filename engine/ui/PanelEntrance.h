#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace engine {

// A panel that comes in instead of popping up: each time its object is shown, the veil
// behind the card fades in and the card grows from a little smaller with a slight
// overshoot. Both run on real time, so a panel over a paused game still moves.
class PanelEntrance final : public Behaviour {
public:
    Handle<Image> veil;      // the dimmed layer over the game; fades to its own alpha
    Handle<GameObject> card; // the panel's card; grows to its own scale
    static constexpr float Seconds = 0.28f;

    void Awake() override;
    void OnEnable() override;

private:
    float veil_alpha_ = 1.0f;
    glm::vec3 card_scale_{1.0f};
};

}  // namespace engine
