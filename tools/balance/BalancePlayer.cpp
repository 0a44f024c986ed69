/*
 * The loop in play() takes one attempt per pass: it prepares the board, notes it, fights, leaves
 * the result screen, waits for the next scene's board and then writes the balances down. An
 * Attempt carries the level's record through these steps, so spending and income from several
 * attempts add up in one place. The methods press the game's own button handlers, then learn what
 * happened mostly by comparing coins, gems or free cells before and after. Stepping the game can
 * replace the scene, so board and HUD pointers are mostly fetched again after a wait. next_family_
 * links two steps: a removal through the bin sets it and the next coin purchase clears it.
 */
#include "tools/balance/BalancePlayer.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/ui/UiShow.h"
#include "game/battle/Enemies.h"
#include "game/battle/Players.h"
#include "game/board/BoardBin.h"
#include "game/board/GameController.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/collection/ItemShopCard.h"
#include "game/collection/ShopCard.h"
#include "game/collection/ShopGem.h"
#include "game/content/GameContent.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/core/Utility.h"
#include "game/daily/ChestManager.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/daily/TaskItem.h"
#include "game/hud/BoxRewardCoin.h"
#include "game/hud/CreatureBin.h"
#include "game/hud/DialogOffer.h"
#include "game/hud/NewCharacterPanel.h"
#include "game/hud/SpinPrize.h"
#include "game/hud/UiManager.h"
#include "game/ads/HouseAdScreen.h"

namespace {

constexpr double SplashSeconds = 12;       // the splash's bar, and the first load
constexpr double BattleCapSeconds = 600;   // a battle still going after this is given up as a loss
// Caps the waits for a board that takes input. A wait that runs out raises no error: the caller
// goes on, and the actions test the board themselves.
constexpr double SettleCapSeconds = 30;
constexpr int BattlesPerDay = 12;          // the economy player comes back the next day after this many
constexpr int AdBuysPerAttempt = 1;        // "+2" ads an ad watcher takes before each battle when short
constexpr int RefusalsToStop = 3;          // fights the game refuses in a row before the run stops on the level

// An empty handle counts as not shown, so HUD fields can be passed in without a test first.
bool shown(const engine::Handle<engine::GameObject>& o) { return o && o->active_in_hierarchy(); }
bool shown(const engine::Handle<engine::Button>& b) { return b && b->game_object().active_in_hierarchy(); }

// Takes the level number as play() counts it, from 1. A level found in either of the two lists is
// hard.
bool is_hard(int level) {
    const auto& m = Utility::list_hard_level_monster;
    const auto& w = Utility::list_hard_level_warrior;
    return std::find(m.begin(), m.end(), level) != m.end() || std::find(w.begin(), w.end(), level) != w.end();
}

}  // namespace

// What one attempt at a level brought in and cost; added into the level's record.
struct BalancePlayer::Attempt {
    // Refers to the last element of the vector in play(). It stays valid because that vector grows
    // only before the Attempt is made, never during its life.
    LevelRecord& record;
    // Both allowances belong to the Attempt, so a pass that follows a refused fight starts with
    // fresh ones too.
    int ad_buys_left = AdBuysPerAttempt;
    int summons_left = 1;
};

// Members are initialised in the order the header declares them, so the game is built before
// GameContent::get() is called for strength_. The arrow's waiting times come from choices_, a
// generator of the player's own started from the same seed.
BalancePlayer::BalancePlayer(BalanceStrategy strategy, std::uint64_t seed, Limits limits)
    : strategy_(std::move(strategy)), limits_(limits), game_(seed), strength_(GameContent::get()), choices_(seed) {}

