/*
 * Runs the main board's HUD: the coin and gem counters, the ledger of what the level earned and
 * spent, the creature buttons, the panels and the road from the fight button to a result screen.
 * Awake wires the currencies and the dialog signal; Start then replays a waiting prize, notes the
 * opening balances and shows the tutorial. Balances live in the GameManager profile and the
 * counters are redrawn after a change. Steps that take time run as routines, and ad, flight and
 * tween callbacks hold a handle to the HUD, which they check before using it.
 */
#include "game/hud/UiManager.h"

#include <algorithm>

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
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/GameRandom.h"
#include "game/core/InstanceSlot.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeUtils.h"
#include "game/core/Toast.h"
#include "game/core/Utility.h"
#include "game/hud/ChallengeButtonState.h"
#include "game/hud/NewCharacterMonster.h"
#include "game/hud/NewCharacterWarrior.h"
#include "game/hud/PaidCoins.h"

namespace {

void play(const std::string& sound) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play(sound);
}

void set_shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

// For a component the whole game object is switched, not the component alone. As above, an empty
// handle is skipped, so a control the scene leaves unwired does no harm.
template <class T>
void set_shown(const engine::Handle<T>& component, bool shown) {
    if (component) component->game_object().set_active(shown);
}

void set_text(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// The ad callbacks in buy_with_ads keep this pointer until the advertisement ends, so a label has
// to be a string that lives as long as the program.
const char* label_of(CharacterType family) {
    return with_family(family, [](auto traits) { return decltype(traits)::label; });
}

void mark_bought(CharacterType family) {
    if (GameManager* profile = GameManager::instance.get())
        with_family(family, [profile](auto traits) { decltype(traits)::set_bought(*profile); });
}

}  // namespace

// ---------------------------------------------------------------- creation and start-up

void UiManager::Awake() {
    // The HUD stands in two slots, its own and the one for the HUD of the current mode. OnDestroy
    // gives both back.
    instance_slot::claim(instance, *this);
    instance_slot::claim(ModeHud::instance, *this);
    coins_.generation = coinGeneration;
    coins_.counter = txt_mmoney;
    // The profile is looked up at every call instead of being captured, so the currency holds no
    // pointer to it. Without a profile the balance reads 0 and storing does nothing.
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
    // The signal does not belong to this one object, so the listener holds a handle and does
    // nothing once the HUD is gone.
    OnChangeShowDialogState.add_listener([self](bool showing) {
        if (self) self->ChangeShowDialogState(showing);
    });
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestReward();

    GameManager* profile = GameManager::instance.get();
    // One family alone must have more than one creature: two warriors are enough, one warrior and
    // one monster are not.
    const bool summon = profile && (profile->get_count_active_monster() > 1 || profile->get_count_active_warrior() > 1);
    set_shown(summonBtn, summon);
    set_text(rewardWarriorsCountTxt, fmt::format("+{0}", Utility::RewardWarriorsCount));
    set_text(hotRewardWarriorsCountTxt, fmt::format("+{0}", Utility::HotRewardWarriorsCount));
    set_text(hotRewardMonstersCountTxt, fmt::format("+{0}", Utility::HotRewardMonstersCount));
    set_text(rewardMonstersCountTxt, fmt::format("+{0}", Utility::RewardMonstersCount));
    // Daily tasks, the challenge button and the reward container stay hidden until the tutorial is
    // done. UpdateChallengeModeStatus, called from Start, may still hide the challenge button
    // afterwards.
    const bool meta = profile && profile->HasDoneTutorial();
    set_shown(dailyTaskBtnObj, meta);
    set_shown(challengeBtn, meta);
    set_shown(rewardContainerObj, meta);

    analytics_.load_time();
    Utility::CleanupLoadingScreen();
}

