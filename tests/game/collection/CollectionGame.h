#pragma once
#include "game/collection/ItemShopCard.h"
#include "game/collection/ShopCard.h"
#include "game/collection/ShopGem.h"
#include "tests/game/hud/HudGame.h"

// The main scene past the tutorial with the card panel, the summon shop and the gem shop.
struct CollectionGame : HudGame {
    void unlocked(int monsters, int warriors) {
        PrefManager::SetInt("count_monster", monsters);
        PrefManager::SetInt("count_warrior", warriors);
    }
    void open_summon() {
        hud().btn_open_shop_card();
        frames(2);  // the cards start, then the list scrolls to its end
    }
    std::vector<ItemShopCard*> cards(bool monsters) {
        std::vector<ItemShopCard*> out;
        engine::GameObject* container = (monsters ? ShopCard::instance->listMonsterContainer : ShopCard::instance->listWarriorContainer).get();
        for (const auto& child : container->children())
            if (!child->is_destroying()) out.push_back(child->get_component<ItemShopCard>());
        return out;
    }
    ShopGem& gem_shop() { return *hud().shop_gem->get_component<ShopGem>(); }
};
