/*
 * Sells one creature for gems from a shop card whose place among its siblings decides its level,
 * price and stats. Start finds that place first, since the pictures, texts and price all depend on
 * itemIndex. BuyItem checks everything before it spends, then places the creature, saves the board
 * and raises BuySuccessEvent. Cards listening to that event compare the new gem balance with their
 * own price and switch their buttons accordingly.
 */
#include "game/collection/ItemShopCard.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShow.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameController.h"
#include "game/collection/ShopCard.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

// An index outside the list gives 0 instead of reading past its end.
int stat_at(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

int gems() {
    GameManager* profile = GameManager::instance.get();
    return profile ? profile->get_gem() : 0;
}

}  // namespace

void ItemShopCard::Start() {
    if (engine::GameObject* container = game_object().parent()) {
        int position = 0;
        for (const auto& child : container->children()) {
            if (child.get() == &game_object()) break;
            // Siblings being destroyed are still in the list but don't count, or they would shift
            // the later cards to higher levels.
            if (!child->is_destroying()) ++position;
        }
        // The third live child gets index 2, which BuyItem sells as level 3.
        itemIndex = position;
    }
    SetInfoForCard(itemIndex);
    // Sets the button's first state; no purchase has happened here.
    OnBuySuccess(itemIndex);
}

void ItemShopCard::OnEnable() {
    const engine::Handle<ItemShopCard> self = this;
    listening_ = BuySuccessEvent.add_listener([self](int index) {
        // The handle is tested because the listener may be called after the card is gone.
        if (self) self->OnBuySuccess(index);
    });
}

void ItemShopCard::OnDisable() {
    if (listening_) BuySuccessEvent.remove_listener(*listening_);
    // Cleared so that a second disable doesn't remove the same listener again.
    listening_.reset();
}

int ItemShopCard::price() const {
    const ShopCard* shop = ShopCard::instance.get();
    return shop ? stat_at(shop->listPrice, itemIndex) : 0;
}

void ItemShopCard::SetInfoForCard(int index) {
    const ShopCard* shop = ShopCard::instance.get();
    const UiManager* hud = UiManager::instance.get();
    if (shop && imgItem) {
        // Monsters and warriors have separate pictures and stats but share one price list.
        const auto& pictures = isMonster ? shop->listImageMonster : shop->listImageWarrior;
        if (index >= 0 && index < static_cast<int>(pictures.size())) imgItem->icon = pictures[index];
    }
    if (hud) {
        engine::set_text(txtHealth, std::to_string(stat_at(isMonster ? hud->listHealthMonster : hud->listHealthWarrior, index)));
        engine::set_text(txtDamge, std::to_string(stat_at(isMonster ? hud->listDamgeMonster : hud->listDamgeWarrior, index)));
    }
    if (shop) engine::set_text(txtPrice, std::to_string(stat_at(shop->listPrice, index)));
}

void ItemShopCard::OnBuySuccess(int /*index*/) {
    // The bought index doesn't matter: any purchase lowers the balance that this card's price is
    // measured against.
    if (buyBtn) buyBtn->interactable = gems() >= price();
}

void ItemShopCard::BuyItem() {
    GameController* board = GameController::Instance.get();
    UiManager* hud = UiManager::instance.get();
    GameManager* profile = GameManager::instance.get();
    const int cost = price();
    // All refusals come before the first change, so a failed purchase costs nothing. A missing
    // price reads as 0 and is refused too, and a free cell is required for the new creature.
    if (!board || !hud || !profile || cost <= 0 || profile->get_gem() < cost || board->list_empty_cadres.empty()) return;

    float_cost(cost);
    hud->spend_gems(cost);
    const int level = itemIndex + 1;
    // The board takes both the zero-based index and the level, which is one higher.
    if (isMonster)
        board->add_monster_to_scene(itemIndex, level);
    else
        board->add_warrior_to_scene(itemIndex, level);
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play("deploy");
    // Follows the placement so that the save can include the new creature.
    board->save_details_cadres();
    // Raised after the gems are spent, so listeners see the lowered balance.
    BuySuccessEvent.invoke(itemIndex);

    // The stored level counts from zero, so a stored 7 is reported as "level_8".
    const std::string shown_level = fmt::format("level_{0}", profile->GetLevel() + 1);
    const std::string item = (isMonster ? "wumple_" : "brazzon_") + std::to_string(level);
    services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", shown_level),
                                                           AnalyticsParameter::text("status", "out"),
                                                           AnalyticsParameter::text("currency", "gem"),
                                                           AnalyticsParameter::integer("value", cost),
                                                           AnalyticsParameter::text("item_id", item)});
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", shown_level),
                                                           AnalyticsParameter::text("screen_name", "summon"),
                                                           AnalyticsParameter::text("content_name", item)});
}

// "-25 <gem>" grows out of the buy button and rises off it, then goes.
void ItemShopCard::float_cost(int cost) {
    engine::GameObject* root = &game_object();
    while (root->parent()) root = root->parent();
    auto* from = buyBtn ? buyBtn->get_component<engine::RectTransform>() : nullptr;
    if (!from) return;
    const engine::Rect at = from->rect();

    engine::GameObject& caption = root->add_child("decreaseGemTxt");
    auto& rect = caption.add_component<engine::RectTransform>();
    rect.anchor_min = rect.anchor_max = {0.0f, 0.0f};  // the screen's top left: canvas pixels
    rect.anchored_position = at.center();
    rect.size_delta = {at.width * 1.4f, at.height};
    auto& text = caption.add_component<engine::Text>();
    text.text = fmt::format("-{0} {1}", cost, "<sprite=\"ic_gem\" index=0>");
    text.font_size = 54.0f;
    text.bold = true;
    text.color = {1.0f, 0.4f, 0.45f, 1.0f};
    // Starts at nothing, so the scale tween makes it grow.
    caption.transform.set_local_scale(glm::vec3(0.0f));

    const engine::Handle<engine::GameObject> target = &caption;
    engine::tween::scale(caption, 1.5f, 0.8f);
    // Subtracting from y moves the caption up, as +y is down on the canvas. Both tweens last 0.8
    // seconds, so it is destroyed as it reaches full size.
    engine::tween::anchor_pos(rect, at.center() - glm::vec2(0.0f, 200.0f), 0.8f).on_complete([target] {
        if (target) target->destroy();
    });
}
