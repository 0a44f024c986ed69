#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/board/CreatureTypes.h"
#include "game/hud/CoinWallet.h"
#include "game/hud/CreaturePlacer.h"

// One family's buy button: the coin face buys one level-1 creature at the wallet's
// price, which then rises; the advertisement face shows while the wallet is short.
// It works on its HUD's faces, wallet and board, so both modes' HUDs sell through it.
class BuyButton {
public:
    BuyButton(CharacterType family, CoinWallet& wallet, CreaturePlacer& placer,
              engine::Handle<engine::GameObject>& coin_face, engine::Handle<engine::GameObject>& ads_face,
              engine::Handle<engine::Text>& price_caption);

    CharacterType family() const { return family_; }
    bool board_has_room() const { return placer_.has_empty_cell(); }

    // The current price on the coin face's caption.
    void show_price();
    // The coin face with the current price, or the advertisement face while the wallet is short.
    void show_face();
    // The face on show shakes: the press cannot buy.
    void shake();
    // Both faces hidden: a hot reward stands in their place.
    void hide_faces();
    // The advertisement face if the wallet is now short; never back to the coin face.
    void switch_to_ads_when_short();
    // With the board having room: plays "deploy", then places one creature, saves the
    // board, pays and raises the price. Returns the price paid, or nothing (and no
    // creature, but the "cannot" cue and a shake) when the wallet is short.
    std::optional<int> buy();
    // Places `amount` creatures for free, 0.15 s apart, each with "deploy" and then
    // `on_placed`; a turn that finds the board full is skipped without waiting. Each
    // creature is saved as it is placed. Prices and coins stay as they are.
    engine::Routine place_free(int amount, std::function<void()> on_placed);

private:
    CharacterType family_;
    CoinWallet& wallet_;
    CreaturePlacer& placer_;
    engine::Handle<engine::GameObject>& coin_face_;
    engine::Handle<engine::GameObject>& ads_face_;
    engine::Handle<engine::Text>& price_caption_;
};
