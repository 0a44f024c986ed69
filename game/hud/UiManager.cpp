#include "game/hud/UiManager.h"

#include <array>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/board/GameController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/core/Balance.h"
#include "game/core/GameManager.h"
#include "game/core/InstanceSlot.h"
#include "game/core/PrefManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Utility.h"
#include "game/hud/ChallengeButtonState.h"
#include "game/hud/NewCharacterMonster.h"
#include "game/hud/NewCharacterWarrior.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

const std::string kCoinSprite = "<sprite=\"ic_coin\" index=0>";

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

void set_shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

template <class T>
void set_shown(const engine::Handle<T>& component, bool shown) {
    if (component) component->game_object().set_active(shown);
}

void set_text(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void select_content(const std::string& level, const char* content_name) {
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_name", content_name)});
}

void log_reward(const char* event, const char* reward_id) {
    services::analytics().log_event(event, {AnalyticsParameter::text("reward_id", reward_id),
                                            AnalyticsParameter::text("screen_name", "ingame")});
}

}  // namespace

// What the warrior and monster twins of buying differ in.
struct UiManager::Family {
    const char* label;  // analytics: "brazzon" or "wumple"
    const char* item;   // analytics: the level-1 creature
    int reward_count;   // creatures for one rewarded advertisement
    engine::Handle<engine::GameObject> UiManager::*coin_face;
    engine::Handle<engine::GameObject> UiManager::*ads_face;
    engine::Handle<engine::Text> UiManager::*price_caption;
    int (*price)(GameManager&);
    void (*set_price)(GameManager&, int);
    void (*set_bought)(GameManager&);
    void (*place)(GameController&);  // a level-1 creature in the first empty cell
};

const UiManager::Family& UiManager::warriors() {
    static const Family family{
        "brazzon",
        "brazzon_1",
        Utility::RewardWarriorsCount,
        &UiManager::btn_warrior_,
        &UiManager::btn_warrior_ads,
        &UiManager::txt_coin_warrior,
        [](GameManager& p) { return p.get_actual_coin_warrior(); },
        [](GameManager& p, int price) { p.set_actual_coin_warrior(price); },
        [](GameManager& p) { p.HasBoughtWarrior(true); },
        [](GameController& board) { board.add_warrior_to_scene(0, 1); },
    };
    return family;
}

const UiManager::Family& UiManager::monsters() {
    static const Family family{
        "wumple",
        "wumple_1",
        Utility::RewardMonstersCount,
        &UiManager::btn_monster_,
        &UiManager::btn_monster_ads,
        &UiManager::txt_coin_monster,
        [](GameManager& p) { return p.get_actual_coin_monster(); },
        [](GameManager& p, int price) { p.set_actual_coin_monster(price); },
        [](GameManager& p) { p.HasBoughtMonster(true); },
        [](GameController& board) { board.add_monster_to_scene(0, 1); },
    };
    return family;
}

// ---------------------------------------------------------------- creation and start-up

void UiManager::Awake() {
    instance_slot::claim(instance, *this);
    instance_slot::claim(ModeHud::instance, *this);
    coins_.generation = coinGeneration;
    coins_.counter = txt_mmoney;
    coins_.balance = [] { return GameManager::instance ? GameManager::instance->getcoin() : 0; };
    coins_.store_balance = [](int coins) {
        if (GameManager* profile = GameManager::instance.get()) profile->setcoin(coins);
    };
    gems_.generation = gemGeneration;
    gems_.counter = txt_gem;
    gems_.balance = [] { return GameManager::instance ? GameManager::instance->get_gem() : 0; };
    gems_.store_balance = [](int gems) {
        if (GameManager* profile = GameManager::instance.get()) profile->set_gem(gems);
    };
    const engine::Handle<UiManager> self = this;
    OnChangeShowDialogState.add_listener([self](bool showing) {
        if (self) self->ChangeShowDialogState(showing);
    });
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestReward();

    GameManager* profile = GameManager::instance.get();
    const bool summon = profile && (profile->get_count_active_monster() > 1 || profile->get_count_active_warrior() > 1);
    set_shown(summonBtn, summon);
    set_text(rewardWarriorsCountTxt, fmt::format("+{0}", Utility::RewardWarriorsCount));
    set_text(rewardMonstersCountTxt, fmt::format("+{0}", Utility::RewardMonstersCount));
    const bool meta = profile && profile->HasDoneTutorial();
    set_shown(dailyTaskBtnObj, meta);
    set_shown(challengeBtn, meta);
    set_shown(rewardContainerObj, meta);

    log_load_time();
    Utility::CleanupLoadingScreen();
}

