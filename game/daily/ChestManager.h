#pragma once
#include <optional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"

// One chest on the cup strip of the daily-task panel: opens when the stored cups reach
// its threshold and pays its gems once for the life of the profile.
class ChestManager : public engine::Behaviour {
public:
    static constexpr int Ready = 1;
    static constexpr int Locked = 2;
    // The closed chest's colour while its cups are not reached yet.
    static constexpr glm::vec4 LockedTint{0.45f, 0.45f, 0.52f, 1.0f};

    int stt = 1;
    int countCupToReward = 0;
    int valueReward = 0;
    int status = 0;  // Ready or Locked; left as it was once claimed

    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> closedChest;  // child 0
    engine::Handle<engine::GameObject> openedChest;  // child 1

    // Refreshes, then follows the cup total while shown.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateStatus();
    void OnClickClaim();
    // "claim_chest_" followed by the chest's number.
    static std::string ClaimKey(int stt);

private:
    void show_opened();
    void pulse(bool on);
    void light(bool ready);
    std::optional<engine::Signal<>::ListenerId> listening_;
};