void UiManager::Start() {
    set_text(level_nbr_txt, fmt::format("LEVEL {}/{}", LevelAnalytics::level_number(), Utility::MAX_LEVEL));
    const int treasure = Utility::REWARD_COIN_AMOUNT;
    // Whole thousands, cut and not rounded: 999 stays "999" and 1500 becomes "1K".
    set_text(txtRewardCoin, treasure > 999 ? fmt::format("{0}K", treasure / 1000) : std::to_string(treasure));
    UpdateChallengeModeStatus();

    GameManager* profile = GameManager::instance.get();
    if (ChallengeModeManager::HasPrize && profile) {
        // The prize is already in the stored balance: its flight only brings the counter up to it.
        ChallengeModeManager::HasPrize = false;
        const int prize = profile->RewardCoinInChallengeMode;
        const engine::Handle<UiManager> self = this;
        const glm::vec2 from = centerScreenRectransform ? centerScreenRectransform->rect().center() : glm::vec2(540, 960);
        // Runs when the coins land. The pending prize is cleared before the HUD is checked, so it
        // is cleared even if the HUD has gone meanwhile; the button faces are refreshed only if it
        // is still there.
        coins_.replay(from, prize, [self] {
            play("coin");
            if (GameManager* p = GameManager::instance.get()) p->RewardCoinInChallengeMode = 0;
            if (self) self->manage_coins_start();
        });
        manage_coins_start();
    }
    if (profile) {
        // The coin faces show their prices from the start, before the tutorial hands the buttons over.
        warrior_button_.show_price();
        monster_button_.show_price();
    }
    manage_coins_start();
    // Called with 0 for its last step, which draws the gem counter.
    increment_gems(0);
    // Without the prize still in the air, as the counter shows it.
    ledger_.firstCoin = coins_.shown();
    // Read after the gem counter has been drawn above. log_level_end takes its closing figures
    // from the same shown() calls, so the opening and closing amounts are measured alike.
    ledger_.firstGem = gems_.shown();
    ShowTutorial();

    // Starts the clock that show_win and show_lose report by passing the same key to screen_view.
    // The two names must stay equal.
    TimeUtils::SetActionTime("time_play_a_level");
    analytics_.level_start();
}

void UiManager::OnDestroy() {
    // The comparison has to come before the release below, while the slot still tells whose it is.
    // If another HUD already holds the slot, its listener is left in place.
    if (instance.get() == this) OnChangeShowDialogState.remove_all_listeners();  // the HUD is its one listener
    instance_slot::release(instance, *this);
    instance_slot::release(ModeHud::instance, *this);
}

// ---------------------------------------------------------------- the ledger and balances

void UiManager::calcul_total_coin_in_level(int nbr) {
    // The ledger holds at the top of the range, as the balances do.
    ledger_.totalCoinInLevelWithoutReward = Balance::add(ledger_.totalCoinInLevelWithoutReward, nbr);
    // Coins that fly in through CreateCoinsToAdd are added to this total alone, so the total above
    // stays free of them.
    ledger_.totalCoinInLevel = Balance::add(ledger_.totalCoinInLevel, nbr);
}

// Changes the balance and the counter but not the ledger. Coins that should count as earned in the
// level also need calcul_total_coin_in_level.
void UiManager::increase_money(int nbr) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    profile->setcoin(Balance::add(profile->getcoin(), nbr));
    coins_.show();
}

// Here index is the number of gems to add. It goes into both the level's ledger and the balance.
void UiManager::increment_gems(int index) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    ledger_.totalGemAdditionInLevel = Balance::add(ledger_.totalGemAdditionInLevel, index);
    profile->set_gem(Balance::add(profile->get_gem(), index));
    gems_.show();
}

// Here index is the price as a positive number: it is added to the ledger's spending and
// subtracted from the balance.
void UiManager::spend_gems(int index) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    ledger_.totalGemSpendInLevel = Balance::add(ledger_.totalGemSpendInLevel, index);
    profile->set_gem(profile->get_gem() - index);
    gems_.show();
}

void UiManager::manage_coins_start() {
    coins_.show();
    ShowRewardWarriorOrNormalWarriorBtn();
    ShowRewardMonsterOrNormalMonsterBtn();
    // The offer is rolled last. The two calls above take down the hot reward buttons through
    // show_face, so an offer made before them would vanish at once.
    ShowHotRewardRandom(51);
}

void UiManager::_vibrate() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->get_vibration() == 1) engine::haptic_heavy_impact();
}

void UiManager::RaiseShowDialogState(bool isShowingDialog) { OnChangeShowDialogState.invoke(isShowingDialog); }

// The dearer of the two next prices, so the reward grows with what the player buys: prices of 20
// and 14 give 20. Without a profile it is 0.
int UiManager::base_reward() {
    GameManager* profile = GameManager::instance.get();
    return profile ? std::max(profile->get_actual_coin_monster(), profile->get_actual_coin_warrior()) : 0;
}

