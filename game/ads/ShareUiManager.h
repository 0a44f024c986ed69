#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Holds the UI that every scene shares, the offline panel. Lives for the whole run; a
// copy that a later scene brings removes itself.
class ShareUiManager : public engine::Behaviour {
public:
    static inline engine::Handle<ShareUiManager> Instance;

    engine::Handle<engine::GameObject> offlinePanelObj;
    engine::GameObject* OfflinePanelObj() const { return offlinePanelObj.get(); }

    void Awake() override;
    void OnDestroy() override;
};
