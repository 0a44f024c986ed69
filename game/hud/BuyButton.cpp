/*
 * Sells or grants creatures of one family and keeps the button's two faces in line with the
 * wallet. A purchase goes through the wallet for the price and through the placer for the board;
 * free creatures go through the placer alone. Neither path looks for a change of face afterwards,
 * so the caller has to ask for it.
 */
#include "game/hud/BuyButton.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundManager.h"

namespace {

void play_deploy() { play_sound("deploy"); }

void set_shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

}  // namespace

// Wallet, placer and the handles are kept as references: a face wired later is seen here, and all
// of them must outlive the button.
BuyButton::BuyButton(CharacterType family, CoinWallet& wallet, CreaturePlacer& placer,
                     engine::Handle<engine::GameObject>& coin_face, engine::Handle<engine::GameObject>& ads_face,
                     engine::Handle<engine::Text>& price_caption)
    : family_(family),
      wallet_(wallet),
      placer_(placer),
      coin_face_(coin_face),
      ads_face_(ads_face),
      price_caption_(price_caption) {}

void BuyButton::show_face() {
    const int price = wallet_.price(family_);
    const bool short_of_coins = wallet_.coins() < price;
    // The caption is refreshed only when the coin face is about to show.
    if (!short_of_coins) show_price();
    set_shown(coin_face_, !short_of_coins);
    set_shown(ads_face_, short_of_coins);
}

void BuyButton::switch_to_ads_when_short() {
    if (wallet_.coins() >= wallet_.price(family_)) return;
    set_shown(ads_face_, true);
    set_shown(coin_face_, false);
}

std::optional<int> BuyButton::buy() {
    play_deploy();
    const int price = wallet_.price(family_);
    if (wallet_.coins() < price) {
        play_sound("cannot");
        shake();
        return std::nullopt;
    }
    placer_.place(family_);
    placer_.save();
    // The price read before placing is the one paid and returned. Raising comes after paying, and
    // the caption then shows the cost of the next creature.
    wallet_.pay(price);
    wallet_.raise_price(family_);
    show_price();
    return price;
}

// The count and callback are copied into the coroutine, but the button is reached through its
// pointer, so it must live until the run ends.
engine::Routine BuyButton::place_free(int amount, std::function<void()> on_placed) {
    for (int turn = 0; turn < amount; ++turn) {
        // Skipped turns are used up, not put off: with room for 2 of 5 and no cell freed
        // meanwhile, 2 are placed and the other 3 lapse.
        if (!placer_.has_empty_cell()) continue;
        play_deploy();
        placer_.place(family_);
        // Saved in the frame it is granted: the reward is already counted, and a kill must not lose it.
        placer_.save();
        if (on_placed) on_placed();
        co_await engine::wait_seconds(0.15);
    }
}

void BuyButton::show_price() {
    if (price_caption_) price_caption_->text = "<sprite=\"ic_coin\" index=0>" + std::to_string(wallet_.price(family_));
}

void BuyButton::shake() {
    // A hidden face is passed over, so only what the player can see moves.
    for (engine::GameObject* face : {coin_face_.get(), ads_face_.get()})
        if (face && face->active_self())
            if (auto* rect = face->get_component<engine::RectTransform>()) engine::tween::shake(*rect, 18.0f, 0.35f);
}

void BuyButton::hide_faces() {
    if (coin_face_) coin_face_->set_active(false);
    if (ads_face_) ads_face_->set_active(false);
}