// ---------------------------------------------------------------- the fight

void UiManager::btn_fight() {
    GameController* board = GameController::Instance.get();
    // Nothing happens while the board is stopped, as under an open panel, and a second press
    // cannot start the battle again.
    if (!board || !board->game_run || isStartedFight_) return;
    // A battle without a creature of the player's would never end: nothing of theirs can die.
    if (const Players* players = Players::Instance.get(); players && players->all_died()) {
        if (Toast* toast = Toast::instance.get()) toast->ShowMessage(EmptyBoardMessage, 1.5f);
        // Leaves before isStartedFight_ is set, so the button works again once a creature stands
        // on the board.
        return;
    }
    if (fightBtn) {
        // The pulse is killed before the scale is reset. A tween still running would write its own
        // scale over the 1.0, and a killed one leaves the button at whatever size it had reached.
        engine::Engine::current().tweens().kill(EffectFightButtonTweenId);
        fightBtn->transform().set_local_scale(glm::vec3(1.0f));
    }
    _vibrate();
    play("fight");
    GameManager* profile = GameManager::instance.get();
    if (profile) profile->StartFightTimes(profile->StartFightTimes() + 1);
    // show_summon_routine watches this flag too: a summon button still growing when the battle
    // starts takes itself away.
    isStartedFight_ = true;

    // These are all handles to game objects, so one loop can hold their addresses. The challenge
    // and summon buttons are components and go through the other set_shown below.
    for (auto* object : {&game_control, &btn_cadre, &btn_setting, &gemContainerObj, &rewardContainerObj,
                         &levelContainerObj, &dailyTaskBtnObj, &cadre_mesh})
        set_shown(*object, false);
    set_shown(challengeBtn, false);
    set_shown(summonBtn, false);

    if (Players* players = Players::Instance.get()) players->choose_enemy_for_fight_start();
    if (Enemies* enemies = Enemies::Instance.get()) enemies->choose_player_for_fight_start();

    analytics_.select_content("start_fight");
    analytics_.first_play_in_session();
}

// ---------------------------------------------------------------- results

void UiManager::show_win() {
    GameManager* profile = GameManager::instance.get();
    // Level index 0 is the first level. The test has to come before show_win_panel starts, because
    // that routine raises the stored level and a first win would no longer match.
    if (profile && profile->GetLevel() == 0) profile->PlayedLevelOneTimesCount(profile->PlayedLevelOneTimesCount() + 1);
    Utility::FailTimesCount = 0;
    results_.celebrate();
    start_routine(show_win_panel());
    analytics_.screen_view("ingame", "time_play_a_level");
    LogEventShowContent(true);
}

void UiManager::show_lose() {
    GameManager* profile = GameManager::instance.get();
    if (profile && profile->GetLevel() == 0) profile->PlayedLevelOneTimesCount(profile->PlayedLevelOneTimesCount() + 1);
    play("lose");
    start_routine(show_lose_panel());
    analytics_.screen_view("ingame", "time_play_a_level");
    LogEventShowContent(false);
}

// Raises the level and writes the reward text first, then waits 2.5 seconds under the confetti
// before the panel covers the game. While the win screen shows, the stored index is therefore
// already one past the level just played: after index 4 it reads 5.
engine::Routine UiManager::show_win_panel() {
    Utility::isWin = true;
    if (GameManager* profile = GameManager::instance.get()) profile->SetLevel(profile->GetLevel() + 1);
    set_text(txt_earning_win, "+" + std::to_string(base_reward()));
    co_await engine::wait_seconds(2.5);
    results_.reveal(winpanel);
    TimeUtils::SetActionTime("time_in_win");
}

// Leaves the stored level alone, so reloading the scene plays the same level again. The pause is a
// second shorter than after a win.
engine::Routine UiManager::show_lose_panel() {
    Utility::isWin = false;
    set_text(txt_earning_lose, "+" + std::to_string(base_reward()));
    co_await engine::wait_seconds(1.5);
    results_.reveal(lose_panel);
    TimeUtils::SetActionTime("time_in_lose");
}

void UiManager::LogEventShowContent(bool isSuccess) {
    if (const GameController* board = GameController::Instance.get()) analytics_.show_content(isSuccess, *board);
}

