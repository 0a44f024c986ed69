#pragma once
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/hud/CoinGeneration.h"

// A balance whose rewards fly in. A credit reaches the stored balance at once, so a
// flight cut short by a scene change or by the program ending never loses it; its
// counter shows the balance without what is still in the air, and counts up to its new
// value when a flight's last sprite lands.
class FlyingCurrency {
public:
    // Every reward flies this many sprites, whatever its amount.
    static constexpr int SpritesPerFlight = 5;
    static constexpr float CountSeconds = 0.6f;  // the counter's count up after a landing

    engine::Handle<CoinGeneration> generation;
    engine::Handle<engine::Text> counter;
    std::function<int()> balance;            // the stored balance
    std::function<void(int)> store_balance;

    // Stores `amount` now and flies it in; `landed` runs as the counter starts counting up.
    void credit(glm::vec2 from, int amount, std::function<void()> landed);
    // Flies in an amount the stored balance already holds (a prize credited elsewhere).
    void replay(glm::vec2 from, int amount, std::function<void()> landed);

    int in_flight() const { return *in_flight_; }
    // The balance as the counter shows it: without the amounts still in the air.
    int shown() const { return (balance ? balance() : 0) - *in_flight_; }
    // The counter at shown(); a count up already heading there goes on.
    void show() const;

private:
    // Shared with the flights' landings, which may outlive the owner of this balance by a frame.
    std::shared_ptr<int> in_flight_ = std::make_shared<int>(0);
    std::shared_ptr<int> counting_to_ = std::make_shared<int>(0);  // where the running count up ends
};
