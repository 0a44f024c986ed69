/*
 * Sets up the coin and gem flights and a marker at the middle of the screen. A flight is a
 * full-size object whose component knows its target, its pool size and how to make one sprite. The
 * counters in the HUD must exist before this runs, because the targets are looked up from them.
 */
#include "game/scenes/hud/FlyingRewardsBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/hud/CoinGeneration.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;

namespace {

// Enough for three rewards in the air at once (quick claims overlap).
constexpr int kPoolSize = 15;
constexpr float kSpread = 130.0f;

}  // namespace

CoinGeneration& build_currency_flight(engine::GameObject& canvas, const char* name, const char* icon,
                                      const engine::Handle<engine::Text>& counter) {
    engine::GameObject& o = ui_build::fill(canvas, name);
    auto& flights = o.add_component<CoinGeneration>();
    // The counter's icon, where the sprites disappear into.
    engine::GameObject* badge = counter ? counter->game_object().parent()->find("Icon") : nullptr;
    // The target stays null when the counter is empty or no "Icon" is found under its parent.
    flights.target = badge ? badge->get_component<engine::RectTransform>() : nullptr;
    flights.maxCoins = kPoolSize;
    flights.spread = kSpread;
    flights.easeType = "InOutQuad";
    // The callback keeps the bare icon pointer and reads it when a sprite is made, so the string
    // must outlive the component. The literals passed below do.
    flights.animatedCoinPrefab = [icon](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& sprite = ui_build::node(parent, "coin", {0.0f, 0.0f}, {0, 0}, {84, 84});
        engine::Image& picture = ui_build::panel(sprite, glm::vec4(1.0f), 0.0f);
        picture.icon = icon;
        // A sprite passing over a button must not take its press.
        picture.raycast_target = false;
        return sprite;
    };
    return flights;
}

void build_flying_rewards(engine::GameObject& canvas, UiManager& hud) {
    hud.coinGeneration = &build_currency_flight(canvas, "coinGeneration", "ic_coin", hud.txt_mmoney);
    hud.gemGeneration = &build_currency_flight(canvas, "gemGeneration", "ic_gem", hud.txt_gem);
    // The marker has a rect but no image, so it is a position and draws nothing.
    engine::GameObject& center = ui_build::node(canvas, "centerScreenRectransform", {0.5f, 0.5f}, {0, 0}, {10, 10});
    hud.centerScreenRectransform = center.get_component<engine::RectTransform>();
}
