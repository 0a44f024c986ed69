/*
 * While the HUD reports a started fight, shows the panel and rewrites both captions each frame
 * from the roster sizes.
 */
#include "game/battle/CreaturesLeft.h"

#include <fmt/format.h>

#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/core/ModeHud.h"

namespace {

template <class Side>
int living(const Side* side) {
    // Two monsters and three warriors give 5; a missing side gives 0.
    return side ? static_cast<int>(side->list_active_monsters.size() + side->list_active_warriors.size()) : 0;
}

}  // namespace

void CreaturesLeft::Update() {
    const ModeHud* hud = ModeHud::get();
    const bool shown = hud && hud->isStartedFight();
    if (panel) panel->set_active(shown);
    if (!shown) return;
    if (players) players->text = fmt::format("YOU {}", living(Players::Instance.get()));
    if (enemies) enemies->text = fmt::format("{} ENEMY", living(Enemies::Instance.get()));
}