std::vector<LevelRecord> BalancePlayer::play() {
    std::vector<LevelRecord> records;
    enter_game();
    const GameContent& content = GameContent::get();
    // battles_ counts started fights and does not move on a refusal, which is why refusals need a
    // limit of their own below.
    while (battles_ < limits_.max_battles) {
        GameManager* profile = GameManager::instance.get();
        if (!profile) break;
        // Read again on each pass, since a win moves the profile on. With GetLevel() at 4 the
        // level played is 5, and its content sits at index 4.
        const int level = profile->GetLevel() + 1;
        if (level > limits_.levels || level > static_cast<int>(content.levels.size())) break;
        // A lost level comes round again with the same number and keeps its record, so attempts,
        // coins and ads add up there until the level changes.
        if (records.empty() || records.back().level != level) {
            LevelRecord r;
            r.level = level;
            r.hard = is_hard(level);
            r.enemy_strength = strength_.of(content.levels.at(level - 1));
            records.push_back(r);
        }
        LevelRecord& record = records.back();
        // Tested before prepare(), so nothing is bought for an attempt that will not be fought.
        // The record stays in the result with `won` unset.
        if (record.attempts >= limits_.max_attempts_per_level) break;
        Attempt attempt{record};
        prepare(attempt);
        // Must come before the fight, while the board still holds the army that goes in. Each pass
        // overwrites the fields, so the record ends up with the last board prepared for the level.
        board_fought(record);
        const Result result = fight(attempt);
        if (result == Result::Refused) {
            // No battle was fought: not an attempt. A board that cannot fight again and again ends the run.
            if (++refusals_ < RefusalsToStop) continue;
            // With a limit of 3, the first two refusals go back to prepare() and the third ends
            // the run. What was bought in those passes stays in the record.
            spdlog::warn("balance: level {}: the game refused the fight {} times in a row ({} creatures on the board); "
                         "the run stops here",
                         level, refusals_, record.board_creatures);
            break;
        }
        refusals_ = 0;
        // Kept purely as an identity to compare with the next HUD. The object may be gone by then,
        // so it must not be dereferenced.
        const void* hud = game_.hud();
        leave(result, attempt);
        wait_for_next_attempt(hud);
        // Read once the wait for the new board is over, so what the result screen has paid by then
        // is in the balance.
        balances_after(record);
        if (result == Result::Won) {
            record.won = true;
            if (level == Utility::MAX_LEVEL) break;  // the last level stays the current one once won
        }
    }
    return records;
}

// The first wait may run out without a board; settle() then waits further and also closes a reveal
// panel that is holding the board up.
void BalancePlayer::enter_game() {
    game_.run_until([&] { return game_.board_ready(); }, SplashSeconds);
    settle();
}

// ---------------------------------------------------------------- between battles

void BalancePlayer::prepare(Attempt& attempt) {
    settle();
    // Claims come before the loop, so their coins and gems can already be spent in it.
    if (strategy_.uses_economy) {
        claim_daily_tasks(attempt);
        if (strategy_.watches_ads) {
            claim_treasure(attempt);
            claim_free_gems(attempt);
        }
    }
    // An action that succeeds restarts the list from the top, so the order is a priority: a bought
    // creature is merged, if it makes a pair, before the next is paid for. The cap bounds the
    // loop, because merge_a_pair() reports true after any drag, whether or not the board changed.
    for (int actions = 0; actions < 400; ++actions) {
        settle();
        if (follow_tutorial(attempt)) continue;
        if (merge_a_pair()) continue;
        if (strategy_.watches_ads && strategy_.uses_economy && take_hot_reward(attempt)) continue;
        // The allowance is tested first, so the shop is not opened again once it is used up. A
        // summon that buys nothing leaves it untouched.
        if (strategy_.uses_economy && attempt.summons_left > 0 && summon(attempt)) {
            --attempt.summons_left;
            continue;
        }
        if (buy(attempt)) continue;
        if (strategy_.watches_ads && attempt.ad_buys_left > 0 && buy_with_ad(attempt)) {
            --attempt.ad_buys_left;
            continue;
        }
        // Last, since it gives a creature away: it is reached when nothing above could act. The
        // freed cell then lets the next pass buy.
        if (bin_weakest(attempt)) continue;
        break;
    }
    // An action that failed in the last pass may still have let game time run, so the board is
    // waited for once more before play() reads it.
    settle();
}