void UiManager::log_load_time() {
    const std::string& from = Utility::lastScreen;
    if (from != "app_open" && from != "win" && from != "lose") return;
    // lastScreen stays as it is: every later start logs it again until a result screen changes it.
    services::analytics().log_event(
        "qor_load_time", {AnalyticsParameter::text("from_screen", from), AnalyticsParameter::text("to_screen", "ingame"),
                          AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("load_time_" + from + "_to_ingame"))});
}

void UiManager::Start() {
    set_text(level_nbr_txt, fmt::format("LEVEL {}/{}", level_number(), Utility::MAX_LEVEL));
    const int treasure = Utility::REWARD_COIN_AMOUNT;
    set_text(txtRewardCoin, treasure > 999 ? fmt::format("{0}K", treasure / 1000) : std::to_string(treasure));
    UpdateChallengeModeStatus();

    GameManager* profile = GameManager::instance.get();
    if (ChallengeModeManager::HasPrize && profile) {
        // The prize is already in the stored balance: its flight only brings the counter up to it.
        ChallengeModeManager::HasPrize = false;
        const int prize = profile->RewardCoinInChallengeMode;
        const engine::Handle<UiManager> self = this;
        const glm::vec2 from = centerScreenRectransform ? centerScreenRectransform->rect().center() : glm::vec2(540, 960);
        coins_.replay(from, prize, [self] {
            play("coin");
            if (GameManager* p = GameManager::instance.get()) p->RewardCoinInChallengeMode = 0;
            if (self) self->manage_coins_start();
        });
        manage_coins_start();
    }
    if (profile) {
        // The coin faces show their prices from the start, before the tutorial hands the buttons over.
        set_text(txt_coin_warrior, kCoinSprite + std::to_string(profile->get_actual_coin_warrior()));
        set_text(txt_coin_monster, kCoinSprite + std::to_string(profile->get_actual_coin_monster()));
    }
    manage_coins_start();
    increment_gems(0);
    // Without the prize still in the air, as the counter shows it.
    firstCoin = coins_.shown();
    firstGem = gems_.shown();

    TimeUtils::SetActionTime("time_play_a_level");
    services::analytics().log_event("qor_level_start", {AnalyticsParameter::text("level_name", level_name(level_number()))});
}

void UiManager::OnDestroy() {
    if (instance.get() == this) OnChangeShowDialogState.remove_all_listeners();  // the HUD is its one listener
    instance_slot::release(instance, *this);
    instance_slot::release(ModeHud::instance, *this);
}

// ---------------------------------------------------------------- the ledger and balances

void UiManager::calcul_total_coin_in_level(int nbr) {
    totalCoinInLevelWithoutReward += nbr;
    totalCoinInLevel += nbr;
}

void UiManager::increase_money(int nbr) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    profile->setcoin(Balance::add(profile->getcoin(), nbr));
    coins_.show();
}

void UiManager::increment_gems(int index) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    totalGemAdditionInLevel += index;
    profile->set_gem(Balance::add(profile->get_gem(), index));
    gems_.show();
}

void UiManager::spend_gems(int index) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    totalGemSpendInLevel += index;
    profile->set_gem(profile->get_gem() - index);
    gems_.show();
}

void UiManager::manage_coins_start() {
    coins_.show();
    ShowRewardWarriorOrNormalWarriorBtn();
    ShowRewardMonsterOrNormalMonsterBtn();
}