void UiManager::log_level_end() {
    // Whether the level was lost is read from the lose panel itself, so this has to be called
    // while the result screen is still up. Without a lose panel the level does not count as lost.
    analytics_.level_end(lose_panel && lose_panel->active_self(), coins_.shown(), gems_.shown());
}

// ---------------------------------------------------------------- leaving the level

void UiManager::show_dialog_offer(int level, bool isMonster) {
    panels_.open(dialog_offer);
    if (dialogOffer) dialogOffer->ShowDialog(level, isMonster);
}

void UiManager::close_dialog_offer() {
    // The battle is over: the board stays stopped under the lose screen that follows.
    if (dialog_offer) dialog_offer->set_active(false);
    RaiseShowDialogState(false);
    // The loss is counted and announced only here, after the offer has been closed, and the lose
    // screen follows after its own pause.
    show_lose();
}

void UiManager::btn_retry() {
    // Once either leaving button has been pressed, further presses are ignored; otherwise a quick
    // second tap would start another load.
    if (leaving_) return;
    leaving_ = true;
    LoadSceneRoutine(game_object().scene()->build_index());
    play("button");
    analytics_.select_button("replay");
}

void UiManager::btn_next() {
    if (leaving_) return;
    leaving_ = true;
    if (GameManager* profile = GameManager::instance.get()) profile->SetLevel(profile->GetLevel() + 1);
    LoadSceneRoutine(game_object().scene()->build_index());
}

void UiManager::LoadSceneRoutine(int index) { start_routine(loading_.load(index)); }

void UiManager::LoadSceneRoutine(const std::string& sceneName) { start_routine(loading_.load(sceneName)); }

// ---------------------------------------------------------------- rewards that fly in

void UiManager::CreateCoinsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> complete) {
    fly_in(coins_, &LevelLedger::totalCoinInLevel, pos, countAdd, std::move(complete));
}

void UiManager::CreatGemsToAdd(const engine::RectTransform& pos, int countAdd, std::function<void()> completed) {
    fly_in(gems_, &LevelLedger::totalGemAdditionInLevel, pos, countAdd, std::move(completed));
}

// Sends the amount flying from the centre of pos. The member pointer names the ledger total to
// raise, which lets coins and gems share this code. That total rises only at the landing, then the
// sound plays and landed runs last; if the HUD is gone by then, none of the three happens.
void UiManager::fly_in(FlyingCurrency& currency, int LevelLedger::*ledger, const engine::RectTransform& pos, int amount,
                       std::function<void()> landed) {
    const engine::Handle<UiManager> self = this;
    currency.credit(pos.rect().center(), amount, [self, ledger, amount, landed = std::move(landed)] {
        if (!self) return;
        int& total = self.get()->ledger_.*ledger;
        total = Balance::add(total, amount);
        play("coin");
        if (landed) landed();
    });
}

// ---------------------------------------------------------------- buying creatures

void UiManager::btn_add_warrior() { buy_with_coins(warrior_button_); }
void UiManager::btn_add_monster() { buy_with_coins(monster_button_); }
void UiManager::btn_add_warrior_ads() { buy_with_ads(warrior_button_); }
void UiManager::btn_add_monster_ads() { buy_with_ads(monster_button_); }
void UiManager::ShowRewardWarriorOrNormalWarriorBtn() { show_face(warrior_button_); }
void UiManager::ShowRewardMonsterOrNormalMonsterBtn() { show_face(monster_button_); }
engine::Routine UiManager::ClaimRewardWarriorRoutine() { return ClaimRewardRoutine(CharacterType::Warrior); }
engine::Routine UiManager::ClaimRewardMonsterRoutine() { return ClaimRewardRoutine(CharacterType::Monster); }

// Free creatures raise charactersBoughtCount as well, but neither coinSpendInLevel nor PaidCoins,
// since no coins were paid for them.
engine::Routine UiManager::AddWarriorsRoutine(int amount) {
    return warrior_button_.place_free(amount, [this] { ++ledger_.charactersBoughtCount; });
}

engine::Routine UiManager::AddMonstersRoutine(int amount) {
    return monster_button_.place_free(amount, [this] { ++ledger_.charactersBoughtCount; });
}

