#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/hud/DialogOffer.h"
#include "tests/game/hud/HudGame.h"

namespace {

// The offer at one hard level: which picture it shows and what it places.
struct OfferCase {
    const char* name;
    int level_number;
    int position;  // in the family's hard-level table
    bool monster;
    int creature_level;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class HardLevelOffer : public ::testing::TestWithParam<OfferCase> {};

struct OfferGame : HudGame {
    // The main scene at `level_number` with these gems and this board, the offer open.
    void open(int level_number, int gems, const std::vector<Creature>& on_board, int position, bool monster) {
        play(0, level_number - 1, on_board);
        PrefManager::SetInt("gem", gems);
        hud().show_dialog_offer(position, monster);
        step();
    }
    DialogOffer& offer() { return *hud().dialogOffer; }
    bool buy_interactable() { return offer().buyBtn->interactable; }
    // The shown picture of the family's list, or -1.
    int shown_picture(bool monster) {
        const auto& list = monster ? offer().list_monster : offer().list_warrior;
        if (!list->active_in_hierarchy()) return -1;
        const auto& pictures = list->children();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->active_self()) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST_P(HardLevelOffer, ShowsTheCreatureOfItsPositionWithItsRealStatsAndBuyingPlacesItAndRestarts) {
    const OfferCase& c = GetParam();
    OfferGame game;
    game.open(c.level_number, 1000, {{0, 'm', 1}}, c.position, c.monster);
    ASSERT_TRUE(HudGame::shown(game.hud().dialog_offer));
    EXPECT_EQ(game.shown_picture(c.monster), c.position);
    EXPECT_EQ(game.shown_picture(!c.monster), -1);  // the other family's page is hidden

    // The numbers are those of the creature the battle would field.
    const GameContent& content = GameContent::get();
    const auto index = static_cast<std::size_t>(c.creature_level - 1);
    const int damage = c.monster ? content.monsters[index].damage : content.warriors[index].damage;
    const int health = c.monster ? content.monsters[index].health : content.warriors[index].health;
    const int price = content.offers.list_price[static_cast<std::size_t>(c.position)];
    EXPECT_EQ(game.offer().damge->text, std::to_string(damage));
    EXPECT_EQ(game.offer().health->text, std::to_string(health));
    EXPECT_EQ(game.offer().price->text, std::to_string(price));
    EXPECT_TRUE(game.buy_interactable());

    // A handle, not an address: the restarted board may be built where the old one stood.
    const engine::Handle<GameController> before = &game.board();
    game.tap("btn_buy_offer");
    EXPECT_EQ(game.profile().get_gem(), 1000 - price);
    // The first empty cell (slot 1) holds it before the reload, so the restarted level shows it.
    const std::string key = (c.monster ? "monster_type" : "warrior_type") + std::string("1");
    EXPECT_EQ(PrefManager::GetInt(key), c.creature_level);
    ASSERT_TRUE(game.run_until([&] { return GameController::Instance && !before; }, 5.0))
        << "the level restarts";
    game.frames(2);
    const Cadre& cell = *game.board().list_cadres[1];
    EXPECT_TRUE(c.monster ? cell.has_din : cell.has_warrior);
    EXPECT_EQ(PrefManager::GetInt(key), c.creature_level);
}

INSTANTIATE_TEST_SUITE_P(Cases, HardLevelOffer,
                         ::testing::Values(OfferCase{"Level14FirstMonster", 14, 0, true, 4},
                                           OfferCase{"Level33SecondMonster", 33, 1, true, 5},
                                           OfferCase{"Level28FirstWarrior", 28, 0, false, 5},
                                           OfferCase{"Level95FifthWarrior", 95, 4, false, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HardLevelOfferRefusals, TooFewGemsOrAFullBoardSpendNothingAndKeepTheDialogOpen) {
    struct Case {
        const char* name;
        int gems;
        bool full_board;
    };
    for (const Case& c : {Case{"too few gems", 10, false}, Case{"full board", 1000, true}}) {
        SCOPED_TRACE(c.name);
        OfferGame game;
        game.open(33, c.gems, c.full_board ? HudGame::full_board() : std::vector<HudGame::Creature>{}, 1, true);
        EXPECT_EQ(game.buy_interactable(), c.gems >= 130);  // the button follows the gems only
        // The balance shows beside the price (the top bar's counter is hidden after a fight).
        EXPECT_EQ(game.offer().gemBalance->text, "YOU HAVE <sprite=\"ic_gem\" index=0>" + std::to_string(c.gems));
        EXPECT_EQ(game.offer().gemBalance->color == glm::vec4(1.0f), c.gems >= 130);
        game.offer().Buy();  // a press, whether or not the button would take it
        game.frames(3);
        EXPECT_EQ(game.profile().get_gem(), c.gems);
        EXPECT_TRUE(HudGame::shown(game.hud().dialog_offer));
        EXPECT_EQ(game.stored('m'), c.full_board ? 15 : 0);
    }
}

TEST(HardLevelOfferLayout, TheBalanceAndTheBuyButtonLieInsideTheCard) {
    OfferGame game;
    game.open(33, 500, {}, 1, true);
    const engine::Rect card = game.hud().dialog_offer->find("Card")->get_component<engine::RectTransform>()->rect();
    for (const engine::GameObject* part : {&game.offer().buyBtn->game_object(), &game.offer().gemBalance->game_object()}) {
        const engine::Rect r = part->get_component<engine::RectTransform>()->rect();
        EXPECT_GE(r.y, card.y) << part->name;
        EXPECT_LE(r.y + r.height, card.y + card.height) << part->name;
    }
}

TEST(HardLevelOfferClose, ClosingShowsTheLoseScreenAndKeepsTheBoardStopped) {
    OfferGame game;
    game.open(14, 0, {}, 0, true);
    game.profile().SetRunGameStatus(false);  // as the lost battle left it
    game.tap("btn_close_dialog_offer");
    EXPECT_FALSE(HudGame::shown(game.hud().dialog_offer));
    EXPECT_TRUE(game.run_until([&] { return HudGame::shown(game.hud().lose_panel); }, 3.0));
    EXPECT_FALSE(game.profile().CanRunGame());
}
