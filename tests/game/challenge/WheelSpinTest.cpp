/*
 * Checks the prize wheel in two ways: some tests set its fields and call Spin or SlotAt directly
 * for exact numbers, others tap the buttons and let game time run. While the wheel turns, Spin
 * lowers spinSpeed and moves rotation; when it stops, the stopped angle gives rewardIndex. An
 * index other than -1 brings up the result on a following step, so tests that skip the spin write
 * rewardIndex and then step the game once.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "game/challenge/WheelDial.h"
#include "tests/game/challenge/ChallengeGame.h"

namespace {
std::vector<std::string> labels(WheelSpin& wheel) {
    std::vector<std::string> out;
    for (auto& label : wheel.rewardObjs) out.push_back(label->text);
    return out;
}
}  // namespace

TEST(WheelSpin, LabelsShowTheChallengeLevelsRowInSlotOrder) {
    struct Case {
        int level;
        std::vector<std::string> labels;
    };
    for (const Case& c : {Case{6, {"+16K", "+14K", "+10K", "+8K", "+12K", "+6K"}},
                          Case{44, {"+500K", "+400K", "+200K", "+160K", "+300K", "+120K"}},
                          Case{55, {"+1M", "+850K", "+500K", "+400K", "+700K", "+300K"}}}) {
        SCOPED_TRACE(c.level);
        ChallengeGame game;
        game.enter(c.level);
        EXPECT_EQ(labels(game.wheel()), c.labels);
        EXPECT_EQ(game.wheel().curRewards, WheelSpin::rewardByLevels().at(c.level));
    }
}

TEST(WheelSpin, TheStoppedAngleChoosesTheSlotCountingBackFromFive) {
    struct Case {
        float r;
        int slot;
    };
    // The angle is taken within one turn and the full 60-degree sectors in it are subtracted from
    // 5: 725 wraps to 5, no full sector, slot 5; 299.99 has four, slot 1; 300 has five, slot 0.
    // The values on a border pin which side it belongs to.
    for (const Case& c : {Case{725.0f, 5}, Case{359.9f, 0}, Case{0.01f, 5}, Case{60.0f, 4}, Case{299.99f, 1},
                          Case{300.0f, 0}, Case{360.0f, 5}}) {
        EXPECT_EQ(WheelSpin::SlotAt(c.r), c.slot) << c.r;
    }
}

TEST(WheelSpin, ASpinSlowsDownStopsTakesTheOffsetOffAndLeavesThePictureWhereItIs) {
    ChallengeGame game;
    game.enter(6);
    WheelSpin& wheel = game.wheel();
    wheel.offsetRotation = 30.0f;
    wheel.isSpinning = true;
    wheel.spinSpeed = 3.0f;
    // The speed drops first, and the new speed turns the wheel by 100 degrees per unit and second:
    // 3 - 2 * 0.5 = 2, then 2 * 100 * 0.5 = 100.
    wheel.Spin(0.5f);  // above 2 the speed falls by 2 a second
    EXPECT_FLOAT_EQ(wheel.spinSpeed, 2.0f);
    EXPECT_FLOAT_EQ(wheel.rotation, 100.0f);
    wheel.Spin(0.5f);  // from 2 down by 0.35 a second
    EXPECT_FLOAT_EQ(wheel.spinSpeed, 1.825f);
    const glm::quat picture = wheel.wheelObj->transform.local_rotation();
    wheel.spinSpeed = 0.01f;
    wheel.rotation = 10.0f;
    // 0.01 - 0.35 * 0.5 gives -0.165, which turns the wheel by -8.25 to 1.75; taking off the
    // offset of 30 leaves -28.25, and 360 more makes 331.75.
    wheel.Spin(0.5f);
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_EQ(wheel.spinSpeed, 0.0f);
    // The last step turns by the new, negative speed: 10 - 8.25; less the offset that is not above 0: a turn is added.
    EXPECT_FLOAT_EQ(wheel.rotation, 331.75f);
    EXPECT_EQ(wheel.rewardIndex, 0);  // 331.75 lies in the last sector
    EXPECT_NE(wheel.wheelObj->transform.local_rotation(), picture);
}

TEST(WheelSpin, TheFreeSpinIsUsedOnceAndClaimOrRespinAppearOnlyOnceTheWheelHasStopped) {
    ChallengeGame game;
    game.enter(6);
    WheelSpin& wheel = game.wheel();
    EXPECT_TRUE(game.shown(wheel.turnBtn));
    EXPECT_FALSE(game.shown(wheel.turnAdsBtn));
    EXPECT_FALSE(game.shown(wheel.claimBtn));

    game.tap("turnBtn");
    EXPECT_TRUE(wheel.isSpinning);
    EXPECT_GE(wheel.spinSpeed, 4.9f);
    EXPECT_LE(wheel.spinSpeed, 12.0f);
    EXPECT_FALSE(game.shown(wheel.turnBtn));
    // Four seconds are too few even for the slowest start: 4.9 needs 1.45 s to fall to 2 and about
    // 5.7 s more to reach 0. From 12 it takes about 10.7 s, inside the limit of 15 below.
    game.seconds(4.0);
    EXPECT_FALSE(game.shown(wheel.claimBtn)) << "still turning";
    ASSERT_TRUE(game.run_until([&] { return !wheel.isSpinning; }, 15.0));
    game.step();
    EXPECT_NE(wheel.rewardIndex, -1);
    EXPECT_TRUE(wheel.isShowingEffect);
    EXPECT_TRUE(game.shown(wheel.claimBtn));
    EXPECT_TRUE(game.shown(wheel.turnAdsBtn));
    EXPECT_FALSE(game.shown(wheel.turnBtn)) << "the free spin never comes back";
    EXPECT_EQ(wheel.wheelBgSkeleton->current_state(), "open");
}

TEST(WheelSpin, ClaimingSetsThePrizeAtOnceAndTheCoinsWhenTheyLand) {
    ChallengeGame game;
    game.enter(6);
    WheelSpin& wheel = game.wheel();
    // Slot 0 of level 6 is the +16K label, hence the 16000 coins expected below.
    wheel.rewardIndex = 0;
    game.step();  // the result is shown
    ASSERT_TRUE(game.shown(wheel.claimBtn));
    game.tap("claimWheelBtn");
    EXPECT_EQ(game.manager().RewardCoin, 16000);
    EXPECT_FALSE(wheel.game_object().active_in_hierarchy()) << "the wheel is done for this run";
    ASSERT_TRUE(game.run_until([&] { return game.manager().CurCoin == 16000; }, 3.0));
    EXPECT_EQ(game.hud().curCoinTxt->text, "16000");
    EXPECT_TRUE(game.shown(game.hud().addMonsterBtnObj));
}

TEST(WheelSpin, ARespinForAnAdvertisementStopsThePulseOfTheLastResultFirst) {
    ChallengeGame game;
    game.enter(6);
    WheelSpin& wheel = game.wheel();
    wheel.rewardIndex = 3;
    game.step();
    engine::GameObject& label = wheel.rewardObjs[3]->game_object();
    game.seconds(0.2);
    ASSERT_GT(label.transform.local_scale().x, 1.0f) << "the result pulses";

    ASSERT_TRUE(game.run_until([&] { return game.ads().CanShowReward(); }));
    game.step();
    game.tap("turnAdsBtn");
    ASSERT_TRUE(game.run_until([&] { return wheel.isSpinning; }, 10.0));
    EXPECT_EQ(label.transform.local_scale(), glm::vec3(1.0f));
    EXPECT_EQ(wheel.rewardIndex, -1);
    EXPECT_FALSE(game.shown(wheel.claimBtn));
    game.seconds(0.5);
    EXPECT_EQ(label.transform.local_scale(), glm::vec3(1.0f)) << "the old pulse is gone, not paused";
}

TEST(WheelSpin, TheSlotUnderThePointerIsTheResult) {
    ChallengeGame game;
    game.enter(6);
    WheelSpin& wheel = game.wheel();
    const WheelDial& dial = *wheel.wheelObj->get_component<WheelDial>();
    for (float r : {15.0f, 95.0f, 200.0f, 359.0f, 725.0f}) {
        const int slot = WheelSpin::SlotAt(r);
        // Spin took the offset off when it stopped, so it is added back to get the angle the dial
        // is drawn at. Folding into -180 to 180 makes 350 count as -10; the middle of a 60-degree
        // sector under the pointer is then less than 30 from 0.
        float a = std::fmod(dial.SlotAngle(slot, r + dial.offsetRotation), 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a < -180.0f) a += 360.0f;
        EXPECT_LT(std::abs(a), 30.0f) << "r " << r << " slot " << slot << " sits at " << a;
    }
}