// Each round waits for a ready board or a reveal panel, closes what is open and looks again, as
// another panel may follow. It also returns when the wait runs out with nothing to close, so
// returning does not prove that the board is ready.
void BalancePlayer::settle() {
    for (int round = 0; round < 8; ++round) {
        // The close-up of a new level lets the board go one frame before the reveal stops it
        // again: ready means ready on two frames running.
        int ready_frames = 0;
        game_.run_until(
            [&] {
                const UiManager* hud = game_.hud();
                ready_frames = game_.board_ready() ? ready_frames + 1 : 0;
                return ready_frames >= 2 ||
                       (hud && (shown(hud->new_character_monster_panel) || shown(hud->new_character_warrior_panel)));
            },
            SettleCapSeconds);
        UiManager* hud = game_.hud();
        if (!hud) return;
        bool closed = false;
        // Both panels are looked at in the same round. One without the NewCharacterPanel component
        // still counts as closed, which leads to another look, and the eight rounds bound that.
        for (auto* panel : {&hud->new_character_monster_panel, &hud->new_character_warrior_panel}) {
            if (!shown(*panel)) continue;
            if (auto* reveal = (*panel)->get_component_in_children<NewCharacterPanel>()) reveal->OnClickClaim();
            closed = true;
        }
        if (!closed) return;
        game_.seconds(0.5);
    }
}

// Makes one merge per call and leaves the rescan to the caller, because the drag changes the cells
// being walked.
bool BalancePlayer::merge_a_pair() {
    GameController* board = game_.board();
    if (!board || !game_.board_ready()) return false;
    const auto& cells = board->list_cadres;
    // The lowest pair first, into the cell nearer the front.
    for (int level = 1; level <= std::max(Utility::MonstersCount, Utility::WarriorsCount); ++level) {
        for (CharacterType family : {CharacterType::Monster, CharacterType::Warrior}) {
            const int top = family == CharacterType::Monster ? Utility::MonstersCount : Utility::WarriorsCount;
            // A family's count is also its highest level, so a pair at that level has nothing to
            // become and is left alone.
            if (level >= top) continue;
            int first = -1;
            for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
                const Cadre* c = cells[i].get();
                if (!c) continue;
                const bool match = family == CharacterType::Monster
                                       ? c->has_din && static_cast<int>(c->monster_type) == level
                                       : c->has_warrior && static_cast<int>(c->warrior_type) == level;
                if (!match) continue;
                // The first match is the target and the second is dragged onto it: with level-1
                // monsters in cells 2 and 7, the finger goes from 7 to 2.
                if (first < 0) {
                    first = i;
                    continue;
                }
                game_.drag(i, first);
                settle();
                return true;
            }
        }
    }
    return false;
}

// Gives 0 while there is no profile, so a wait for the balance to rise simply goes on instead of
// failing.
int BalancePlayer::coins() const { return GameManager::instance ? GameManager::instance->getcoin() : 0; }

int BalancePlayer::price(CharacterType family) const {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return 0;
    return family == CharacterType::Monster ? profile->get_actual_coin_monster() : profile->get_actual_coin_warrior();
}

// No board counts as a full one. The buying methods rely on this: once board_full() is false they
// use game_.board() without a null test.
bool BalancePlayer::board_full() const {
    const GameController* board = game_.board();
    return !board || board->list_empty_cadres.empty();
}

// The family the strategy buys next: its own, or of both the cheaper (monsters on a tie).
std::optional<CharacterType> BalancePlayer::family_to_buy(bool ads) const {
    const UiManager* hud = game_.hud();
    if (!hud) return std::nullopt;
    // An ad purchase needs its button on screen. A coin purchase is also open while the tutorial
    // is unfinished, even with the button hidden.
    auto available = [&](CharacterType family) {
        const bool m = family == CharacterType::Monster;
        return ads ? shown(m ? hud->btn_monster_ads : hud->btn_warrior_ads)
                   : (shown(m ? hud->btn_monster_ : hud->btn_warrior_) || !GameManager::instance->HasDoneTutorial());
    };
    std::vector<CharacterType> choices;
    // A family set by bin_weakest() overrides the strategy and is the sole choice. If its price
    // cannot be met nothing is bought, rather than filling the freed cell with the other family.
    if (next_family_)
        choices = {*next_family_};
    else if (strategy_.only_family)
        choices = {*strategy_.only_family};
    else if (price(CharacterType::Warrior) < price(CharacterType::Monster))
        choices = {CharacterType::Warrior, CharacterType::Monster};
    else
        choices = {CharacterType::Monster, CharacterType::Warrior};
    for (CharacterType family : choices) {
        if (!available(family)) continue;
        // The price matters for coin purchases alone. With warriors at 90, monsters at 100 and 95
        // coins, the warrior is taken; the second choice helps when the cheaper family's button is
        // not shown.
        if (!ads && coins() < price(family)) continue;
        return family;
    }
    return std::nullopt;
}

