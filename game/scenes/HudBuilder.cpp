#include "game/scenes/HudBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuild.h"
#include "game/board/GameController.h"
#include "game/content/GameContent.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"
#include "game/scenes/hud/BattleBarBuilder.h"
#include "game/scenes/hud/CardPanelBuilder.h"
#include "game/scenes/hud/DailyTaskPanelBuilder.h"
#include "game/scenes/hud/FlyingRewardsBuilder.h"
#include "game/scenes/hud/GameControlBuilder.h"
#include "game/scenes/hud/NewCharacterPanelsBuilder.h"
#include "game/scenes/hud/CreatureBinBuilder.h"
#include "game/scenes/hud/DialogOfferBuilder.h"
#include "game/scenes/hud/SettingPanelBuilder.h"
#include "game/scenes/hud/SideButtonsBuilder.h"
#include "game/scenes/hud/UnavailableAdsNoticeBuilder.h"
#include "game/scenes/hud/GemShopBuilder.h"
#include "game/scenes/hud/ResultScreensBuilder.h"
#include "game/scenes/hud/SummonShopBuilder.h"
#include "game/scenes/hud/TopBarBuilder.h"
#include "game/scenes/hud/TutorialLayerBuilder.h"

namespace ui_build = engine::ui_build;

namespace {

// Health and damage per level, for the cards of the collection, the summon shop and the
// reveal panels; and the gems a reveal offers.
void fill_creature_stats(UiManager& hud, const GameContent& content) {
    for (const MonsterStats& m : content.monsters) {
        hud.listHealthMonster.push_back(m.health);
        hud.listDamgeMonster.push_back(m.damage);
    }
    for (const WarriorStats& w : content.warriors) {
        hud.listHealthWarrior.push_back(w.health);
        hud.listDamgeWarrior.push_back(w.damage);
    }
    hud.listGemClaimNewMerge = content.unlock_gems;
}

}  // namespace

void build_levels_hud(engine::Scene& scene, GameController& board) {
    engine::GameObject& canvas = ui_build::screen_canvas(scene, HudCanvasName, hud_widgets::kHudSortOrder);
    board.uiCanvas = canvas.get_component<engine::Canvas>();
    // On its own object: the close-up of a new creature hides the canvas, and the HUD's
    // routines must go on. Its fields are wired below; the scene wakes it once built.
    auto& hud = scene.create("UiManager").add_component<UiManager>();

    engine::GameObject& ingame = ui_build::fill(canvas, "ingame");
    hud.ingame = &ingame;
    build_top_bar(ingame, hud);
    build_game_control(ingame, hud);
    build_side_buttons(ingame, hud);
    build_battle_bar(ingame, 215.0f);  // where the level's caption was before the fight
    hud.cam = board.cam;

    // Later panels lie over earlier ones: the result screens over the game, the loading cover over all.
    build_win_panel(canvas, hud);
    build_lose_panel(canvas, hud);
    const GameContent& content = GameContent::get();  // the scene has loaded it already
    fill_creature_stats(hud, content);
    build_daily_tasks(scene, ingame, canvas, hud, content.daily);
    build_card_panel(ingame, canvas, hud);
    // Last of the game's controls, so that its dimming covers them all (the card and
    // daily-task buttons too); the panels lie over it.
    build_tutorial_layer(ingame, hud);
    build_summon_shop(canvas, hud, content.shop);
    build_gem_shop(canvas, hud);
    build_setting_panel(canvas, hud);
    build_new_character_panels(canvas, hud);
    build_dialog_offer(canvas, hud, content);
    build_creature_bin(ingame, canvas, hud, content);
    build_unavailable_ads_notice(canvas, hud);
    build_flying_rewards(canvas, hud);
    hud.loadingPanel = &hud_widgets::loading_cover(canvas);
    hud.confetti = &hud_widgets::confetti(scene);
}
