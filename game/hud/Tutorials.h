#pragma once
#include <optional>

#include "engine/routine/Routine.h"
#include "game/board/CreatureTypes.h"
#include "game/hud/BuyButton.h"
#include "game/hud/TutorialHand.h"

class UiManager;

// The steps that teach a new player, one at a time: at level 1 the pulsing fight button,
// then buying a warrior through a pulsing button on a dimmed screen, then a hand dragging
// a monster to another cell; at level 2 buying a monster and a hand showing the merge;
// at the first challenge level a pointer to the challenge button. The step is chosen once
// as the level starts; the board reports the first move and merge that end a hand step.
class Tutorials {
public:
    enum class Step { None, Fight, BuyWarrior, BuyMonster, Move, Merge, ChallengeMode };
    static const char* name_of(Step step);

    Tutorials(UiManager& hud, BuyButton& warriors, BuyButton& monsters);

    void ShowTutorial();
    void ShowFightTutorial();
    void ShowBuyWarriorTutorial() { show_buy(CharacterType::Warrior); }
    void ShowBuyMonsterTutorial() { show_buy(CharacterType::Monster); }
    void ShowMoveTutorial();
    void ShowMergeTutorial();
    void ShowChallengeModeTutorial();
    void OnClickAddWarriorTutorialBtn() { press_buy(CharacterType::Warrior); }
    void OnClickAddMonsterTutorialBtn() { press_buy(CharacterType::Monster); }
    void OnClickChallengeBtnTutorial();
    void DoneMoveTutorial();
    void DoneMergeTutorial();

    Step step() const { return step_; }
    const TutorialHand& hand() const { return hand_; }

private:
    void show_buy(CharacterType family);
    void press_buy(CharacterType family);
    engine::Routine after_buy(CharacterType family);
    // The move or merge step: the hand between the cells `aiming` gives, the board running, no other control.
    void show_hand_step(Step step, const TutorialHand::Aiming& aiming, const char* advice,
                        const char* nothing_to_point_at, const char* no_hand);
    // The hand lost what it pointed at: the step shows again, or gives way.
    engine::Routine look_again(Step step);
    void set_hand_advice_shown(bool shown);
    // The hand step could not point at anything: the player goes on from the buy buttons and the fight button.
    void abandon_hand_step();
    void end_hand_step();
    // The buy faces as a refresh shows them: the coin face, or the advertisement face when short.
    void show_buy_faces();
    void hide_buy_faces();
    void set_fight_shown(bool shown, bool pulse);
    void set_run(bool run);
    bool board_stopped() const;
    bool board_has_creature() const;

    UiManager& hud_;
    BuyButton& warriors_;
    BuyButton& monsters_;
    TutorialHand hand_;
    Step step_ = Step::None;
};