// The handler's result is judged by the balance: no change means no purchase. A fall from 500 to
// 380 records 120 spent and one creature bought. family_to_buy() returns a family only when there
// is a HUD, so `hud` needs no test here.
bool BalancePlayer::buy(Attempt& attempt) {
    if (board_full() || !game_.board_ready()) return false;
    const std::optional<CharacterType> family = family_to_buy(false);
    if (!family) return false;
    UiManager* hud = game_.hud();
    const int before = coins();
    if (*family == CharacterType::Monster)
        hud->btn_add_monster();
    else
        hud->btn_add_warrior();
    if (coins() == before) return false;
    // Cleared only after coins were paid, so a failed try keeps the family chosen when the bin was
    // used.
    next_family_.reset();
    attempt.record.spent_coins += before - coins();
    ++attempt.record.bought;
    game_.step();
    return true;
}

void BalancePlayer::watch_ad_until(const std::function<bool()>& done) {
    // The house ad counts down and pays at its end; the viewer watches it through.
    game_.run_until(done, 30);
    // The condition can hold while the ad is still up, so its screen is waited out separately.
    // Neither wait reports a timeout; callers measure what they received.
    game_.run_until([] { return !(HouseAdScreen::instance && HouseAdScreen::instance->IsShowing()); }, 30);
}

bool BalancePlayer::buy_with_ad(Attempt& attempt) {
    if (board_full() || !game_.board_ready()) return false;
    const std::optional<CharacterType> family = family_to_buy(true);
    if (!family) return false;
    GameController* board = game_.board();
    const std::size_t empty_before = board->list_empty_cadres.size();
    UiManager* hud = game_.hud();
    if (*family == CharacterType::Monster)
        hud->btn_add_monster_ads();
    else
        hud->btn_add_warrior_ads();
    // Holds once two more cells are filled: from 9 free cells, at 7. The 2 is added to the current
    // size rather than taken from the old one, because the sizes are unsigned and a subtraction
    // could wrap below zero.
    watch_ad_until([&] { return game_.board() && game_.board()->list_empty_cadres.size() + 2 <= empty_before; });
    game_.seconds(0.5);
    if (!game_.board()) return false;
    // Counted from the free cells, so the record holds what landed on the board and not what the
    // button promised. With nothing placed, neither the ad nor a creature is recorded.
    const int placed = static_cast<int>(empty_before - game_.board()->list_empty_cadres.size());
    if (placed <= 0) return false;
    ++attempt.record.ads_watched;
    attempt.record.ad_creatures += placed;
    return true;
}

bool BalancePlayer::take_hot_reward(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud || board_full() || !game_.board_ready()) return false;
    // When both buttons are up the monsters are taken first; the warriors' button can be found by
    // a later pass.
    const bool monsters = shown(hud->hotRewardMonsterBtn);
    if (!monsters && !shown(hud->hotRewardWarriorBtn)) return false;
    const std::size_t empty_before = game_.board()->list_empty_cadres.size();
    if (monsters)
        hud->OnHotRewardMonsterBtnClicked();
    else
        hud->OnHotRewardWarriorBtnClicked();
    // Ends at four filled cells or a full board: 10 free cells must fall to 6, while 3 can never
    // give four and end at zero.
    watch_ad_until([&] {
        return game_.board() && (game_.board()->list_empty_cadres.empty() ||
                                 game_.board()->list_empty_cadres.size() + 4 <= empty_before);
    });
    game_.seconds(0.8);
    if (!game_.board()) return false;
    const int placed = static_cast<int>(empty_before - game_.board()->list_empty_cadres.size());
    // The ad is counted even if no creature landed. The result is then false, so prepare() moves
    // on to its next action instead of trying again at once.
    ++attempt.record.ads_watched;
    attempt.record.ad_creatures += std::max(0, placed);
    return placed > 0;
}

