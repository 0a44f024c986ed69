#include "game/scenes/HudBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuild.h"
#include "engine/world/ParticleEffect.h"
#include "game/board/BoardLayout.h"
#include "game/board/GameController.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/FlyingRewardsBuilder.h"
#include "game/scenes/hud/GameControlBuilder.h"
#include "game/scenes/hud/ResultScreensBuilder.h"
#include "game/scenes/hud/SummonShopBuilder.h"
#include "game/scenes/hud/TopBarBuilder.h"

namespace ui_build = engine::ui_build;

namespace {

constexpr int kHudSortOrder = 10;  // over the board's world canvases, under toasts, ads and the offline panel

// The cover shown while the next scene loads; over every other panel of the HUD.
void build_loading_cover(engine::GameObject& canvas, UiManager& hud) {
    engine::GameObject& loading = ui_build::fill(canvas, "loadingPanel");
    ui_build::panel(loading, {0.08f, 0.09f, 0.16f, 1.0f}, 0.0f);
    hud_widgets::caption(loading, "Caption", {0.5f, 0.5f}, {0, 0}, {800, 120}, "Loading...", 64.0f);
    loading.set_active(false);
    hud.loadingPanel = &loading;
}

void add_confetti(engine::Scene& scene, UiManager& hud) {
    engine::GameObject& o = scene.create("confetti");
    o.transform.set_position(BoardLayout::slot_position(7) + glm::vec3(0.0f, 2.5f, 0.0f));
    auto& effect = o.add_component<engine::ParticleEffect>();
    effect.color = hud_widgets::kGold;
    effect.count = 60;
    effect.duration = 2.0f;
    hud.confetti = &effect;
}

}  // namespace

void build_levels_hud(engine::Scene& scene, GameController& board) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, HudCanvasName, kHudSortOrder);
    board.uiCanvas = canvas.get_component<engine::Canvas>();
    // On its own object: the close-up of a new creature hides the canvas, and the HUD's
    // routines must go on. Its fields are wired below; the scene wakes it once built.
    auto& hud = scene.create("UiManager").add_component<UiManager>();

    engine::GameObject& ingame = ui_build::fill(canvas, "ingame");
    hud.ingame = &ingame;
    build_top_bar(ingame, hud);
    build_game_control(ingame, hud);

    // Later panels lie over earlier ones: the result screens over the game, the loading cover over all.
    build_win_panel(canvas, hud);
    build_lose_panel(canvas, hud);
    build_summon_shop(canvas, hud);
    build_flying_rewards(canvas, hud);
    build_loading_cover(canvas, hud);

    add_confetti(scene, hud);
}
