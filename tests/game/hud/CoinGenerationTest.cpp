/*
 * Flies pooled coin sprites from a point to the counter and checks where they are, how many are
 * free and when the completion callback runs. AddCoins takes sprites from the shared pool,
 * scatters them for half a second, then sends them home; each one that lands returns to the pool,
 * and the last landing of a flight completes it. Homing times vary, so the tests step to moments
 * that lie clear of the earliest landing, 1.0 s, and the latest, 1.5 s.
 */
#include "game/hud/CoinGeneration.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiScene.h"

namespace {

// A generator spanning the canvas, its counter at the top left, and a pool of `pool` coins.
struct Flights : engine::test::UiScene {
    CoinGeneration* generation = nullptr;
    engine::RectTransform* counter = nullptr;

    explicit Flights(int pool, float spread = 40.0f) {
        counter = &place(canvas.add_child("txt_mmoney"), {100, 50, 200, 100});  // centre (200, 100)
        // The fields are filled inside this callback so that they are set by the time the pool is
        // made: the coins already exist when the constructor returns, before any frame is stepped.
        engine.instantiate([&] {
            engine::GameObject& o = canvas.add_child("coinGeneration");
            o.add_component<engine::RectTransform>().fill_parent();
            generation = &o.add_component<CoinGeneration>();
            generation->target = counter;
            generation->maxCoins = pool;
            generation->spread = spread;
            generation->easeType = "OutQuad";
            generation->animatedCoinPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
                engine::GameObject& coin = parent.add_child("coin");
                auto& rect = coin.add_component<engine::RectTransform>();
                // Anchored to the zero corner of a parent that spans the canvas, so
                // anchored_position reads as a canvas point and can be compared with the start of
                // a flight.
                rect.anchor_min = rect.anchor_max = glm::vec2(0.0f);
                rect.size_delta = {60, 60};
                coin.add_component<engine::Image>().icon = "ic_coin";
                return coin;
            };
        });
    }
    void seconds(double s) {
        // Steps 60 frames for each second; the added half rounds to the nearest frame, where plain
        // truncation could lose one to floating-point error.
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine.step();
    }
    std::vector<engine::GameObject*> coins() const {
        std::vector<engine::GameObject*> out;
        for (const auto& child : generation->game_object().children()) out.push_back(child.get());
        return out;
    }
    int flying() const {
        int n = 0;
        for (auto* c : coins()) n += c->active_self();
        return n;
    }
};

}  // namespace

TEST(CoinGeneration, PoolIsMadeHiddenAtCreationAndTheTargetIsTakenOnce) {
    Flights f(12);
    EXPECT_EQ(f.coins().size(), 12u);
    EXPECT_EQ(f.flying(), 0);
    EXPECT_EQ(f.generation->free_coins(), 12);
    EXPECT_EQ(f.generation->targetPosition, glm::vec2(200, 100));
    f.counter->anchored_position = {700, 700};  // the counter moves later: the flight still goes to where it was
    EXPECT_EQ(f.generation->targetPosition, glm::vec2(200, 100));
}