void UiManager::_vibrate() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->get_vibration() == 1) engine::haptic_heavy_impact();
}

void UiManager::RaiseShowDialogState(bool isShowingDialog) {
    if (OnChangeShowDialogState.listener_count() > 0) OnChangeShowDialogState.invoke(isShowingDialog);
}

int UiManager::base_reward() {
    GameManager* profile = GameManager::instance.get();
    return profile ? std::max(profile->get_actual_coin_monster(), profile->get_actual_coin_warrior()) : 0;
}

int UiManager::level_number() {
    GameManager* profile = GameManager::instance.get();
    return (profile ? profile->GetLevel() : 0) + 1;
}

std::string UiManager::level_name(int number) { return "level_" + std::to_string(number); }

// ---------------------------------------------------------------- the fight

void UiManager::btn_fight() {
    GameController* board = GameController::Instance.get();
    if (!board || !board->game_run || isStartedFight_) return;
    if (fightBtn) {
        engine::Engine::current().tweens().kill("EffectFightButtonTweenId");
        fightBtn->transform().local_scale = glm::vec3(1.0f);
    }
    _vibrate();
    GameManager* profile = GameManager::instance.get();
    if (profile) profile->StartFightTimes(profile->StartFightTimes() + 1);
    isStartedFight_ = true;

    for (auto* object : {&game_control, &btn_cadre, &btn_setting, &gemContainerObj, &rewardContainerObj,
                         &levelContainerObj, &dailyTaskBtnObj, &cadre_mesh})
        set_shown(*object, false);
    set_shown(challengeBtn, false);
    set_shown(summonBtn, false);

    if (Players* players = Players::Instance.get()) players->choose_enemy_for_fight_start();
    if (Enemies* enemies = Enemies::Instance.get()) enemies->choose_player_for_fight_start();

    select_content(level_name(level_number()), "start_fight");
    if (!Utility::firstPlayInSession) {
        services::analytics().log_event("qor_first_play_in_session");
        Utility::firstPlayInSession = true;
    }
}

// ---------------------------------------------------------------- results

void UiManager::show_win() {
    const std::string win_key = Utility::WIN_BATTLE;
    PrefManager::SetInt(win_key, PrefManager::GetInt(win_key) + 1);
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->GetLevel() == 0) profile->PlayedLevelOneTimesCount(profile->PlayedLevelOneTimesCount() + 1);
    Utility::FailTimesCount = 0;
    if (confetti) confetti->play();
    play("win");
    start_routine(show_win_panel());
    log_screen_view();
    LogEventShowContent(true);
}

void UiManager::show_lose() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->GetLevel() == 0) profile->PlayedLevelOneTimesCount(profile->PlayedLevelOneTimesCount() + 1);
    play("lose");
    start_routine(show_lose_panel());
    log_screen_view();
    LogEventShowContent(false);
}

