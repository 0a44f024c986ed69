/*
 * Chooses a teaching step from what the profile says the player has learnt and sets the HUD's
 * controls to match. A purchase leads through press_buy and after_buy to a hand step, and the
 * board's report of the move or merge leads on to the fight button. step_ guards against late
 * calls: a press, a report or a second look that belongs to another step is dropped. The steps
 * that use the tutorial container stop the board, while the hand and fight steps keep it running
 * because the player acts on it.
 */
#include "game/hud/Tutorials.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/board/GameController.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/core/GameManager.h"
#include "game/core/PrefManager.h"
#include "game/hud/ChallengeButtonState.h"
#include "game/hud/UiManager.h"

namespace {

// A handle that is not wired is passed over, so a scene may lack some of these controls.
void set_shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

void set_shown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->game_object().set_active(shown);
}

engine::TweenManager& tweens() { return engine::Engine::current().tweens(); }

// A button swelling to `scale` and back every 0.4 s until its id is stopped.
void pulse(engine::Button& button, float scale, const std::string& id, float delay = 0.0f) {
    // A second call under the same id replaces the running pulse, where two at once would fight
    // over the scale.
    tweens().kill(id);
    engine::tween::scale(button.game_object(), glm::vec3(scale), 0.4f)
        .set_delay(delay)
        .set_loops(-1, engine::LoopType::Yoyo)
        .set_id(id);
}

void stop_pulse(const engine::Handle<engine::Button>& button, const std::string& id) {
    tweens().kill(id);
    // Killing the tween leaves the button at whatever size it had reached, so the scale goes back
    // to 1.
    if (button) button->transform().set_local_scale(glm::vec3(1.0f));
}

// The cells the hand points at, by their place in the board's list: a monster to move
// ten places on (towards the enemy), or the first two monsters that merge.
std::optional<TutorialHand::Aim> aim(const std::vector<engine::Handle<Cadre>>& cells, int from, int to) {
    // A negative place or an empty cell gives no aim. The upper end is not tested here: callers
    // pass places below the list's size.
    if (from < 0 || to < 0 || !cells[static_cast<std::size_t>(from)] || !cells[static_cast<std::size_t>(to)])
        return std::nullopt;
    return TutorialHand::Aim{from, to, cells[static_cast<std::size_t>(from)]->transform().position(),
                             cells[static_cast<std::size_t>(to)]->transform().position()};
}

// Takes the first cell in list order that holds a monster. One at place 23 is pointed to 13, and
// one at place 4 is held at 0 by the clamp.
std::optional<TutorialHand::Aim> aim_move() {
    const GameController* board = GameController::Instance.get();
    if (!board) return std::nullopt;
    const auto& cells = board->list_cadres;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (cells[static_cast<std::size_t>(i)] && cells[static_cast<std::size_t>(i)]->has_din)
            return aim(cells, i, std::clamp(i - 10, 0, static_cast<int>(cells.size()) - 1));
    return std::nullopt;
}

std::optional<TutorialHand::Aim> aim_merge() {
    const GameController* board = GameController::Instance.get();
    if (!board) return std::nullopt;
    const auto& cells = board->list_cadres;
    const int count = static_cast<int>(cells.size());
    // Gives null for an empty handle as well as for a cell without a monster, so the loops below
    // need one test for both.
    const auto monster = [&](int i) -> const Cadre* {
        const Cadre* c = cells[static_cast<std::size_t>(i)].get();
        return c && c->has_din ? c : nullptr;
    };
    // Finds the first pair of equal type in list order: with types A, B, A at places 2, 5 and 7
    // the hand goes from 2 to 7. The inner loop does not run when place i has no monster.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; monster(i) && j < count; ++j)
            if (monster(j) && monster(j)->monster_type == monster(i)->monster_type) return aim(cells, i, j);
    return std::nullopt;
}

}  // namespace

