/*
 * Turns a creature dropped on the bin into a partial coin refund. A drop arrives in take(), which
 * either removes the creature at once or parks its cell in pending_ until one of the two
 * confirmation buttons answers. Both ways end in remove(), which works out the refund from the
 * paid-coin record and the board while the creature still stands there, and only then clears the
 * cell, flies the coins in and logs the event.
 */
#include "game/hud/CreatureBin.h"

#include <cstdint>
#include <string>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiShow.h"
#include "game/board/Cadre.h"
#include "game/board/GameController.h"
#include "game/core/InstanceSlot.h"
#include "game/core/SoundManager.h"
#include "game/hud/LevelAnalytics.h"
#include "game/hud/PaidCoins.h"
#include "game/hud/UiManager.h"
#include "services/analytics/AnalyticsService.h"

using services::AnalyticsParameter;

namespace {

struct Held {
    CharacterType family;
    int level;
};

// The cell must hold a creature: without has_din the answer is a warrior, even for an empty cell,
// so callers check HasCreature() first.
Held held(const Cadre& cell) {
    if (cell.has_din) return {CharacterType::Monster, static_cast<int>(cell.monster_type)};
    return {CharacterType::Warrior, static_cast<int>(cell.warrior_type)};
}

// What the family's creatures on the main board are worth together.
int family_worth(CharacterType family) {
    const GameController* board = GameController::Instance.get();
    if (!board) return 0;
    int worth = 0;
    for (const auto& c : board->list_cadres)
        if (c && c->HasCreature() && held(*c).family == family) worth += PaidCoins::worth(held(*c).level);
    return worth;
}

// A creature that came free (an ad, a gift) was never paid for: its bin pays nothing.
std::string refund_words(int coins) {
    if (coins == 0) return "You get no coins back.";
    return fmt::format("You get {} {} back.", coins, coins == 1 ? "coin" : "coins");
}

}  // namespace

CreatureBin::CreatureBin() : panels_(UiManager::OnChangeShowDialogState) {}

void CreatureBin::Awake() {
    instance_slot::claim(BoardBin::instance, *this);
    for (CharacterType family : {CharacterType::Monster, CharacterType::Warrior}) PaidCoins::estimate_if_missing(family);
    // Taken before the first Update() can tint the face, so the bin has its own colour to go back
    // to.
    if (face) idle_color_ = face->color;
}

void CreatureBin::OnDestroy() { instance_slot::release(BoardBin::instance, *this); }

// The bin lights up while a creature is dragged over it.
void CreatureBin::Update() {
    if (!face) return;
    const GameController* board = GameController::Instance.get();
    const bool over = board && board->can_move && covers(engine::input().pointer_position());
    face->color = over ? glm::vec4(1.0f, 0.45f, 0.4f, 1.0f) : idle_color_;
}

bool CreatureBin::covers(glm::vec2 canvas_point) const {
    return area && area->game_object().active_in_hierarchy() && area->contains(canvas_point);
}

glm::vec2 CreatureBin::centre() const { return area ? area->rect().center() : glm::vec2(0.0f); }

int CreatureBin::Refund(int paid, int worth, int family_worth, int percent) {
    // The product is formed in 64 bits: a share of 50,000,000 at 50 percent passes through
    // 2,500,000,000, too big for a 32-bit int, before it becomes 25,000,000. The division drops
    // fractions, so a share of 301 pays 150.
    return static_cast<int>(std::int64_t{PaidCoins::share(paid, worth, family_worth)} * percent / 100);
}

int CreatureBin::RefundFor(const Cadre& cell) const {
    const Held h = held(cell);
    return Refund(PaidCoins::of(h.family), PaidCoins::worth(h.level), family_worth(h.family), refund_percent);
}

void CreatureBin::take(Cadre& cell) {
    // While a question is open, further drops are ignored, so the panel's answer applies to the
    // creature it names.
    if (!cell.HasCreature() || pending_) return;
    const Held h = held(cell);
    // The limit itself needs no question: with the default 5, level 5 goes at once and level 6
    // asks.
    if (h.level <= confirm_above_level) {
        remove(cell);
        return;
    }
    pending_ = &cell;
    const char* family = h.family == CharacterType::Monster ? "monster" : "warrior";
    engine::set_text(confirm_text, fmt::format("Remove your level {} {}?\n{}", h.level, family, refund_words(RefundFor(cell))));
    if (confirm_picture) confirm_picture->icon = fmt::format("{}_{}", family, h.level);
    panels_.open(confirm_panel);
}

void CreatureBin::OnClickRemove() {
    // Copied out before the reset, since pending_ must be empty for the next drop to be accepted;
    // the handle is tested again below in case the cell is gone.
    const engine::Handle<Cadre> cell = pending_;
    pending_.reset();
    panels_.close(confirm_panel);
    if (cell) remove(*cell);
}

void CreatureBin::OnClickKeep() {
    pending_.reset();
    panels_.close(confirm_panel);
}

void CreatureBin::remove(Cadre& cell) {
    GameController* board = GameController::Instance.get();
    if (!board || !cell.HasCreature()) return;
    const Held h = held(cell);
    // Must come before take_share() and remove_from_board(), which change the paid coins and the
    // family's worth that the refund is computed from.
    const int refund = RefundFor(cell);
    // The creature's whole share of the paid coins leaves with it, so the creatures left keep theirs.
    PaidCoins::take_share(h.family, PaidCoins::worth(h.level), family_worth(h.family));
    board->remove_from_board(cell);
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->Play("button");
    // The refund is stored at once and flies from the bin to the counter.
    if (UiManager* hud = UiManager::instance.get(); hud && area && refund > 0) {
        // The landing runs later, so it holds a handle and does nothing if the HUD has been
        // destroyed meanwhile.
        const engine::Handle<UiManager> self = hud;
        hud->CreateCoinsToAdd(*area, refund, [self] {
            if (self) self->manage_coins_start();
        });
    }
    services::analytics().log_event(
        "qor_remove_creature",
        {AnalyticsParameter::text("level_name", LevelAnalytics::level_name(LevelAnalytics::level_number())),
         AnalyticsParameter::text("item_name", h.family == CharacterType::Monster ? "wumple" : "brazzon"),
         AnalyticsParameter::integer("creature_level", h.level), AnalyticsParameter::integer("value", refund)});
}
