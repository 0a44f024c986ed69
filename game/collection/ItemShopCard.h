#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

// One card of the summon shop: a creature level of one family with its picture, health,
// damage and gem price, and the button that buys it onto the board.
class ItemShopCard : public engine::Behaviour {
public:
    // Raised after every purchase with the bought card's position.
    static inline engine::Signal<int> BuySuccessEvent;

    bool isMonster = true;
    engine::Handle<engine::Image> imgItem;
    engine::Handle<engine::Text> txtHealth, txtDamge, txtPrice;
    engine::Handle<engine::Button> buyBtn;
    int itemIndex = 0;  // position in its list; the creature's level is itemIndex + 1

    // Takes its place in the list and shows its creature.
    void Start() override;
    // Follows every purchase while shown: the balance may no longer afford this card.
    void OnEnable() override;
    void OnDisable() override;

    void SetInfoForCard(int index);
    void BuyItem();
    void OnBuySuccess(int index);

private:
    int price() const;
    void float_cost(int cost);
    std::optional<engine::Signal<int>::ListenerId> listening_;
};