void UiManager::buy_with_coins(BuyButton& button) {
    _vibrate();
    if (!GameManager::instance) return;
    // Room is checked before any coins are taken, so a press on a full board only shakes the
    // button and costs nothing.
    if (!button.board_has_room()) return button.shake();
    // An empty result means nothing was bought. The bookkeeping is then skipped and only the
    // button press is reported below.
    if (const std::optional<int> price = button.buy()) {
        mark_bought(button.family());
        // The same price goes to two records: PaidCoins keeps it in the profile for the bin's
        // refund, the ledger counts it for this level only.
        PaidCoins::add(button.family(), *price);
        ++ledger_.charactersBoughtCount;
        ledger_.coinSpendInLevel = Balance::add(ledger_.coinSpendInLevel, *price);
        coins_.show();
        // Both buttons are checked, because one purchase can leave too few coins for the other
        // family as well.
        warrior_button_.switch_to_ads_when_short();
        monster_button_.switch_to_ads_when_short();
        set_active_hot_reward(button.family(), false);
        analytics_.coin_purchase(label_of(button.family()), *price);
        ShowHotRewardRandom(51);
    }
    analytics_.select_content(label_of(button.family()));
}

void UiManager::show_face(BuyButton& button) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    // The hot reward button gives way before the ordinary face returns. Both the end of the
    // countdown and a claimed hot reward rely on this.
    set_active_hot_reward(button.family(), false);
    // Until the tutorial is done it owns the coin faces; a player short of coins still
    // gets the advertisement face, so that there is always a way to a creature.
    if (!profile->HasDoneTutorial()) {
        button.switch_to_ads_when_short();
        return;
    }
    button.show_face();
}

void UiManager::buy_with_ads(BuyButton& button) {
    _vibrate();
    if (!button.board_has_room()) return button.shake();
    const CharacterType family = button.family();
    const char* label = label_of(family);
    // The reward may come after this HUD is gone: the callbacks hold a handle, not the button.
    const engine::Handle<UiManager> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([label] { LevelAnalytics::reward("qor_reward_impression", label); },
                        [self, family, label] {
                            // The purchase is marked in the profile even if the HUD has gone,
                            // while placing the creatures needs a living HUD. The completed reward
                            // is reported in both cases.
                            mark_bought(family);
                            if (self) self->start_routine(self->ClaimRewardRoutine(family));
                            LevelAnalytics::reward("qor_reward_complete", label);
                        });
    analytics_.select_content(label);
    LevelAnalytics::reward("qor_reward_click", label);
}

engine::Routine UiManager::ClaimRewardRoutine(CharacterType family) {
    // The creatures are placed on the frame after the reward callback, not inside it.
    co_await engine::next_frame();
    const int amount = with_family(family, [](auto traits) { return decltype(traits)::reward_count; });
    if (family == CharacterType::Monster)
        co_await AddMonstersRoutine(amount);
    else
        co_await AddWarriorsRoutine(amount);
    ShowHotRewardRandom(51);
}

// ---------------------------------------------------------------- hot rewards

void UiManager::ShowHotRewardRandom(int percent) {
    GameManager* profile = GameManager::instance.get();
    // One offer sets HasHotRewardShown, and every later call then stops here. Players still in the
    // tutorial get no offer.
    if (HasHotRewardShown || !profile || !profile->HasDoneTutorial()) return;
    const int coins = profile->getcoin();
    const bool warriorShort = coins < profile->get_actual_coin_warrior();
    const bool monsterShort = coins < profile->get_actual_coin_monster();
    // Only draws below percent go on: the usual 51 lets 1 to 50 through.
    if (GameRandom::Range(1, 100) >= percent) return;
    if (!warriorShort && !monsterShort) return;
    HasHotRewardShown = true;
    // With one family out of reach the offer is for that family; with both, a draw decides. For
    // example, 10 coins against a warrior at 12 and a monster at 8 offer warriors.
    const bool warriors = warriorShort && monsterShort ? GameRandom::Range(1, 2) == 1 : warriorShort;
    const CharacterType family = warriors ? CharacterType::Warrior : CharacterType::Monster;
    BuyButton& button = warriors ? warrior_button_ : monster_button_;
    // The coin and advertisement faces go first, since the hot reward button stands in for them
    // until show_face brings one back.
    button.hide_faces();
    set_active_hot_reward(family, true);
    start_routine(hot_reward_countdown(family));
}

