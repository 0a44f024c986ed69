/*
 * Plays the challenge scene through its real buttons, drags and battle endings, each test on a
 * game of its own. Entering sets the profile's level and loads the scene with the coin wheel open;
 * giving coins closes the wheel and refreshes the HUD, which most purchases and fights here need
 * first. Killing one side's creatures ends the battle, and the result panel follows about a second
 * later, so tests wait 1.1 seconds before they look for it. Several tests also check that stored
 * boards, main coins and unlocked levels stay untouched.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "game/content/GameContent.h"
#include "tests/game/challenge/ChallengeGame.h"

namespace {
// Answers in table order, so position 0 stands for the challenge at level 6 and position 1 for the
// one at 13.
std::vector<bool> completed() {
    std::vector<bool> out;
    for (int level : ChallengeModeController::ChallengeModeLevels)
        out.push_back(ChallengeModeManager::IsCompletedChallengeAt(level));
    return out;
}
}  // namespace

TEST(ChallengeProgress, AChallengeIsOpenOnlyOnItsLevelAndClosesWhenTheMainLevelMovesOn) {
    ChallengeGame game;
    game.start(1);
    game.step();
    GameManager& profile = game.profile();
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 6);

    profile.SetLevel(5);  // level 6: its challenge is open
    EXPECT_EQ(completed(), std::vector<bool>({false, false, false, false, false, false}));
    profile.SetLevel(6);  // level 7 passes the challenge at 6 by, played or not
    EXPECT_EQ(completed(), std::vector<bool>({true, false, false, false, false, false}));
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 13);

    ChallengeModeManager::CompleteChallengeAt(20);  // read in table order: 13 comes first
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), 13);
    // The stored number is one below the level shown, so this is level 31. The first four
    // challenges lie behind it, and the last two are still ahead.
    profile.SetLevel(30);
    EXPECT_EQ(completed(), std::vector<bool>({true, true, true, true, false, false}));
    profile.SetLevel(149);
    // Level 150 is past the whole table, and -1 says that no challenge is left.
    EXPECT_EQ(ChallengeModeManager::GetMinLevelWithoutCompletedChallenge(), -1);
}

TEST(ChallengeBoard, ANewRunStartsWithOneWarriorOnCellTwelveAndTheChallengesOwnLineUp) {
    const std::vector<std::string> start = {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "w1", "-", "-"};
    for (int position = 0; position < 6; ++position) {
        SCOPED_TRACE(position);
        // A new game for each position, so that no run inherits progress or coins from the one
        // before.
        ChallengeGame game;
        game.enter(ChallengeModeController::ChallengeModeLevels[position]);
        ASSERT_EQ(game.scene(), "Challenge");
        EXPECT_EQ(game.cells(), start);
        // The empty cells start in ascending order with 12 left out. Purchases are placed in this
        // order, so later tests can predict which cell is filled.
        EXPECT_EQ(game.empty_cells(), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
        EXPECT_EQ(Players::Instance->list_active_warriors.size(), 1u);
        const LevelLineUp& line_up = GameContent::get().challenges[position];
        EXPECT_EQ(Enemies::Instance->list_active_monsters.size() + Enemies::Instance->list_active_warriors.size(),
                  line_up.enemies.size());
        EXPECT_TRUE(game.board().CanRunGame);
        EXPECT_TRUE(game.profile().CanRunGame()) << "the run gate is the challenge board's";
    }
}

TEST(ChallengeBoard, EnteringOnALevelWithoutAnOpenChallengeGoesBackToTheMainSceneAndStoresNothing) {
    // Two ways to have no open challenge: level 7 has none of its own, and the one at level 6 is
    // completed beforehand.
    for (const int level : {7, 6}) {
        SCOPED_TRACE(level);
        ChallengeGame game;
        game.start(1);
        game.step();
        // The main scene has to run first, since it creates the profile this progress belongs to.
        if (level == 6) ChallengeModeManager::CompleteChallengeAt(6);
        game.enter(level);
        // Taken once the scene has been entered, so it covers only what the way back might add.
        // The sizes are compared, so it is new keys that would show.
        const auto before = game.t.engine.settings().all();
        game.frames(3);
        EXPECT_EQ(game.scene(), "levels");
        EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Main);
        EXPECT_EQ(game.profile().GetLevel(), level - 1);
        EXPECT_FALSE(PrefManager::HasKey("key_has_completed_challenge_level_7"));
        EXPECT_EQ(game.t.engine.settings().all().size(), before.size());
    }
}

TEST(ChallengeHud, BeforeTheWheelPaysBothFamiliesOfferOnlyTheirAdvertisementPair) {
    ChallengeGame game;
    // No coins are given here, so the wheel is still open and the run holds 0 coins.
    game.enter(6);
    ChallengeUiManager& hud = game.hud();
    // advertisement faces, then coin faces
    EXPECT_EQ(game.showing({hud.addMonsterAdsBtnObj, hud.addWarriorAdsBtnObj, hud.addMonsterBtnObj, hud.addWarriorBtnObj}),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(hud.rewardMonstersCountTxt->text, "+2");
    EXPECT_EQ(hud.rewardWarriorsCountTxt->text, "+2");
    EXPECT_EQ(hud.curCoinTxt->text, "0");
}

TEST(ChallengeHud, CoinPurchasesCostFourThenRiseBy128PerFamilyAndCountAsSpending) {
    ChallengeGame game;
    game.enter(6);
    // Cleared after entering, so that only the purchases below are counted.
    PrefManager::SetInt("spend_coins", 0);
    game.give_coins(16000);
    ChallengeUiManager& hud = game.hud();
    EXPECT_EQ(hud.curCoinTxt->text, "16000") << "the counter is exact, never shortened";
    ASSERT_TRUE(game.shown(hud.addMonsterBtnObj));
    EXPECT_EQ(hud.coinMonsterTxt->text, "<sprite=\"ic_coin\" index=0>4");

    std::vector<int> paid;
    for (int i = 0; i < 3; ++i) {
        const int before = game.manager().CurCoin;
        game.tap("btn_monster_");
        paid.push_back(before - game.manager().CurCoin);
    }
    // Each purchase adds 128 to the next price: 4, 132, 260, then 388. The three paid sum to 396,
    // which leaves 16000 - 396 = 15604. The warrior price stays at 4, because each family keeps
    // its own.
    EXPECT_EQ(paid, std::vector<int>({4, 132, 260}));
    EXPECT_EQ(game.manager().CoinNeededToUpgradeMonster, 388);
    EXPECT_EQ(game.manager().CoinNeededToUpgradeWarrior, 4);
    EXPECT_EQ(hud.curCoinTxt->text, "15604");
    EXPECT_EQ(hud.coinMonsterTxt->text, "<sprite=\"ic_coin\" index=0>388");
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 396);
    EXPECT_EQ(game.cells()[0], "m1");
    EXPECT_EQ(game.cells()[2], "m1");
    EXPECT_EQ(game.profile().getcoin(), 0) << "main coins are not spent in a challenge";
}

TEST(ChallengeEconomy, APurchaseNeedsNoMoreThanThePriceAndOnlyALowerBalanceCountsAsSpent) {
    ChallengeGame game;
    game.enter(6);
    PrefManager::SetInt("spend_coins", 0);
    ChallengeModeManager& manager = game.manager();
    // Exactly the first price: equality must be enough, and the purchase takes the balance to 0.
    // Writing the field directly leaves the spending counter alone, unlike SetCurCoin.
    manager.CurCoin = 4;
    EXPECT_TRUE(manager.IsEnoughCoinToUpgrade(CharacterType::Warrior));
    game.hud().OnClickAddWarriorBtn();
    EXPECT_EQ(manager.CurCoin, 0);
    EXPECT_FALSE(manager.IsEnoughCoinToUpgrade(CharacterType::Monster));

    manager.CurCoin = 500;
    PrefManager::SetInt("spend_coins", 0);
    // 500 - 368 = 132 counts as spent. Raising the balance to 1000, or setting the same 1000
    // again, adds nothing to it.
    manager.SetCurCoin(368);
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 132);
    manager.SetCurCoin(1000);
    manager.SetCurCoin(1000);
    EXPECT_EQ(PrefManager::GetInt("spend_coins"), 132);
}

TEST(ChallengeHud, AnAdvertisementPairOnAnAlmostFullBoardPlacesOneAndTouchesNoPrice) {
    ChallengeGame game;
    game.enter(6);
    // Cell 12 already holds the starting warrior, so thirteen monsters fill 0 to 11 and 13,
    // leaving only 14 free.
    for (int i = 0; i < 13; ++i) game.board().AddMonsterToScene(0, monster_type_enum::level_1);
    ASSERT_EQ(game.empty_cells().size(), 1u);
    game.give_coins(0);
    // An advertisement takes time to become ready, and the tap needs one to show.
    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.step();
    game.tap("btn_warrior_ads");
    ASSERT_TRUE(game.run_until([&] { return !game.house_ad_showing(); }, 10.0));
    // Time for the reward to reach the board after the advertisement has closed.
    game.seconds(1.0);
    // The pair is worth two warriors but only one cell is free, so one is placed and the other is
    // dropped.
    EXPECT_EQ(game.cells()[14], "w1");
    EXPECT_TRUE(game.empty_cells().empty());
    EXPECT_EQ(game.manager().CoinNeededToUpgradeWarrior, 4);
    EXPECT_EQ(game.manager().CurCoin, 0);
}

TEST(ChallengeHud, TheFightStartsOnceAndStopsTheBoardControls) {
    ChallengeGame game;
    game.enter(6);
    game.give_coins(0);
    // Vibration has to be on, as the pulses are what reveals whether a press was handled.
    game.profile().set_vibration(1);
    game.tap("fightBtn");
    ChallengeUiManager& hud = game.hud();
    EXPECT_TRUE(hud.IsStartedFight());
    EXPECT_FALSE(game.shown(hud.gameControlObj));
    EXPECT_FALSE(game.shown(hud.backBtnObj));
    EXPECT_FALSE(game.shown(hud.coinContainerObj));
    EXPECT_FALSE(game.shown(hud.btn_setting)) << "a panel over the fight would freeze the battle";
    const auto& haptics = dynamic_cast<engine::HeadlessHaptics&>(game.t.engine.haptics());
    const int pulses = haptics.pulses;
    // Without at least one pulse from the first press, the equality below would prove nothing.
    ASSERT_GT(pulses, 0);
    hud.OnClickFightBtn();  // a second press does nothing at all
    EXPECT_EQ(haptics.pulses, pulses);
}

TEST(ChallengeResult, AWinCompletesTheChallengePaysThePrizeOnceAndKeepsTheMainLevel) {
    ChallengeGame game;
    game.enter(6, 1000);
    PrefManager::SetInt("win_battle", 3);
    // The prize must be set before the battle ends, because winning pays it at once: 1000 + 16000
    // = 17000.
    game.manager().SetRewardCoin(16000);
    game.give_coins(0);
    game.tap("fightBtn");
    game.kill_enemies();
    EXPECT_TRUE(ChallengeModeManager::IsCompletedChallengeAt(6));
    // The stored 5 is level 6, so winning a challenge does not advance the main game.
    EXPECT_EQ(game.profile().GetLevel(), 5);
    EXPECT_EQ(game.profile().getcoin(), 17000) << "the prize is in the balance before the panel shows";
    EXPECT_EQ(PrefManager::GetInt("win_battle"), 4);
    EXPECT_TRUE(ChallengeModeManager::HasPrize);
    EXPECT_FALSE(game.profile().CanRunGame());

    // The panel comes one second after the win: still hidden at 0.9 s, up at 1.1 s.
    game.seconds(0.9);
    EXPECT_FALSE(game.shown(game.hud().winPanelObj));
    game.seconds(0.2);
    EXPECT_TRUE(game.shown(game.hud().winPanelObj));
    EXPECT_FALSE(game.shown(game.hud().ingameObj));
    // An empty player roster would normally mean a loss, but the battle has already been decided.
    game.kill_players();  // a late death after the end changes nothing
    EXPECT_EQ(game.profile().getcoin(), 17000);
    EXPECT_FALSE(game.shown(game.hud().losePanelObj));
}

TEST(ChallengeResult, ALossKeepsTheChallengeOpenAndRetryStartsAFreshRun) {
    ChallengeGame game;
    game.enter(6);
    game.give_coins(16000);
    // A purchase leaves a creature on cell 0 and a raised monster price, both of which the retry
    // must undo.
    game.tap("btn_monster_");
    ASSERT_EQ(game.cells()[0], "m1");
    game.tap("fightBtn");
    game.kill_players();
    game.seconds(1.1);
    ASSERT_TRUE(game.shown(game.hud().losePanelObj));
    EXPECT_FALSE(ChallengeModeManager::IsCompletedChallengeAt(6));

    game.tap("btn_retry");
    game.frames(3);
    ASSERT_EQ(game.scene(), "Challenge");
    EXPECT_EQ(Utility::CurGameMode, Utility::GameMode::Challenge);
    // Coins, prices, cells and wheel are all back at their starting state, so nothing carries over
    // from the lost run.
    EXPECT_EQ(game.manager().CurCoin, 0);
    EXPECT_EQ(game.manager().CoinNeededToUpgradeMonster, 4);
    EXPECT_EQ(game.manager().CoinNeededToUpgradeWarrior, 4);
    EXPECT_EQ(game.cells()[0], "-");
    EXPECT_TRUE(game.wheel().game_object().active_in_hierarchy());

    // The fight button was not pressed in this run, yet an empty roster still ends it with a loss.
    game.kill_players();
    game.seconds(1.1);
    game.tap("btn_continue_lose");
    game.expect_left_open_challenge();
}

TEST(ChallengeBoard, AMergeTurnsAtOnceCountsForTheDailyTaskAndStoresNothing) {
    ChallengeGame game;
    game.enter(6);
    const std::vector<std::string> stored = game.stored_board();
    const int unlocked = game.profile().get_count_active_warrior();
    // Starts above zero, so that the 6 expected later shows one merge added to the count and not a
    // fresh count.
    PrefManager::SetInt("merge_monster", 5);
    game.give_coins(100);
    game.tap("btn_warrior_");  // into cell 0, beside the starting warrior on 12
    ASSERT_EQ(game.cells()[0], "w1");

    game.drag(0, 12);
    EXPECT_EQ(game.cells()[12], "w2");
    EXPECT_EQ(game.cells()[0], "-");
    EXPECT_TRUE(game.board().CanRunGame) << "no close-up holds the board";
    EXPECT_EQ(PrefManager::GetInt("merge_monster"), 6);
    EXPECT_EQ(game.profile().get_count_active_warrior(), unlocked) << "a challenge unlocks nothing";
    EXPECT_EQ(Players::Instance->list_active_warriors.size(), 1u);
    EXPECT_EQ(game.empty_cells().back(), 0) << "the emptied cell is filled after the ones empty before it";

    game.drag(12, 3);  // a move
    EXPECT_EQ(game.cells()[3], "w2");
    EXPECT_EQ(game.empty_cells().back(), 12);
    // Compares both keys of all fifteen slots, including whether a key exists at all, after a
    // purchase, a merge and a move.
    EXPECT_EQ(game.stored_board(), stored) << "the stored board is never touched";
    EXPECT_EQ(PrefManager::GetInt("merge_monster"), 6) << "a move is no merge";
}

TEST(ChallengeBoard, TopLevelsNeverMergeAndTheLevelBelowReachesItAtOnce) {
    ChallengeGame game;
    game.enter(6);
    game.give_coins(0);
    ChallengeModeController& board = game.board();
    // The first argument is one below the level, so 16 goes with level 17 and 17 with level 18.
    board.AddWarriorToScene(16, warrior_type_enum::level_17);  // cell 0
    board.AddWarriorToScene(16, warrior_type_enum::level_17);  // cell 1
    board.AddWarriorToScene(17, warrior_type_enum::level_18);  // cell 2
    board.AddWarriorToScene(17, warrior_type_enum::level_18);  // cell 3
    // Two of level 17 give level 18, the highest, and no close-up has to finish before the next
    // drag.
    game.drag(0, 1);
    EXPECT_EQ(game.cells()[1], "w18");
    game.drag(2, 3);
    EXPECT_EQ(game.cells()[2], "w18") << "refused: the creature goes home";
    EXPECT_EQ(game.cells()[3], "w18");
}

TEST(ChallengeBoard, DuringTheFightTheFingerMovesNothing) {
    ChallengeGame game;
    game.enter(6);
    game.give_coins(0);
    game.tap("fightBtn");
    // Before the fight this drag would be a plain move to a free cell.
    game.drag(12, 7);
    EXPECT_EQ(game.cells()[12], "w1");
    EXPECT_EQ(game.cells()[7], "-");
}

TEST(ChallengeHud, TheSettingsPanelStopsTheChallengeBoardAndClosingItRestartsThatBoard) {
    int raised = 0, lowered = 0;  // outlive the scene, whose HUD drops the listener as it goes
    ChallengeGame game;
    game.enter(6);
    game.give_coins(0);
    // Counts both directions separately, so a notice sent twice or with the wrong state would
    // show.
    ChallengeUiManager::OnChangeShowDialogState.add_listener([&](bool showing) { ++(showing ? raised : lowered); });
    game.tap("btn_setting");
    EXPECT_TRUE(game.shown(game.hud().setting_panel));
    EXPECT_FALSE(game.board().CanRunGame);
    game.drag(12, 7);
    EXPECT_EQ(game.cells()[12], "w1") << "the board is stopped under the panel";
    const int vibration = game.profile().get_vibration();
    game.tap("btn_vibra");
    // The panel's own buttons keep working while the board beneath it is stopped.
    EXPECT_NE(game.profile().get_vibration(), vibration);
    game.tap("btn_close_setting");
    EXPECT_FALSE(game.shown(game.hud().setting_panel));
    EXPECT_TRUE(game.board().CanRunGame);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lowered, 1);
}

TEST(ChallengeHud, BackLeavesFromUnderTheCoinWheelWithoutASpin) {
    ChallengeGame game;
    game.enter(6);
    ASSERT_TRUE(game.shown(game.hud().btn_setting));
    // The wheel is open because no coins were given, and the back button must be reachable all the
    // same.
    ASSERT_TRUE(game.wheel().game_object().active_in_hierarchy());
    game.tap("backBtn");
    game.expect_left_open_challenge();
}

TEST(ChallengeHud, ClosingTheSettingsAfterTheBattleEndedKeepsTheBoardStoppedAndTheResultComesOnce) {
    ChallengeGame game;
    game.enter(6);
    game.give_coins(0);
    game.tap("fightBtn");
    game.kill_players();
    ASSERT_FALSE(game.board().CanRunGame);
    // Called directly, since the settings button is hidden once the fight has started. The panel
    // opens within the second between the end of the battle and its result.
    game.hud().OnClickSettingBtn();
    game.tap("btn_close_setting");
    EXPECT_FALSE(game.shown(game.hud().setting_panel));
    EXPECT_FALSE(game.board().CanRunGame) << "the end of the battle closed the gate for good";
    game.seconds(1.1);
    EXPECT_TRUE(game.shown(game.hud().losePanelObj));
    // Opening and closing the settings during the wait must not bring the result a second time.
    EXPECT_EQ(static_cast<engine::HeadlessAudio&>(game.t.engine.audio()).played_clips["lose"], 1);
}
