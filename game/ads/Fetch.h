#pragma once
#include "engine/core/Component.h"

// Sits on the loading image of a rewarded-ad button: the image shows and the button is
// greyed out for as long as no rewarded ad is ready.
class Fetch : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    float shown_alpha_ = 1.0f;
};