void UiManager::SetActiveHotRewardWarriorBtn(bool isActive) { set_active_hot_reward(CharacterType::Warrior, isActive); }
void UiManager::SetActiveHotRewardMonsterBtn(bool isActive) { set_active_hot_reward(CharacterType::Monster, isActive); }
engine::Routine UiManager::DisableHotRewardWarriorRoutine() { return hot_reward_countdown(CharacterType::Warrior); }
engine::Routine UiManager::DisableHotRewardMonsterRoutine() { return hot_reward_countdown(CharacterType::Monster); }
void UiManager::OnHotRewardWarriorBtnClicked() { claim_hot_reward(CharacterType::Warrior); }
void UiManager::OnHotRewardMonsterBtnClicked() { claim_hot_reward(CharacterType::Monster); }
engine::Routine UiManager::ClaimHotRewardWarriorRoutine() { return hot_reward_claimed(CharacterType::Warrior); }
engine::Routine UiManager::ClaimHotRewardMonsterRoutine() { return hot_reward_claimed(CharacterType::Monster); }

void UiManager::set_active_hot_reward(CharacterType family, bool isActive) {
    const bool warriors = family == CharacterType::Warrior;
    engine::Button* button = (warriors ? hotRewardWarriorBtn : hotRewardMonsterBtn).get();
    const std::string& id = warriors ? EffectHotRewardWarriorButtonTweenId : EffectHotRewardMonsterButtonTweenId;
    if (!button) return;
    if (!isActive) {
        // The pulse started below loops without end, so hiding the button has to stop it by its
        // id.
        engine::Engine::current().tweens().kill(id);
        button->game_object().set_active(false);
        return;
    }
    engine::tween::scale(button->game_object(), glm::vec3(1.1f), 0.4f).set_loops(-1, engine::LoopType::Yoyo).set_id(id);
    button->game_object().set_active(true);
}

// Empties the ring from 1 to 0 over the offer's time, then puts the ordinary face back. With a
// duration of 10 seconds, 2.5 seconds in the ring stands at 0.75.
engine::Routine UiManager::hot_reward_countdown(CharacterType family) {
    engine::Image* ring = (family == CharacterType::Warrior ? hotRewardWarriorDurationImg : hotRewardMonsterDurationImg).get();
    const float duration = static_cast<float>(Utility::HotRewardDurationInSeconds);
    float t = 0.0f;
    while (t < duration) {
        if (ring) ring->fill_amount = 1.0f - std::clamp(t / duration, 0.0f, 1.0f);
        t += engine::time().delta_time();
        co_await engine::next_frame();
    }
    if (ring) ring->fill_amount = 0.0f;
    co_await engine::next_frame();
    show_face(family == CharacterType::Warrior ? warrior_button_ : monster_button_);
}

void UiManager::claim_hot_reward(CharacterType family) {
    _vibrate();
    BuyButton& button = family == CharacterType::Warrior ? warrior_button_ : monster_button_;
    // On a full board the press is dropped before an advertisement is asked for, and the offer
    // stays up while its countdown runs on.
    if (!button.board_has_room()) return;
    // This label is built here, so the callbacks capture the string by value. A bare pointer would
    // dangle once this method returns.
    const std::string label = std::string("hot_") + label_of(family);
    const engine::Handle<UiManager> self = this;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowReward([label] { LevelAnalytics::reward("qor_reward_impression", label.c_str()); },
                        [self, family, label] {
                            mark_bought(family);
                            if (self) self->start_routine(self->hot_reward_claimed(family));
                            LevelAnalytics::reward("qor_reward_complete", label.c_str());
                        });
    analytics_.select_content(label.c_str());
    LevelAnalytics::reward("qor_reward_click", label.c_str());
}

engine::Routine UiManager::hot_reward_claimed(CharacterType family) {
    co_await engine::next_frame();
    BuyButton& button = family == CharacterType::Warrior ? warrior_button_ : monster_button_;
    // Takes the hot reward button down and shows the ordinary face before the creatures are
    // placed.
    show_face(button);
    const int amount = with_family(family, [](auto traits) { return decltype(traits)::hot_reward_count; });
    if (family == CharacterType::Monster)
        co_await AddMonstersRoutine(amount);
    else
        co_await AddWarriorsRoutine(amount);
}

// ---------------------------------------------------------------- the summon button

void UiManager::ShowSummonBtn() { start_routine(show_summon_routine()); }