void UiManager::log_screen_view() {
    GameManager* profile = GameManager::instance.get();
    services::analytics().log_event(
        "qor_screen_view", {AnalyticsParameter::text("level_name", level_name(profile ? profile->GetLevel() : 0)),
                            AnalyticsParameter::text("screen_name", "ingame"),
                            AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_play_a_level"))});
}

engine::Routine UiManager::show_win_panel() {
    Utility::isWin = true;
    if (GameManager* profile = GameManager::instance.get()) profile->SetLevel(profile->GetLevel() + 1);
    set_text(txt_earning_win, "+" + std::to_string(base_reward()));
    co_await engine::wait_seconds(2.5);
    set_shown(winpanel, true);
    set_shown(ingame, false);
    RaiseShowDialogState(false);
    TimeUtils::SetActionTime("time_in_win");
}

engine::Routine UiManager::show_lose_panel() {
    Utility::isWin = false;
    set_text(txt_earning_lose, "+" + std::to_string(base_reward()));
    co_await engine::wait_seconds(1.5);
    set_shown(lose_panel, true);
    set_shown(ingame, false);
    RaiseShowDialogState(false);
    TimeUtils::SetActionTime("time_in_lose");
}

void UiManager::LogEventShowContent(bool isSuccess) {
    const GameController* board = GameController::Instance.get();
    GameManager* profile = GameManager::instance.get();
    if (!board || !profile) return;
    const int played = profile->GetLevel() + (isSuccess ? 0 : 1);
    std::array<int, Utility::MonstersCount + 1> monsters{};
    std::array<int, Utility::WarriorsCount + 1> warriors{};
    for (const auto& handle : board->list_cadres) {
        const Cadre* cell = handle.get();
        if (!cell) continue;
        if (cell->has_din) {
            const int level = static_cast<int>(cell->monster_type);
            if (level >= 1 && level <= Utility::MonstersCount)
                ++monsters[level];
            else
                spdlog::debug("Cadre contains 'none' monster type");
        } else if (cell->has_warrior) {
            const int level = static_cast<int>(cell->warrior_type);
            if (level >= 1 && level <= Utility::WarriorsCount)
                ++warriors[level];
            else
                spdlog::debug("Cadre contains 'none' warrior type");
        }
    }
    const int order = profile->StartFightTimes();
    const auto log = [&](const std::string& characters, int quantity) {
        services::analytics().log_event("qor_show_content", {AnalyticsParameter::text("level_name", level_name(played)),
                                                             AnalyticsParameter::integer("order_of_plays", order),
                                                             AnalyticsParameter::text("success", isSuccess ? "true" : "false"),
                                                             AnalyticsParameter::text("characters", characters),
                                                             AnalyticsParameter::integer("quantity", quantity)});
    };
    for (int level = 1; level <= Utility::MonstersCount; ++level) log(fmt::format("wumple_{0}", level), monsters[level]);
    for (int level = 1; level <= Utility::WarriorsCount; ++level) log(fmt::format("brazzon_{0}", level), warriors[level]);
}

void UiManager::log_level_end() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    const bool lost = lose_panel && lose_panel->active_self();
    const int played = profile->GetLevel() + (lost ? 1 : 0);
    services::analytics().log_event(
        "qor_level_end",
        {AnalyticsParameter::text("level_name", level_name(played)), AnalyticsParameter::integer("first_coin", firstCoin),
         AnalyticsParameter::integer("end_coin", coins_.shown()), AnalyticsParameter::integer("coin_in", totalCoinInLevel),
         AnalyticsParameter::integer("coin_out", coinSpendInLevel), AnalyticsParameter::integer("first_gem", firstGem),
         AnalyticsParameter::integer("end_gem", gems_.shown()),
         AnalyticsParameter::integer("gem_in", totalGemAdditionInLevel),
         AnalyticsParameter::integer("gem_out", totalGemSpendInLevel),
         AnalyticsParameter::integer("buy_monster", charactersBoughtCount),
         AnalyticsParameter::integer("merge_action", mergeActionCount),
         AnalyticsParameter::text("success", lost ? "false" : "true"),
         AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_play_a_level"))});
}

// ---------------------------------------------------------------- leaving the level

void UiManager::btn_retry() {
    if (leaving_) return;
    leaving_ = true;
    LoadSceneRoutine(game_object().scene()->build_index());
    play("button");
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level_name(level_number())),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_type", "button"),
                                                           AnalyticsParameter::text("content_name", "replay")});
}

void UiManager::btn_next() {
    if (leaving_) return;
    leaving_ = true;
    if (GameManager* profile = GameManager::instance.get()) profile->SetLevel(profile->GetLevel() + 1);
    LoadSceneRoutine(game_object().scene()->build_index());
}

void UiManager::LoadSceneRoutine(int index) { start_routine(load_scene(index, {})); }

void UiManager::LoadSceneRoutine(const std::string& sceneName) { start_routine(load_scene(-1, sceneName)); }