const char* Tutorials::name_of(Step step) {
    switch (step) {
        case Step::None: return "none";
        case Step::Fight: return "fight";
        case Step::BuyWarrior: return "buy_warrior";
        case Step::BuyMonster: return "buy_monster";
        case Step::Move: return "move";
        case Step::Merge: return "merge";
        case Step::ChallengeMode: return "challenge";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets a compiler warn
    // about a step that has no name.
    return "none";
}

Tutorials::Tutorials(UiManager& hud, BuyButton& warriors, BuyButton& monsters)
    : hud_(hud),
      warriors_(warriors),
      monsters_(monsters),
      hand_(hud.handObj, hud.cam, hud.canvasRectTransform, UiManager::EffectHandTutorialTweenId) {}

void Tutorials::ShowTutorial() {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    const int level = profile->GetLevel();
    if (level == 0) {
        // show_win and show_lose both raise the count. The first battle is therefore offered
        // without a lesson, and a player still on this level afterwards is taught to buy, then to
        // move, and is then sent to fight.
        if (profile->PlayedLevelOneTimesCount() == 0 || (profile->HasBoughtWarrior() && profile->HasMoved()))
            ShowFightTutorial();
        else if (!profile->HasBoughtWarrior())
            ShowBuyWarriorTutorial();
        else
            ShowMoveTutorial();
        return;
    }
    if (level == 1 && !profile->HasMerged()) {
        if (!profile->HasBoughtMonster())
            ShowBuyMonsterTutorial();
        else
            ShowMergeTutorial();
        return;
    }
    // The list of challenge levels holds numbers counted from 1, while the stored level counts
    // from 0: stored 4 is compared as 5.
    const int number = level + 1;
    if (number == ChallengeModeController::ChallengeModeLevels[0] &&
        !PrefManager::GetBool(PrefManager::KEY_HAS_CHALLENGE_MODE_TUTORIAL_DONE) &&
        ChallengeButtonState::At(number).interactable) {
        ShowChallengeModeTutorial();
        return;
    }
    step_ = Step::None;
    // No step while the tutorial is not done (level 2 once the merge is learnt): the
    // player buys and fights as on any later level. Once it is done the refresh at
    // start-up has set the buttons already.
    if (!profile->HasDoneTutorial()) {
        show_buy_faces();
        set_fight_shown(true, false);
    }
}

void Tutorials::ShowFightTutorial() {
    step_ = Step::Fight;
    // btn_fight ignores a press while the board is stopped, so the board has to run in this step.
    set_run(true);
    // A board without a creature could not fight: the buy buttons stay for it.
    if (board_has_creature())
        hide_buy_faces();
    else
        show_buy_faces();
    set_fight_shown(true, true);
}

void Tutorials::show_buy(CharacterType family) {
    GameManager* profile = GameManager::instance.get();
    if (!profile) return;
    const bool warriors = family == CharacterType::Warrior;
    const int price = warriors ? profile->get_actual_coin_warrior() : profile->get_actual_coin_monster();
    if (profile->getcoin() < price) {
        // The tutorial's button would buy nothing: the buy buttons offer the advertisement instead.
        spdlog::info("tutorial: {} coins are short of the price {}; the buy buttons show instead", profile->getcoin(),
                     price);
        // With no step set, press_buy drops a press of the tutorial's own button.
        step_ = Step::None;
        set_run(true);
        show_buy_faces();
        set_fight_shown(true, false);
        return;
    }
    step_ = warriors ? Step::BuyWarrior : Step::BuyMonster;
    set_run(false);
    engine::Handle<engine::Text>& caption = warriors ? hud_.addWarriorTutorialPriceTxt : hud_.addMonsterTutorialPriceTxt;
    if (caption) caption->text = fmt::format("{0}{1}", "<sprite=\"ic_coin\" index=0>", price);
    hide_buy_faces();
    set_fight_shown(false, false);
    // The container is shared with the challenge step, so each of its three controls is set and
    // none is left over from another step.
    set_shown(hud_.addWarriorTutorialBtn, warriors);
    set_shown(hud_.addMonsterTutorialBtn, !warriors);
    set_shown(hud_.challengeBtnTutorialObj, false);
    set_shown(hud_.tutorialContainerObj, true);
    engine::Button* button = (warriors ? hud_.addWarriorTutorialBtn : hud_.addMonsterTutorialBtn).get();
    if (!button) return;
    if (warriors)
        pulse(*button, 1.1f, UiManager::EffectAddWarriorTutorialButtonTweenId);
    else
        pulse(*button, 1.1f, UiManager::EffectAddMonsterTutorialButtonTweenId, 0.1f);
}

void Tutorials::press_buy(CharacterType family) {
    const bool warriors = family == CharacterType::Warrior;
    // Also drops a second press, since step_ changes further down.
    if (step_ != (warriors ? Step::BuyWarrior : Step::BuyMonster)) return;
    if (warriors) {
        stop_pulse(hud_.addWarriorTutorialBtn, UiManager::EffectAddWarriorTutorialButtonTweenId);
        // The purchase goes through the HUD's ordinary handler, so the price, ledger and reports
        // are the same as for any coin purchase.
        hud_.btn_add_warrior();
    } else {
        stop_pulse(hud_.addMonsterTutorialBtn, UiManager::EffectAddMonsterTutorialButtonTweenId);
        hud_.btn_add_monster();
    }
    set_run(true);
    set_shown(hud_.tutorialContainerObj, false);
    // Must follow the purchase: buy_with_coins may have turned a button to its advertisement face.
    hide_buy_faces();
    GameManager* profile = GameManager::instance.get();
    // A warrior is followed by the move lesson and a monster by the merge lesson. A player who
    // already knows it goes straight to the fight button.
    const bool learnt = profile && (warriors ? profile->HasMoved() : profile->HasMerged());
    if (learnt) {
        step_ = Step::Fight;
        set_fight_shown(true, true);
        return;
    }
    // Between steps: the creature lands before the hand shows what to do with it.
    step_ = Step::None;
    // The routine runs on the HUD, as this class is no component and cannot start one itself.
    hud_.start_routine(after_buy(family));
}

engine::Routine Tutorials::after_buy(CharacterType family) {
    if (family == CharacterType::Warrior) {
        co_await engine::wait_realtime(0.6);
        ShowMoveTutorial();
    } else {
        co_await engine::wait_realtime(0.8);
        ShowMergeTutorial();
    }
}

void Tutorials::ShowMoveTutorial() {
    show_hand_step(Step::Move, aim_move, "Drag your monster to another cell",
                   "Not found dinosaur in level when showing tutorial", "Hand tutorial is not image");
}

void Tutorials::ShowMergeTutorial() {
    show_hand_step(Step::Merge, aim_merge, "Drag a monster onto its twin to merge",
                   "Not enough two dinosaurs-level 1 to show merge tutorial", "Hand turial is not image");
}

// Prepares the controls, then tries the aim before starting the hand, so that an empty board is
// logged apart from a hand that cannot be drawn. Either failure ends in abandon_hand_step, which
// keeps the player from being stuck without buttons.
void Tutorials::show_hand_step(Step step, const TutorialHand::Aiming& aiming, const char* advice,
                               const char* nothing_to_point_at, const char* no_hand) {
    step_ = step;
    if (hud_.handAdviceTxt) hud_.handAdviceTxt->text = advice;
    set_run(true);
    hide_buy_faces();
    set_fight_shown(false, false);
    if (!aiming()) {
        spdlog::error(nothing_to_point_at);
        abandon_hand_step();
        return;
    }
    // What it pointed at may leave the board; the step looks again once the board runs.
    const TutorialHand::Shown shown = hand_.show(aiming, [this, step] { hud_.start_routine(look_again(step)); });
    // A cell with no place on the canvas needs no message here, as the conversion has logged its
    // own.
    if (shown == TutorialHand::Shown::NotImage) spdlog::error(no_hand);
    if (shown != TutorialHand::Shown::Yes) {
        abandon_hand_step();
        return;
    }
    set_hand_advice_shown(true);
}

engine::Routine Tutorials::look_again(Step step) {
    // A merge stops the board until the new creature stands, and that merge may be the
    // one that ends the step: wait for it before deciding there is nothing left to show.
    while (board_stopped()) co_await engine::next_frame();
    // The merge waited for may have called DoneMergeTutorial and set the step to Fight; showing
    // the hand again would undo that.
    if (step_ != step) co_return;
    if (step == Step::Move)
        ShowMoveTutorial();
    else
        ShowMergeTutorial();
}

void Tutorials::set_hand_advice_shown(bool shown) {
    // The text's parent is switched, so the plate goes and comes together with its words.
    if (engine::GameObject* plate = hud_.handAdviceTxt ? hud_.handAdviceTxt->game_object().parent() : nullptr)
        plate->set_active(shown);
}

void Tutorials::abandon_hand_step() {
    hand_.hide();
    set_hand_advice_shown(false);
    step_ = Step::None;
    show_buy_faces();
    set_fight_shown(true, true);
}

// The board may report moves made outside the lesson too; only one made during the move step ends
// it.
void Tutorials::DoneMoveTutorial() {
    if (step_ == Step::Move) end_hand_step();
}

void Tutorials::DoneMergeTutorial() {
    if (step_ == Step::Merge) end_hand_step();
}

// The buy faces stay hidden here, unlike in abandon_hand_step, so the pulsing fight button is what
// the player is led to.
void Tutorials::end_hand_step() {
    hand_.hide();
    set_hand_advice_shown(false);
    step_ = Step::Fight;
    set_fight_shown(true, true);
}

void Tutorials::ShowChallengeModeTutorial() {
    step_ = Step::ChallengeMode;
    set_run(false);
    // Shown once, even when the player leaves without pressing.
    PrefManager::SetBool(PrefManager::KEY_HAS_CHALLENGE_MODE_TUTORIAL_DONE, true);
    set_shown(hud_.addWarriorTutorialBtn, false);
    set_shown(hud_.addMonsterTutorialBtn, false);
    set_shown(hud_.challengeBtnTutorialObj, true);
    set_shown(hud_.tutorialContainerObj, true);
}

void Tutorials::OnClickChallengeBtnTutorial() {
    if (step_ != Step::ChallengeMode) return;
    step_ = Step::None;
    set_shown(hud_.challengeBtnTutorialObj, false);
    set_shown(hud_.tutorialContainerObj, false);
    hud_.OnClickChallengeBtn();
    // OnClickChallengeBtn returns without loading when the scene is not in the build, and the
    // player must then be able to go on at this board.
    set_run(true);
}

void Tutorials::show_buy_faces() {
    warriors_.show_face();
    monsters_.show_face();
}

void Tutorials::hide_buy_faces() {
    warriors_.hide_faces();
    monsters_.hide_faces();
}

void Tutorials::set_fight_shown(bool shown, bool with_pulse) {
    set_shown(hud_.fightBtn, shown);
    // Stopped in either case, so that a new pulse starts from scale 1 and a hidden button keeps no
    // tween.
    stop_pulse(hud_.fightBtn, UiManager::EffectFightButtonTweenId);
    if (shown && with_pulse && hud_.fightBtn) pulse(*hud_.fightBtn, 1.05f, UiManager::EffectFightButtonTweenId);
}

void Tutorials::set_run(bool run) {
    if (GameController* board = GameController::Instance.get()) board->game_run = run;
}

// A missing board counts as running, otherwise look_again would wait for it without end.
bool Tutorials::board_stopped() const {
    const GameController* board = GameController::Instance.get();
    return board && !board->game_run;
}

// Without a board the answer is no, which makes ShowFightTutorial keep the buy buttons.
bool Tutorials::board_has_creature() const {
    const GameController* board = GameController::Instance.get();
    if (!board) return false;
    return std::any_of(board->list_cadres.begin(), board->list_cadres.end(),
                       [](const engine::Handle<Cadre>& c) { return c && c->HasCreature(); });
}
