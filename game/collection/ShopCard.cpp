/*
 * Shows one of two card lists at a time, each tab described by a table of member pointers so that
 * a single coroutine serves both. Enabling or a tab click starts show_tab, which swaps the visible
 * parts, rebuilds the list if its card count is out of date, and scrolls to the end. Disabling
 * destroys the cards of both tabs and logs the time since enabling, which is why OnEnable stores
 * its start time.
 */
#include "game/collection/ShopCard.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiShow.h"
#include "game/board/GameController.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

// What the two tabs differ in.
struct ShopCard::Tab {
    engine::Handle<engine::ScrollList> ShopCard::*scroll;
    engine::Handle<engine::GameObject> ShopCard::*line;
    engine::Handle<engine::Image> ShopCard::*button;
    engine::Handle<engine::GameObject> ShopCard::*container;
    CardTemplate ShopCard::*item;
    int (GameManager::*highest)();
};

// Tab holds pointers to members, not values, so one static table serves whatever ShopCard it is
// applied to. Being static also matters to show_tab, which takes it by reference and suspends.
const ShopCard::Tab& ShopCard::monsters() const {
    static const Tab tab{&ShopCard::scrollMonster, &ShopCard::lineMonster, &ShopCard::btnMonster,
                         &ShopCard::listMonsterContainer, &ShopCard::itemMonster, &GameManager::get_count_active_monster};
    return tab;
}

const ShopCard::Tab& ShopCard::warriors() const {
    static const Tab tab{&ShopCard::scrollWarrior, &ShopCard::lineWarrior, &ShopCard::btnWarrior,
                         &ShopCard::listWarriorContainer, &ShopCard::itemWarrior, &GameManager::get_count_active_warrior};
    return tab;
}

void ShopCard::Awake() { instance_slot::claim(instance, *this); }

void ShopCard::OnDestroy() {
    instance_slot::release(instance, *this);
}

void ShopCard::OnEnable() {
    enableTimeInSeconds = engine::time().realtime_since_startup();
    start_routine(show_tab(monsters(), warriors()));
}

void ShopCard::OnDisable() {
    // Both lists go, since switching tabs only hides the other list and leaves its cards in place.
    clear(listMonsterContainer);
    clear(listWarriorContainer);
    GameManager* profile = GameManager::instance.get();
    services::analytics().log_event(
        "qor_screen_view",
        {AnalyticsParameter::text("level_name", "level_" + std::to_string(profile ? profile->GetLevel() : 0)),
         AnalyticsParameter::text("screen_name", "summon"),
         AnalyticsParameter::real("time", engine::time().realtime_since_startup() - enableTimeInSeconds)});
}

void ShopCard::OnClickMonster() { start_routine(show_tab(monsters(), warriors())); }

void ShopCard::OnClickWarrior() { start_routine(show_tab(warriors(), monsters())); }

engine::Routine ShopCard::show_tab(const Tab& shown, const Tab& hidden) {
    engine::set_shown(this->*shown.scroll, true);
    engine::set_shown(this->*hidden.scroll, false);
    engine::set_shown(this->*shown.line, true);
    engine::set_shown(this->*hidden.line, false);
    if (engine::Image* b = (this->*shown.button).get()) yellow.apply(*b);
    if (engine::Image* b = (this->*hidden.button).get()) blue.apply(*b);

    GameManager* profile = GameManager::instance.get();
    engine::GameObject* container = (this->*shown.container).get();
    const CardTemplate& item = this->*shown.item;
    // The tab already looks selected by now; without a profile, container or template only its
    // list stays as it was.
    if (!profile || !container || !item) co_return;
    const int n = (profile->*shown.highest)();
    // A list that already has the right number of cards is kept, so going back and forth between
    // tabs neither rebuilds nor scrolls it. With 4 cards and a count of 5, all 4 are destroyed and
    // 5 built.
    if (live_cards(*container) == n) co_return;
    clear(this->*shown.container);
    for (int i = 0; i < n; ++i) item(*container).transform().set_local_scale(glm::vec3(1.0f));
    // The highest levels, the dearest cards, sit at the end of the list: show them first,
    // from the first frame the list is drawn, and again once the new cards have settled.
    const engine::Handle<engine::ScrollList> scroll = this->*shown.scroll;
    scroll_to_end(scroll);
    // Only the local copy of the handle is used after the wait, and scroll_to_end tests it,
    // because the list may be gone by the next frame.
    co_await engine::next_frame();
    scroll_to_end(scroll);
}

void ShopCard::scroll_to_end(const engine::Handle<engine::ScrollList>& scroll) {
    if (scroll) scroll->set_scroll_offset(scroll->max_scroll());
}

int ShopCard::live_cards(const engine::GameObject& container) {
    int n = 0;
    // Destroyed cards can still be listed as children, so they are left out; otherwise a list
    // cleared a moment ago would pass for a full one.
    for (const auto& child : container.children()) n += !child->is_destroying();
    return n;
}

void ShopCard::clear(const engine::Handle<engine::GameObject>& container) {
    if (!container) return;
    for (const auto& child : container->children()) child->destroy();
}

void ShopCard::OnClickGetMoreGems() {
    // The board stays stopped: the gem shop takes over, and closing it lets the board run.
    game_object().set_active(false);
    if (UiManager* hud = UiManager::instance.get()) engine::set_shown(hud->shop_gem, true);
    if (GameController* board = GameController::Instance.get()) board->game_run = false;
    GameManager* profile = GameManager::instance.get();
    services::analytics().log_event(
        "qor_select_content",
        {AnalyticsParameter::text("level_name", "level_" + std::to_string((profile ? profile->GetLevel() : 0) + 1)),
         AnalyticsParameter::text("screen_name", "summon"), AnalyticsParameter::text("content_name", "get_more_gems")});
}