engine::Routine UiManager::load_scene(int index, std::string sceneName) {
    set_shown(loadingPanel, true);
    engine::Engine& engine = engine::Engine::current();
    const auto load = index >= 0 ? engine.load_scene_async(index) : engine.load_scene_async(sceneName);
    RaiseShowDialogState(true);
    while (!load->is_done) co_await engine::next_frame();
    // Normally the old scene, this HUD with it, is gone by now and the routine never gets here.
    set_shown(loadingPanel, false);
    RaiseShowDialogState(false);
    if (index >= 0) {
        Utility::StartRecordingLoadingScreen(index);
        Utility::CleanupLoadingScreen();
    }
}

// ---------------------------------------------------------------- rewards that fly in

void UiManager::CreateCoinsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> complete) {
    fly_in(coins_, &UiManager::totalCoinInLevel, pos, countAdd, std::move(complete));
}

void UiManager::CreatGemsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> completed) {
    fly_in(gems_, &UiManager::totalGemAdditionInLevel, pos, countAdd, std::move(completed));
}

void UiManager::fly_in(FlyingCurrency& currency, int UiManager::*ledger, const engine::RectTransform& pos, int amount,
                       std::function<void()> landed) {
    const engine::Handle<UiManager> self = this;
    currency.credit(pos.rect().center(), amount, [self, ledger, amount, landed = std::move(landed)] {
        if (!self) return;
        self.get()->*ledger += amount;
        play("coin");
        if (landed) landed();
    });
}

// ---------------------------------------------------------------- buying creatures

void UiManager::btn_add_warrior() { buy_with_coins(warriors()); }
void UiManager::btn_add_monster() { buy_with_coins(monsters()); }
void UiManager::btn_add_warrior_ads() { buy_with_ads(warriors()); }
void UiManager::btn_add_monster_ads() { buy_with_ads(monsters()); }
void UiManager::ShowRewardWarriorOrNormalWarriorBtn() { show_face(warriors()); }
void UiManager::ShowRewardMonsterOrNormalMonsterBtn() { show_face(monsters()); }

void UiManager::buy_with_coins(const Family& family) {
    _vibrate();
    GameController* board = GameController::Instance.get();
    GameManager* profile = GameManager::instance.get();
    if (!board || !profile || board->list_empty_cadres.empty()) return;
    play("deploy");
    const std::string level = level_name(level_number());
    const int price = family.price(*profile);
    if (profile->getcoin() >= price) {
        family.set_bought(*profile);
        ++charactersBoughtCount;
        coinSpendInLevel += price;
        family.place(*board);
        board->save_details_cadres();
        profile->setcoin(profile->getcoin() - price);
        coins_.show();
        const int next_price = Balance::add(price, 128);
        family.set_price(*profile, next_price);
        set_text(this->*family.price_caption, kCoinSprite + std::to_string(next_price));
        const int coins = profile->getcoin();
        switch_to_ads_when_short(warriors(), coins);
        switch_to_ads_when_short(monsters(), coins);
        services::analytics().log_event("qor_spend_virtual_currency", {AnalyticsParameter::text("level_name", level),
                                                                       AnalyticsParameter::integer("first_coin", firstCoin),
                                                                       AnalyticsParameter::text("item_name", family.label),
                                                                       AnalyticsParameter::integer("value", price)});
        services::analytics().log_event("qor_using_currency", {AnalyticsParameter::text("level_name", fmt::format("level_{0}", level_number())),
                                                               AnalyticsParameter::text("status", "out"),
                                                               AnalyticsParameter::text("currency", "coin"),
                                                               AnalyticsParameter::integer("value", price),
                                                               AnalyticsParameter::text("item_id", family.item)});
    }
    select_content(level, family.label);
}

void UiManager::switch_to_ads_when_short(const Family& family, int coins) {
    GameManager* profile = GameManager::instance.get();
    if (!profile || coins >= family.price(*profile)) return;
    set_shown(this->*family.ads_face, true);
    set_shown(this->*family.coin_face, false);
}