TEST(CoinGeneration, SpritesScatterWithinTheSpreadThenLandAndCompleteOnceAfterTheLast) {
    Flights f(12, 40.0f);
    int completed = 0;
    f.generation->AddCoins({540, 1200}, 5, [&] { ++completed; });
    EXPECT_EQ(f.flying(), 5);
    EXPECT_EQ(f.generation->flights_in_progress(), 1);
    f.seconds(0.5);  // end of the scatter leg
    for (auto* coin : f.coins()) {
        if (!coin->active_self()) continue;
        const glm::vec2 at = coin->get_component<engine::RectTransform>()->anchored_position;
        // Each axis is checked on its own, so the scatter area is a square of side 80 around the
        // start, with a little room for float rounding.
        EXPECT_LE(std::abs(at.x - 540.0f), 40.0f + 1e-3f);
        EXPECT_LE(std::abs(at.y - 1200.0f), 40.0f + 1e-3f);
    }
    EXPECT_EQ(completed, 0);
    f.seconds(0.45);  // homing lasts at least 0.5 s: nobody has landed yet
    EXPECT_EQ(f.flying(), 5);
    EXPECT_EQ(completed, 0);
    // 0.5 + 0.45 + 0.6 makes 1.55 s, just past the latest landing.
    f.seconds(0.6);  // at most 1.5 s in all
    EXPECT_EQ(f.flying(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.generation->free_coins(), 12);
    EXPECT_EQ(f.generation->flights_in_progress(), 0);
    // Runs on after the end to catch a callback that fires a second time.
    f.seconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST(CoinGeneration, OverlappingFlightsShareThePoolAndEachCountsItsOwnLandings) {
    Flights f(12);
    int first = 0, second = 0;
    f.generation->AddCoins({100, 1000}, 5, [&] { ++first; });
    f.seconds(0.6);
    f.generation->AddCoins({900, 1000}, 5, [&] { ++second; });
    EXPECT_EQ(f.flying(), 10);
    // Now 1.55 s after the first flight began and 0.95 s after the second: the first has surely
    // finished, and none of the second has landed.
    f.seconds(0.95);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    f.seconds(0.6);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(f.generation->free_coins(), 12);
}

TEST(CoinGeneration, AShortPoolFliesWhatItHasAndStillCompletesExactlyOnce) {
    // Seven sprites give the first flight its five and leave two for the second.
    Flights f(7);
    int first = 0, second = 0;
    f.generation->AddCoins({100, 1000}, 5, [&] { ++first; });
    f.generation->AddCoins({100, 1000}, 5, [&] { ++second; });  // finds only 2 free sprites
    EXPECT_EQ(f.flying(), 7);
    int third = 0;
    f.generation->AddCoins({100, 1000}, 5, [&] { ++third; });  // finds none: completes at once
    EXPECT_EQ(third, 1);
    f.seconds(1.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST(CoinGeneration, AFlightCutShortByTheGeneratorGoingNeverCompletes) {
    Flights f(12);
    int completed = 0;
    f.generation->AddCoins({100, 1000}, 5, [&] { ++completed; });
    f.seconds(0.2);
    // Only 0.2 s in, the sprites are still scattering; the 2 s that follow outlast the longest
    // possible flight.
    f.generation->game_object().destroy();
    f.seconds(2.0);
    EXPECT_EQ(completed, 0);
}

// The counter swells a little as each sprite goes into it, and overlapping swells of one
// flight still leave it at its own size.
TEST(CoinGeneration, TheCounterSwellsAtEachLandingAndEndsAtItsOwnSize) {
    Flights f(12);
    engine::Transform& counter = f.counter->game_object().transform;
    // A size other than 1 shows whether the swell returns to the counter's own scale or to a fixed
    // one.
    counter.set_local_scale(glm::vec3(0.8f));
    int completed = 0;
    f.generation->AddCoins({540, 1200}, 5, [&] { ++completed; });
    float widest = 0.0f;
    int swells = 0;
    bool swelling = false;
    // The frame limit ends the loop if the flight never completes, and the check after it reports
    // that.
    for (int frame = 0; completed == 0 && frame < 200; ++frame) {
        f.engine.step();
        const float scale = counter.local_scale().x;
        widest = std::max(widest, scale);
        // Counts upward crossings of 0.88, a tenth above the resting 0.8. Landings close together
        // merge into one crossing, so five coins may give fewer than five swells.
        if (scale > 0.8f * 1.1f && !swelling) ++swells;
        swelling = scale > 0.8f * 1.1f;
    }
    ASSERT_EQ(completed, 1);
    EXPECT_GE(swells, 2) << "the landings are spread out, and each is seen";
    EXPECT_NEAR(widest, 0.8f * (1.0f + CoinGeneration::LandingPunch), 0.03f);
    // The last swell starts with the landing that completes the flight, so it needs its full
    // length before the size is compared.
    f.seconds(CoinGeneration::LandingPunchSeconds + 0.05);
    EXPECT_EQ(counter.local_scale(), glm::vec3(0.8f));
}
