/*
 * Credits rewards and animates them. credit() stores the amount, then replay() counts it as in the
 * air until its landing takes it off again and starts the count up.
 */
#include "game/hud/FlyingCurrency.h"

#include <charconv>
#include <string>

#include "engine/ui/UiTweens.h"

void FlyingCurrency::credit(glm::vec2 from, int amount, std::function<void()> landed) {
    if (balance && store_balance) store_balance(balance() + amount);
    replay(from, amount, std::move(landed));
}

void FlyingCurrency::replay(glm::vec2 from, int amount, std::function<void()> landed) {
    *in_flight_ += amount;
    // Once the owner is gone this no longer locks, and the landing does nothing, not even call
    // landed.
    const std::weak_ptr<int> in_flight = in_flight_;
    const std::shared_ptr<int> counting_to = counting_to_;
    const engine::Handle<engine::Text> text = counter;
    const std::function<int()> stored = balance;
    auto arrive = [in_flight, counting_to, amount, text, stored, landed = std::move(landed)] {
        const auto left = in_flight.lock();
        if (!left) return;
        *left -= amount;
        if (text && stored) {
            // With 150 stored and flights of 30 and 20 in the air, landing the 30 counts up to
            // 130.
            const int to = stored() - *left;
            int from = to;
            // Counts from the number on screen; text that is no number leaves the start equal to
            // the end.
            std::from_chars(text->text.data(), text->text.data() + text->text.size(), from);
            *counting_to = to;
            engine::tween::count(*text.get(), from, to, CountSeconds);
        }
        if (landed) landed();
    };
    if (CoinGeneration* flights = generation.get())
        flights->AddCoins(from, SpritesPerFlight, std::move(arrive));
    else
        arrive();
}

void FlyingCurrency::show() const {
    engine::Text* text = counter.get();
    if (!text) return;
    const int value = shown();
    if (*counting_to_ == value && engine::tween::is_counting(*text)) return;
    engine::tween::stop_counting(*text);
    text->text = std::to_string(value);
}
