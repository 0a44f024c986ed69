/*
 * Checks that captions fit their boxes by comparing each text's preferred width with the laid-out
 * rectangles, using the headless text measure. The tests put the game into a state with long
 * captions, open the panel concerned where there is one, and then compare edges and widths. The
 * helpers only read the scene, so the layout has to be up to date before they are called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyTaskPanel.h"
#include "tests/game/collection/CollectionGame.h"

namespace {

// Every caption under `root` fits across the box it is drawn in (the headless measure).
void expect_captions_fit(const engine::GameObject& root) {
    for (const engine::Text* text : root.get_components_in_children<engine::Text>(true)) {
        const auto* rect = text->get_component<engine::RectTransform>();
        // Leaves this helper only, not the calling test: captions after the failing one go
        // unmeasured, but the test carries on.
        ASSERT_NE(rect, nullptr);
        EXPECT_LE(text->preferred_width(), rect->rect().width) << text->game_object().name << " \"" << text->text << "\"";
    }
}

// The object must have a RectTransform, as the result is used without a check.
engine::Rect rect_of(const engine::GameObject& o) { return o.get_component<engine::RectTransform>()->rect(); }

const engine::GameObject& child_named(const engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children())
        if (child->name == name) return *child;
    // Throwing names the missing child in the failure, where a null result would crash the whole
    // run.
    throw std::runtime_error("no child " + name + " under " + parent.name);
}

}  // namespace

TEST(CaptionFit, EveryCardOfBothFamiliesShowsItsLevelHealthAndDamageWithinTheCard) {
    CollectionGame game;
    game.play(10, 2);
    game.unlocked(20, 18);
    game.tap("btn_card");
    expect_captions_fit(*game.hud().scroll_monster);
    expect_captions_fit(*game.hud().scroll_warrior);
}

TEST(CaptionFit, TheChallengeLockCaptionStaysOnScreenWithTheButtonsMargin) {
    CollectionGame game;
    game.play(10, 2);
    engine::Text& caption = *game.hud().conditionUnlockChallengeBtnTxt;
    caption.text = "UNLOCK AT LV13";  // the longest: a two-digit level
    const engine::Rect pill = rect_of(caption.game_object());
    const engine::Rect button = rect_of(game.hud().challengeBtn->game_object());
    EXPECT_LE(pill.max().x, button.max().x);
    EXPECT_LE(caption.preferred_width(), pill.width);
}

TEST(CaptionFit, ThreeDigitCupTotalsStandClearOfTheCupAndTheBar) {
    CollectionGame game;
    game.play(10, 2);
    // Stored before the panel is opened, so that the panel shows it.
    PrefManager::SetInt("total_cup", 500);
    game.tap("btn_daily_task");
    game.frames(1);
    DailyTaskPanel& panel = *DailyTaskPanel::instance;
    engine::Text& total = *panel.totalCup;
    EXPECT_EQ(total.text, "500");
    const engine::GameObject& card = *total.game_object().parent();
    const engine::Rect cup = rect_of(child_named(card, "CupIcon"));
    const engine::Rect at = rect_of(total.game_object());
    const engine::Rect bar = rect_of(*panel.sliderCup->game_object().parent());  // the track around the fill
    ASSERT_EQ(total.h_align, engine::Text::HAlign::Left);  // the number starts at its box's left edge
    EXPECT_GE(at.x, cup.max().x);
    EXPECT_LE(at.x + total.preferred_width(), bar.x);
}
