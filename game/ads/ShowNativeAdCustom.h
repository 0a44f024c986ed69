#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Owns a native-ad panel: hidden at start, filled and shown by the ads facade once a
// native ad is waiting, while the remote configuration allows native ads.
class ShowNativeAdCustom : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> nativePanel;
    engine::Handle<engine::Image> adIcon;
    engine::Handle<engine::Image> adChoices;
    engine::Handle<engine::Image> adBg;
    engine::Handle<engine::Text> adHeadLine;
    engine::Handle<engine::Text> adAdvertiser;
    engine::Handle<engine::Text> adCallToAction;

    void Start() override;
    void Update() override;
};