// A new player does what the tutorial asks, whatever their strategy: buys the family its button
// offers, drags where the hand points (the merge it shows is the lowest pair, made anyway), and
// follows the pointer into the challenge, from which this player comes straight back.
bool BalancePlayer::follow_tutorial(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud) return false;
    // True makes prepare() start its list again, and false lets the ordinary actions run, so a
    // step that cannot be done yet does not block the merges and purchases below it.
    switch (hud->tutorials().step()) {
        case Tutorials::Step::BuyWarrior:
        case Tutorials::Step::BuyMonster: {
            const int before = coins();
            if (hud->tutorials().step() == Tutorials::Step::BuyWarrior)
                hud->OnClickAddWarriorTutorialBtn();
            else
                hud->OnClickAddMonsterTutorialBtn();
            // An unchanged balance means the button did nothing. Returning false here keeps
            // prepare() from pressing it over and over.
            if (coins() == before) return false;
            attempt.record.spent_coins += before - coins();
            ++attempt.record.bought;
            game_.seconds(1.0);  // the creature lands before the hand shows what to do with it
            return true;
        }
        case Tutorials::Step::Move: {
            const auto& aim = hud->tutorials().hand().aim();
            // There is no aim while the hand has no move to show, so the step is left for a later
            // pass.
            if (!aim) return false;
            game_.drag(aim->from, aim->to);
            return true;
        }
        case Tutorials::Step::ChallengeMode:
            hud->OnClickChallengeBtnTutorial();
            game_.run_until([] { return ChallengeUiManager::Instance.get() != nullptr; }, SettleCapSeconds);
            // Tested because the wait before it may have run out. The wait for the main board
            // follows in either case.
            if (ChallengeUiManager* challenge = ChallengeUiManager::Instance.get()) challenge->OnClickBackBtn();
            game_.run_until([&] { return game_.board_ready(); }, SettleCapSeconds);
            return true;
        default:
            return false;
    }
}

// A full board without a pair, and coins for the next creature. The player keeps the family
// whose run of levels 1, 2, 3 ... is longest (a level-1 creature bought for it merges all the
// way up that run) and bins the weakest creature outside the run; the next purchase is that
// family. With no level 1 on the board the weakest creature goes, and the next purchase brings one.
bool BalancePlayer::bin_weakest(Attempt& attempt) {
    GameController* board = game_.board();
    BoardBin* bin = BoardBin::get();
    // A creature is given up only when the board is full and the coins already cover the next
    // purchase; otherwise the freed cell would bring nothing.
    if (!board || !bin || !board_full() || !game_.board_ready() || !family_to_buy(false)) return false;
    struct Held {
        int cell;
        CharacterType family;
        int level;
    };
    std::vector<Held> held;
    for (int i = 0; i < static_cast<int>(board->list_cadres.size()); ++i)
        if (const Cadre* c = board->list_cadres[i].get(); c && c->HasCreature())
            held.push_back({i, c->has_din ? CharacterType::Monster : CharacterType::Warrior,
                            c->has_din ? static_cast<int>(c->monster_type) : static_cast<int>(c->warrior_type)});
    // Counts levels held without a gap from 1: levels 1, 2 and 4 give a run of 2, and levels 2 and
    // 3 give 0.
    auto run_of = [&](CharacterType family) {
        int run = 0;
        while (std::any_of(held.begin(), held.end(),
                           [&](const Held& h) { return h.family == family && h.level == run + 1; }))
            ++run;
        return run;
    };
    std::vector<CharacterType> families{CharacterType::Monster, CharacterType::Warrior};
    if (strategy_.only_family) families = {*strategy_.only_family};
    std::optional<CharacterType> keep;
    int best = 0;
    for (CharacterType family : families) {
        const int run = run_of(family);
        // The comparison is strict, so on equal runs the monsters, listed first, are kept. The
        // family must be affordable too, because next_family_ will tie the next purchase to it.
        if (run > best && coins() >= price(family)) {
            best = run;
            keep = family;
        }
    }
    // With monsters 1, 2, 3, 5 and warriors 1, 2, 4, the monsters are kept with a run of 3. That
    // leaves monster 5 and the warriors, and warrior 1 is binned. The monster bought next can then
    // merge through levels 1, 2 and 3. Equal levels go to the lower cell.
    const Held* weakest = nullptr;
    for (const Held& h : held) {
        if (keep && h.family == *keep && h.level <= best) continue;  // the run the next purchase climbs
        if (!weakest || h.level < weakest->level) weakest = &h;
    }
    // The whole board belongs to the kept run, so there is nothing to give up.
    if (!weakest) return false;
    const int before = coins();
    game_.drag_to_point(weakest->cell, bin->centre());
    // A CreatureBin may ask for confirmation before it removes anything. For another kind of bin
    // the cast gives null and the drop is all there is to do.
    if (auto* creature_bin = dynamic_cast<CreatureBin*>(bin); creature_bin && creature_bin->IsAsking())
        creature_bin->OnClickRemove();
    game_.seconds(1.6);  // the refund flies in
    // A board that is still full means that nothing was removed, so neither the count nor the next
    // family is touched.
    if (board_full()) return false;
    ++attempt.record.binned;
    attempt.record.refund_coins += coins() - before;
    // Empty when neither family has an affordable run; the strategy then chooses the next purchase
    // as usual.
    next_family_ = keep;
    return true;
}

