/*
 * Runs bursts of pooled sprites in two legs, a random scatter and then a flight to the counter.
 * Each burst takes sprites from the front of the queue, and each landing puts one back at the end,
 * so overlapping bursts share the pool. Bursts keep their own counts of sprites launched and
 * landed, and the last landing runs the completion callback.
 */
#include "game/hud/CoinGeneration.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameRandom.h"
#include "game/core/SoundManager.h"

void CoinGeneration::Awake() {
    // Taken once, so sprites go on flying to this point even if the counter moves later.
    if (engine::RectTransform* counter = target.get()) targetPosition = counter->rect().center();
    PrepareCoins();
}

void CoinGeneration::PrepareCoins() {
    if (!animatedCoinPrefab) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject& coin = animatedCoinPrefab(game_object());
        coin.set_active(false);
        coinsQueue.emplace_back(&coin);
    }
}

glm::vec2 CoinGeneration::local(glm::vec2 canvas_point) const {
    const engine::RectTransform* own = get_component<engine::RectTransform>();
    // Anchored positions are measured from this object's lower corner values: with a minimum of
    // (100, 50), the canvas point (300, 200) becomes (200, 150).
    return own ? canvas_point - own->rect().min() : canvas_point;
}

void CoinGeneration::AddCoins(glm::vec2 collectedCoinPosition, int amount, std::function<void()> completed) {
    Animate(collectedCoinPosition, amount, std::move(completed));
}

void CoinGeneration::Animate(glm::vec2 collectedCoinPosition, int amount, std::function<void()> completed) {
    struct Flight {
        int launched = 0;
        int landed = 0;
        std::function<void()> completed;
    };
    // Shared by the tween callbacks, which run after this function has returned.
    auto flight = std::make_shared<Flight>();
    flight->completed = std::move(completed);
    const engine::Handle<CoinGeneration> self = this;
    const glm::vec2 from = local(collectedCoinPosition);
    const glm::vec2 to = local(targetPosition);

    // Asking for 20 with 12 in the pool launches at most 12.
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        const engine::Handle<engine::GameObject> coin = coinsQueue.front();
        coinsQueue.pop_front();
        engine::RectTransform* rect = coin ? coin->get_component<engine::RectTransform>() : nullptr;
        // A sprite that no longer exists leaves the pool here and is not counted, so the burst
        // does not wait for it.
        if (!rect) continue;
        ++flight->launched;
        rect->anchored_position = from;
        coin->set_active(true);
        const glm::vec2 scatter = from + glm::vec2(GameRandom::Range(-spread, spread), GameRandom::Range(-spread, spread));
        const float homing = GameRandom::Range(MinHomingSeconds, MaxHomingSeconds);
        // Copied so that the second leg keeps this burst's easing even if the setting changes in
        // between.
        const std::string ease = easeType;
        engine::tween::anchor_pos(*rect, scatter, ScatterSeconds).set_ease(ease).on_complete([self, coin, rect, to, homing, ease, flight] {
            if (!coin) return;
            engine::tween::anchor_pos(*rect, to, homing).set_ease(ease).on_complete([self, coin, flight] {
                CoinGeneration* generator = self.get();
                if (!generator || !coin) return;
                coin->set_active(false);
                // Returned before the completion runs, so a new burst started from that callback
                // can use this sprite.
                generator->coinsQueue.push_back(coin);
                play_sound("coin_land");
                // The counter's icon swells as each sprite goes into it.
                if (engine::RectTransform* counter = generator->target.get())
                    engine::tween::punch(counter->game_object(), LandingPunch, LandingPunchSeconds);
                // The legs take at least a second together, so the loop has finished counting
                // launches before the first landing compares against the total.
                if (++flight->landed < flight->launched) return;
                --generator->flights_;
                if (flight->completed) flight->completed();
            });
        });
    }
    // With nothing in the air no landing would ever run the callback, so it runs now, and the
    // flight count stays as it was.
    if (flight->launched == 0) {
        if (flight->completed) flight->completed();
        return;
    }
    ++flights_;
}
