#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The loading switch of a rewarded-ad button: while it is startable, the button is greyed
// out and the loading image shows for as long as no rewarded ad is ready.
class LoadingRewardAd : public engine::Behaviour {
public:
    engine::Handle<engine::Image> loadingImg;
    engine::Handle<engine::Button> adsBtn;
    bool isStartable = true;

    void Awake() override;
    void Update() override;

    // The button is interactable exactly when `enable` is false; the image shows exactly when it is true.
    void EnableLoading(bool enable);
    void StartLoading();
    void StopLoading();

private:
    void FindWidgets();
    float shown_alpha_ = 1.0f;
};