void UiManager::show_face(const Family& family) {
    GameManager* profile = GameManager::instance.get();
    if (!profile || !profile->HasDoneTutorial()) return;  // the tutorial owns the buttons until it is done
    const int price = family.price(*profile);
    const bool short_of_coins = profile->getcoin() < price;
    if (!short_of_coins) set_text(this->*family.price_caption, kCoinSprite + std::to_string(price));
    set_shown(this->*family.coin_face, !short_of_coins);
    set_shown(this->*family.ads_face, short_of_coins);
}

void UiManager::buy_with_ads(const Family& family) {
    _vibrate();
    GameController* board = GameController::Instance.get();
    if (!board || board->list_empty_cadres.empty()) return;
    const engine::Handle<UiManager> self = this;
    const Family* f = &family;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([f] { log_reward("qor_reward_impression", f->label); },
                        [self, f] {
                            if (GameManager* profile = GameManager::instance.get()) f->set_bought(*profile);
                            if (self) self->start_routine(self->ClaimRewardRoutine(*f));
                            log_reward("qor_reward_complete", f->label);
                        });
    select_content(level_name(level_number()), family.label);
    log_reward("qor_reward_click", family.label);
}

engine::Routine UiManager::ClaimRewardRoutine(const Family& family) {
    co_await engine::next_frame();
    co_await AddCreaturesRoutine(family, family.reward_count);
}

engine::Routine UiManager::AddCreaturesRoutine(const Family& family, int amount) {
    for (int turn = 0; turn < amount; ++turn) {
        GameController* board = GameController::Instance.get();
        if (!board || board->list_empty_cadres.empty()) continue;  // a full board skips the turn, without waiting
        play("deploy");
        family.place(*board);
        ++charactersBoughtCount;
        co_await engine::wait_seconds(0.15);
    }
    if (GameController* board = GameController::Instance.get()) board->save_details_cadres();
}

// ---------------------------------------------------------------- the summon button

void UiManager::ShowSummonBtn() { start_routine(show_summon_routine()); }

engine::Routine UiManager::show_summon_routine() {
    co_await engine::wait_realtime(0.4);
    engine::Button* button = summonBtn.get();
    if (!button) co_return;
    engine::GameObject& object = button->game_object();
    const glm::vec3 scale = object.transform.local_scale;
    object.transform.local_scale = glm::vec3(0.0f);
    object.set_active(true);
    const engine::Handle<UiManager> self = this;
    const engine::Handle<engine::GameObject> target = &object;
    engine::Tween& pop = engine::tween::scale(object, scale, 0.6f).set_ease("OutBounce");
    const std::weak_ptr<engine::TweenState> weak = pop.weak();
    pop.on_update([self, target, weak] {
        if (!self || !self->isStartedFight_) return;
        if (auto tween = std::static_pointer_cast<engine::Tween>(weak.lock())) tween->kill();
        if (target) target->set_active(false);
    });
}

void UiManager::btn_open_shop_card() {
    _vibrate();
    panels_.open(shop_card);
    play("button");
    select_content(level_name(level_number()), "summon");
}

void UiManager::btn_close_shop_card() {
    _vibrate();
    panels_.close(shop_card);
}

// ---------------------------------------------------------------- panels around the board

void UiManager::btn_open_card_panel() {
    _vibrate();
    panels_.open(card_panel);
    play("button");
    services::analytics().log_event("qor_select_content", {AnalyticsParameter::text("level_name", level_name(level_number())),
                                                           AnalyticsParameter::text("screen_name", "ingame"),
                                                           AnalyticsParameter::text("content_type", "button"),
                                                           AnalyticsParameter::text("content_name", "my_card")});
    TimeUtils::SetActionTime("time_in_my_card");
}

void UiManager::btn_close_card_panel() {
    _vibrate();
    panels_.close(card_panel);
    play("button");
    // The index, not the number: one lower than the opening's level name.
    GameManager* profile = GameManager::instance.get();
    services::analytics().log_event(
        "qor_screen_view", {AnalyticsParameter::text("level_name", level_name(profile ? profile->GetLevel() : 0)),
                            AnalyticsParameter::text("screen_name", "my_card"),
                            AnalyticsParameter::real("time", TimeUtils::GetActionDeltaTime("time_in_my_card"))});
}