void BalancePlayer::claim_treasure(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud || !shown(hud->rewardContainerObj)) return;
    auto* box = hud->rewardContainerObj->get_component_in_children<BoxRewardCoin>();
    if (!box) return;
    const int before = coins();
    box->OnClickBox();
    // This ends at the first rise in the balance, which may be part of the sum. The pause after it
    // lets the rest arrive before the difference is taken.
    watch_ad_until([&] { return coins() > before; });
    game_.seconds(1.6);  // the coins fly in
    if (coins() <= before) return;
    ++attempt.record.ads_watched;
    attempt.record.reward_coins += coins() - before;
    // The same coins also went into reward_coins above: this field is a share of that total and
    // must not be added to it again. The task coins are recorded the same way.
    attempt.record.treasure_coins += coins() - before;
}

void BalancePlayer::claim_daily_tasks(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud || !GameManager::instance->HasDoneTutorial() || !hud->dailyTaskBtnObj || !shown(hud->dailyTaskBtnObj)) return;
    hud->OnClickDailyTaskBtn();
    game_.seconds(0.2);
    DailyTaskPanel* panel = DailyTaskPanel::instance.get();
    if (panel) {
        for (auto& item : panel->listTask) {
            if (!item || !shown(item->btnClaim)) continue;
            // The amount is read from the item ahead of the click, as the balance is not compared
            // here and several claims may pay close together.
            attempt.record.reward_coins += item->_valueCoin;
            attempt.record.task_coins += item->_valueCoin;
            item->OnClickClaim();
            game_.seconds(0.1);
        }
        if (panel->rewardBonusContainerObj)
            for (ChestManager* chest : panel->rewardBonusContainerObj->get_components_in_children<ChestManager>()) {
                // Chests come after the tasks, and each is refreshed just before its status is
                // read, so the test below does not use an old one.
                chest->UpdateStatus();
                if (chest->status != ChestManager::Ready || !chest->button || !chest->button->interactable) continue;
                chest->OnClickClaim();
                game_.seconds(0.1);
            }
        // The panel has to go before the board can be ready again, since board_ready() asks that
        // nothing covers it.
        panel->OnClickClose();
    }
    game_.seconds(1.6);
}

// The gem shop's free claims of the day, each for a rewarded ad.
void BalancePlayer::claim_free_gems(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud || !GameManager::instance->HasDoneTutorial() || !hud->shop_gem) return;
    hud->on_click_add_gem();
    game_.seconds(0.2);
    ShopGem* shop = hud->shop_gem->get_component_in_children<ShopGem>();
    // The game keeps the count of claims in its preferences; the loop reads it afresh before each
    // ad and stops at zero.
    while (shop && PrefManager::GetInt(ShopGem::COUNT_REWARD) > 0) {
        const int before = GameManager::instance->get_gem();
        shop->OnClickReward();
        watch_ad_until([&] { return GameManager::instance->get_gem() > before; });
        game_.seconds(1.6);  // the gems fly in
        ++attempt.record.ads_watched;
    }
    hud->close_shop_gems();
    game_.seconds(0.2);
}

