/*
 * Claims the shared slot on waking and gives it back on destruction.
 */
#include "game/ads/ShareUiManager.h"

#include "game/core/InstanceSlot.h"

void ShareUiManager::Awake() { instance_slot::claim_long_lived(Instance, *this); }

void ShareUiManager::OnDestroy() {
    instance_slot::release(Instance, *this);
}