void UiManager::btn_show_monsters() { show_card_tab(true); }

void UiManager::btn_show_warriors() { show_card_tab(false); }

void UiManager::show_card_tab(bool monsters) {
    _vibrate();
    set_shown(scroll_monster, monsters);
    set_shown(scroll_warrior, !monsters);
    set_shown(line_monster, monsters);
    set_shown(line_warrior, !monsters);
    play("button");
}

void UiManager::on_click_add_gem() {
    panels_.open(shop_gem, false);
    select_content(level_name(level_number()), "gem");
}

void UiManager::close_shop_gems() { panels_.close(shop_gem, false); }

void UiManager::btn_open_setting() {
    _vibrate();
    panels_.open(setting_panel);
    play("button");
}

void UiManager::show_panel_new_character_warrior() {
    panels_.open({});
    start_routine(ShowNewWarrior());
}

void UiManager::show_panel_new_character_monster() {
    panels_.open({});
    start_routine(ShowNewMonster());
}

engine::Routine UiManager::ShowNewWarrior() {
    co_await engine::wait_seconds(0.5);
    reveal(new_character_warrior_panel);
    if (auto* panel = new_character_warrior_panel ? new_character_warrior_panel->get_component<NewCharacterWarrior>() : nullptr)
        panel->show_unlock_warrior();
}

engine::Routine UiManager::ShowNewMonster() {
    co_await engine::wait_seconds(0.5);
    reveal(new_character_monster_panel);
    if (auto* panel = new_character_monster_panel ? new_character_monster_panel->get_component<NewCharacterMonster>() : nullptr)
        panel->show_unlock_monster();
}

void UiManager::reveal(const engine::Handle<engine::GameObject>& panel) {
    _vibrate();
    play("upgrade");
    set_shown(panel, true);
}

void UiManager::btn_close_new_character_warrior_panel() {
    _vibrate();
    panels_.close(new_character_warrior_panel);
    play("button");
}

void UiManager::btn_close_new_character_monster_panel() {
    _vibrate();
    panels_.close(new_character_monster_panel);
    play("button");
}

void UiManager::OnClickDailyTaskBtn() {
    play("button");
    panels_.open(dailyTaskPanelObj);
}

void UiManager::OnClickChallengeBtn() {
    play("button");
    if (!engine::Engine::current().build_index_of(Utility::ChallengeSceneName)) {
        // Nothing to load: the player stays where they are.
        spdlog::error("challenge button: the scene \"{}\" is not part of this build", Utility::ChallengeSceneName);
        return;
    }
    Utility::CurGameMode = Utility::GameMode::Challenge;
    LoadSceneRoutine(Utility::ChallengeSceneName);
}

void UiManager::UpdateChallengeModeStatus() {
    const ChallengeButtonState state = ChallengeButtonState::At(level_number());
    if (!state.shown) {
        set_shown(challengeBtn, false);
        set_shown(conditionUnlockChallengeBtnTxt, false);
        return;
    }
    if (challengeBtn) challengeBtn->interactable = state.interactable;
    if (challengeBtnImage) challengeBtnImage->icon = state.interactable ? activeChallengeSprite : inActiveChallengeSprite;
    set_text(conditionUnlockChallengeBtnTxt, state.lockCaption);
    set_shown(conditionUnlockChallengeBtnTxt, !state.interactable);
}

void UiManager::ShowUnavailableAdsMsg() { start_routine(unavailable_ads_routine()); }

engine::Routine UiManager::unavailable_ads_routine() {
    spdlog::debug("reward video not available");
    set_shown(unavailableAdsObj, true);
    co_await engine::wait_seconds(1.5);
    set_shown(unavailableAdsObj, false);
}

void UiManager::OnApplicationPause(bool paused) {
    if (!paused) AdsManager::pauseGame = false;
}