// With room on the board, the strongest summon card the gems pay for, of a level no more than two
// under the family's highest: a weaker card is not worth its gems to this player.
bool BalancePlayer::summon(Attempt& attempt) {
    UiManager* hud = game_.hud();
    GameManager* profile = GameManager::instance.get();
    if (!hud || !profile || !hud->shop_card || board_full() || !game_.board_ready() || !profile->HasDoneTutorial())
        return false;
    const std::vector<int>& prices = GameContent::get().shop.listPrice;
    // Level 0 stands for no pick, so any affordable card beats it.
    struct Pick {
        CharacterType family;
        int level = 0;
    } best{CharacterType::Monster};
    for (CharacterType family : {CharacterType::Monster, CharacterType::Warrior}) {
        if (strategy_.only_family && family != *strategy_.only_family) continue;
        const int top = family == CharacterType::Monster ? profile->get_count_active_monster()
                                                         : profile->get_count_active_warrior();
        // Tries the top level and the two below, strongest first. With a top of 6 that is 6, 5, 4;
        // a top of 1 tries just 1, and 0 tries none. Both families share one price list, indexed
        // by level minus one. A warrior must beat the monster already picked, so a tie stays with
        // the monster.
        for (int level = top; level >= std::max(1, top - 2); --level)
            if (level > best.level && level <= static_cast<int>(prices.size()) && prices[level - 1] <= profile->get_gem()) {
                best = {family, level};
                break;
            }
    }
    if (best.level == 0) return false;
    hud->btn_open_shop_card();
    game_.seconds(0.2);
    ShopCard* shop = ShopCard::instance.get();
    if (shop && best.family == CharacterType::Warrior) shop->OnClickWarrior();
    game_.seconds(0.2);
    bool bought = false;
    if (shop) {
        const auto& container = best.family == CharacterType::Monster ? shop->listMonsterContainer : shop->listWarriorContainer;
        if (container)
            for (ItemShopCard* card : container->get_components_in_children<ItemShopCard>())
                if (card->itemIndex == best.level - 1) {
                    // The card index starts at 0, so level 4 is card 3. A fall in gems is the
                    // proof of purchase, as BuyItem() is not asked for a result.
                    const int gems = profile->get_gem();
                    card->BuyItem();
                    bought = profile->get_gem() < gems;
                    break;
                }
    }
    hud->btn_close_shop_card();
    game_.seconds(0.2);
    // The new creature may bring up a reveal panel, which has to be closed before the next action.
    settle();
    if (bought) ++attempt.record.summons_bought;
    return bought;
}

void BalancePlayer::next_day_if_due() {
    // The test order matters: without the economy the counter is not touched. With it, the 12th
    // battle resets the counter and moves the game's clock on by 86400 seconds, so the next
    // prepare() looks for claims on a new day.
    if (!strategy_.uses_economy || ++battles_today_ < BattlesPerDay) return;
    battles_today_ = 0;
    auto& clock = game_.engine().clock();
    clock.set_local_seconds(clock.now_local_seconds() + 24 * 3600);
}

// ---------------------------------------------------------------- the battle and after

BalancePlayer::Result BalancePlayer::fight(Attempt& attempt) {
    UiManager* hud = game_.hud();
    if (!hud) return Result::Refused;
    hud->btn_fight();
    // The game decides whether the fight starts. The counters below move only after that, which
    // keeps a refusal from counting as a battle or an attempt.
    if (!hud->isStartedFight()) return Result::Refused;
    ++battles_;
    ++attempt.record.attempts;
    attempt.record.battles_total = battles_;
    // Ends on a win, a loss, an offer, or a HUD that has gone. An offer without the win panel is
    // returned as Lost, and leave() deals with the dialog.
    const bool ended = game_.run_until(
        [&] {
            const UiManager* h = game_.hud();
            return !h || shown(h->winpanel) || shown(h->lose_panel) || shown(h->dialog_offer);
        },
        BattleCapSeconds);
    // Added for a stalled battle too, so these coins are recorded whatever the outcome.
    if (UiManager* h = game_.hud()) attempt.record.hit_coins += h->totalCoinInLevelWithoutReward;
    if (!ended) return Result::Stalled;
    return shown(game_.hud()->winpanel) ? Result::Won : Result::Lost;
}

