#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Sprite.h"
#include "game/collection/ItemShopCard.h"

// The summon shop: a tab per family with a card for every level reached so far, bought
// with gems straight onto the board. Its cards live only while it is shown.
class ShopCard : public engine::Behaviour {
public:
    // Builds one card in a container (the scene's card template of a family).
    using CardTemplate = std::function<ItemShopCard&(engine::GameObject& container)>;

    static inline engine::Handle<ShopCard> instance;

    std::vector<int> listPrice;  // gems per position, both families (position 0 = level 1)
    std::vector<std::string> listImageMonster, listImageWarrior;  // card pictures per position
    engine::Handle<engine::GameObject> listMonsterContainer, listWarriorContainer;
    CardTemplate itemMonster, itemWarrior;
    engine::Handle<engine::GameObject> lineMonster, lineWarrior;
    engine::Handle<engine::Image> btnMonster, btnWarrior;
    engine::Sprite yellow, blue;  // the selected tab, the other
    engine::Handle<engine::ScrollList> scrollMonster, scrollWarrior;
    double enableTimeInSeconds = 0.0;

    void Awake() override;
    // Opens on the monster tab.
    void OnEnable() override;
    // Lets its cards go (the next opening builds them again) and reports how long it was open.
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickMonster();
    void OnClickWarrior();
    void OnClickGetMoreGems();

private:
    struct Tab;
    const Tab& monsters() const;
    const Tab& warriors() const;
    engine::Routine show_tab(const Tab& shown, const Tab& hidden);
    static int live_cards(const engine::GameObject& container);
    static void scroll_to_end(const engine::Handle<engine::ScrollList>& scroll);
    static void clear(const engine::Handle<engine::GameObject>& container);
};
