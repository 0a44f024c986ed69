#include "game/hud/FlyingCurrency.h"

#include <string>

void FlyingCurrency::credit(glm::vec2 from, int amount, std::function<void()> landed) {
    if (balance && store_balance) store_balance(balance() + amount);
    replay(from, amount, std::move(landed));
}

void FlyingCurrency::replay(glm::vec2 from, int amount, std::function<void()> landed) {
    *in_flight_ += amount;
    const std::weak_ptr<int> in_flight = in_flight_;
    const engine::Handle<engine::Text> text = counter;
    const std::function<int()> stored = balance;
    auto arrive = [in_flight, amount, text, stored, landed = std::move(landed)] {
        const auto left = in_flight.lock();
        if (!left) return;
        *left -= amount;
        if (text && stored) text->text = std::to_string(stored() - *left);
        if (landed) landed();
    };
    if (CoinGeneration* flights = generation.get())
        flights->AddCoins(from, SpritesPerFlight, std::move(arrive));
    else
        arrive();
}

void FlyingCurrency::show() const {
    if (counter) counter->text = std::to_string(shown());
}
