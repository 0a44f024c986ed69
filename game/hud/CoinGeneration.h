#pragma once
#include <deque>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// A burst of coin (or gem) sprites that scatter from where a reward was won and fly
// to a counter, one flight leg after the other; the counter's icon swells at each
// landing. The sprites come from a pool made once when the generator is created;
// several flights may share it at once.
//
// The generator's object spans its canvas: points are canvas pixels.
class CoinGeneration : public engine::Behaviour {
public:
    // Wired by the scene.
    std::function<engine::GameObject&(engine::GameObject& parent)> animatedCoinPrefab;  // makes one sprite
    engine::Handle<engine::RectTransform> target;  // the counter the sprites fly to
    int maxCoins = 0;
    std::string easeType = "Linear";
    float spread = 0.0f;  // scatter on x and on y, canvas pixels

    static constexpr float ScatterSeconds = 0.5f;
    static constexpr float MinHomingSeconds = 0.5f;
    static constexpr float MaxHomingSeconds = 1.0f;
    static constexpr float LandingPunch = 0.25f;  // share the counter's icon swells by at a landing
    static constexpr float LandingPunchSeconds = 0.18f;

    void Awake() override;

    // Flies `amount` sprites from the point; `completed` runs once every sprite that
    // took off has landed. A flight that finds the pool short flies what it finds and
    // still completes (at once when it finds none), so the credit behind it never waits forever.
    void AddCoins(glm::vec2 collectedCoinPosition, int amount, std::function<void()> completed);

    int free_coins() const { return static_cast<int>(coinsQueue.size()); }
    int flights_in_progress() const { return flights_; }
    glm::vec2 targetPosition{0.0f};  // the counter's centre, taken once at creation

private:
    void PrepareCoins();
    void Animate(glm::vec2 collectedCoinPosition, int amount, std::function<void()> completed);
    // Canvas pixels to the anchored position of a sprite under this object.
    glm::vec2 local(glm::vec2 canvas_point) const;

    std::deque<engine::Handle<engine::GameObject>> coinsQueue;
    int flights_ = 0;
};