engine::Routine UiManager::show_summon_routine() {
    co_await engine::wait_realtime(0.4);
    engine::Button* button = summonBtn.get();
    if (!button) co_return;
    engine::GameObject& object = button->game_object();
    // The size set in the scene is remembered before it is zeroed, because the tween needs it as
    // its target.
    const glm::vec3 scale = object.transform.local_scale();
    object.transform.set_local_scale(glm::vec3(0.0f));
    object.set_active(true);
    const engine::Handle<UiManager> self = this;
    const engine::Handle<engine::GameObject> target = &object;
    engine::Tween& pop = engine::tween::scale(object, scale, 0.6f).set_ease("OutBounce");
    // The tween's own callback holds it weakly. A shared pointer there would make the tween keep
    // itself alive.
    const std::weak_ptr<engine::TweenState> weak = pop.weak();
    // A battle may start during the 0.4 second wait or while the button grows. The first update
    // after that kills the tween and hides the button, which would otherwise appear over the
    // fight.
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
    analytics_.select_content("summon");
}

void UiManager::btn_close_shop_card() {
    _vibrate();
    panels_.close(shop_card);
    play("button");  // every button of the game clicks, closing ones too
}

// ---------------------------------------------------------------- panels around the board

void UiManager::btn_open_card_panel() {
    _vibrate();
    panels_.open(card_panel);
    play("button");
    analytics_.select_button("my_card");
    // The clock read by btn_close_card_panel through the same key.
    TimeUtils::SetActionTime("time_in_my_card");
}

void UiManager::btn_close_card_panel() {
    _vibrate();
    panels_.close(card_panel);
    play("button");
    analytics_.screen_view("my_card", "time_in_my_card");
}

void UiManager::btn_show_monsters() { show_card_tab(true); }

void UiManager::btn_show_warriors() { show_card_tab(false); }

// Shows one family's list with its underline and hides the other's, so exactly one tab is open
// after each press.
void UiManager::show_card_tab(bool monsters) {
    _vibrate();
    set_shown(scroll_monster, monsters);
    set_shown(scroll_warrior, !monsters);
    set_shown(line_monster, monsters);
    set_shown(line_warrior, !monsters);
    play("button");
}

// The gem shop's button and its close control click as the other panels' do.
void UiManager::on_click_add_gem() {
    panels_.open(shop_gem, false);
    play("button");
    analytics_.select_content("gem");
}

void UiManager::close_shop_gems() {
    // Has to pass the same false as the opening call. With the default, closing would lower a
    // dialog notification that this panel never raised.
    panels_.close(shop_gem, false);
    play("button");
}

void UiManager::btn_open_setting() {
    _vibrate();
    panels_.open(setting_panel);
    play("button");
}

void UiManager::show_panel_new_character_warrior() {
    // No panel is handed over yet: the call is made to stop the board and raise the dialog state
    // at once, half a second before the routine shows the panel.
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
    // The panel is switched on by reveal first and filled afterwards. If it is unwired or lacks
    // the component, the filling is skipped.
    if (auto* panel = new_character_warrior_panel ? new_character_warrior_panel->get_component<NewCharacterWarrior>() : nullptr)
        panel->show_unlock_warrior();
}

engine::Routine UiManager::ShowNewMonster() {
    co_await engine::wait_seconds(0.5);
    reveal(new_character_monster_panel);
    if (auto* panel = new_character_monster_panel ? new_character_monster_panel->get_component<NewCharacterMonster>() : nullptr)
        panel->show_unlock_monster();
}

// Only switches the panel on. The board was already stopped by the show_panel_new_character
// methods, and the matching close button restarts it.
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
    // Set only after the scene has been found, so a failed press leaves the game in its current
    // mode, and before the load, so the new scene starts with the right one.
    Utility::CurGameMode = Utility::GameMode::Challenge;
    LoadSceneRoutine(Utility::ChallengeSceneName);
}

// Can hide the challenge button but does not switch it on; Awake has done that if the tutorial is
// finished. A shown but locked button gets the inactive icon and a caption with its condition.
void UiManager::UpdateChallengeModeStatus() {
    const ChallengeButtonState state = ChallengeButtonState::At(LevelAnalytics::level_number());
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
    // Only the return to the game clears the flag. Going into the background leaves it as it is.
    if (!paused) AdsManager::pauseGame = false;
}