void BalancePlayer::leave(Result result, Attempt& attempt) {
    // Called once for each battle fought, before the early returns below, so stalled battles count
    // towards the day as well.
    next_day_if_due();
    UiManager* hud = game_.hud();
    if (!hud) return;
    if (result == Result::Stalled) {
        const Players* players = Players::Instance.get();
        const Enemies* enemies = Enemies::Instance.get();
        spdlog::warn("balance: level {} battle still going after {} s with {} + {} creatures against {} + {}; counted as a loss",
                     attempt.record.level, BattleCapSeconds, players ? players->list_active_monsters.size() : 0,
                     players ? players->list_active_warriors.size() : 0, enemies ? enemies->list_active_monsters.size() : 0,
                     enemies ? enemies->list_active_warriors.size() : 0);
        // A stalled battle has no result panel to leave by, so the main scene is loaded afresh.
        // Its new HUD is what wait_for_next_attempt() looks for.
        game_.engine().load_scene_async(Utility::MainSceneName);
        return;
    }
    if (shown(hud->dialog_offer)) {
        DialogOffer* offer = hud->dialogOffer.get();
        GameManager* profile = GameManager::instance.get();
        // Without enough gems or a free cell the offer is declined, and the loss is then left
        // through its own panel.
        if (strategy_.uses_economy && offer && profile && profile->get_gem() >= offer->priceNum && !board_full()) {
            offer->Buy();
            ++attempt.record.offers_bought;
            return;  // the purchase restarts the level
        }
        hud->close_dialog_offer();
        game_.run_until([&] { return shown(hud->lose_panel); }, 5);
    }
    const auto& panel = result == Result::Won ? hud->winpanel : hud->lose_panel;
    SpinPrize* prize = panel ? panel->get_component_in_children<SpinPrize>() : nullptr;
    if (!prize) return;
    if (strategy_.watches_ads) {
        // The player stops the arrow at some moment of its sweep.
        std::uniform_real_distribution<double> wait(0.2, 2.0);
        game_.seconds(wait(choices_));
        prize->button_Claim();
        game_.seconds(0.6);
        // Worked out before the ad, because the scene, and `prize` with it, may be gone
        // afterwards. Earnings of 200 with a multiplier of 3 are recorded as 600.
        const int amount = prize->total_earning * prize->multi;
        const int before = coins();
        // A missing HUD also ends the wait, since the scene may change before a rise in the
        // balance is seen.
        watch_ad_until([&] { return coins() > before || !game_.hud(); });
        ++attempt.record.ads_watched;
        attempt.record.reward_coins += amount;
    } else {
        // The button may come up some time after the panel, so it is waited for, at most five
        // seconds, before it is pressed.
        game_.run_until([&] { return shown(prize->no_thanks_btn); }, 5);
        prize->button_NoThanks();
    }
}

// A ready board is not enough: the old scene can still stand for some frames after its button was
// pressed. A HUD at another address shows that the new scene has taken over.
void BalancePlayer::wait_for_next_attempt(const void* previous_hud) {
    game_.run_until([&] { return game_.hud() && game_.hud() != previous_hud && game_.board_ready(); }, SettleCapSeconds);
}

std::vector<BalanceStrength::Creature> BalancePlayer::board_army() const {
    std::vector<BalanceStrength::Creature> army;
    // Without a board the army is empty. Empty cells are left out, so the army's size is the
    // number of creatures.
    if (const GameController* board = game_.board())
        for (const auto& c : board->list_cadres) {
            if (!c) continue;
            if (c->has_din) army.push_back({CharacterType::Monster, static_cast<int>(c->monster_type)});
            else if (c->has_warrior) army.push_back({CharacterType::Warrior, static_cast<int>(c->warrior_type)});
        }
    return army;
}

void BalancePlayer::board_fought(LevelRecord& record) const {
    const auto army = board_army();
    record.board_strength = strength_.of(army);
    record.board_creatures = static_cast<int>(army.size());
    // The record serves several attempts, so the tops start from zero; otherwise a creature since
    // merged or binned would still be counted.
    record.top_monster = record.top_warrior = 0;
    for (const auto& c : army) {
        // The reference picks the field to raise. Monsters 2 and 5 with warrior 3 give top_monster
        // 5 and top_warrior 3.
        int& top = c.family == CharacterType::Monster ? record.top_monster : record.top_warrior;
        top = std::max(top, c.level);
    }
}

// Overwrites the figures of the attempt before, so the record keeps the balances and prices that
// followed the level's last battle. Without a profile they are all zero.
void BalancePlayer::balances_after(LevelRecord& record) const {
    record.coins_after = coins();
    record.price_monster = price(CharacterType::Monster);
    record.price_warrior = price(CharacterType::Warrior);
    record.gems_after = GameManager::instance ? GameManager::instance->get_gem() : 0;
}
