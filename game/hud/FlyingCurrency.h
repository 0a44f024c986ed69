#pragma once
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/hud/CoinGeneration.h"

// A balance whose rewards fly in. A credit reaches the stored balance at once, so a
// flight cut short by a scene change or by the program ending never loses it; its
// counter shows the balance without what is still in the air, and moves only when a
// flight's last sprite lands.
class FlyingCurrency {
public:
    // Every reward flies this many sprites, whatever its amount.
    static constexpr int SpritesPerFlight = 5;

    engine::Handle<CoinGeneration> generation;
    engine::Handle<engine::Text> counter;
    std::function<int()> balance;            // the stored balance
    std::function<void(int)> store_balance;

    // Stores `amount` now and flies it in; `landed` runs after the counter has caught up.
    void credit(glm::vec2 from, int amount, std::function<void()> landed);
    // Flies in an amount the stored balance already holds (a prize credited elsewhere).
    void replay(glm::vec2 from, int amount, std::function<void()> landed);

    int in_flight() const { return *in_flight_; }
    // The balance as the counter shows it: without the amounts still in the air.
    int shown() const { return (balance ? balance() : 0) - *in_flight_; }
    void show() const;

private:
    // Shared with the flights' landings, which may outlive the owner of this balance by a frame.
    std::shared_ptr<int> in_flight_ = std::make_shared<int>(0);
};
