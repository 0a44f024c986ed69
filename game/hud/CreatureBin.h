#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardBin.h"
#include "game/board/CreatureTypes.h"
#include "game/hud/PanelGate.h"

// The bin beside the main board: a creature dragged onto it leaves the board for part of
// the coins paid for it, so a full board with no pair to merge is never the end of the game. A
// creature above a set level is removed only after the player confirms. The removal is
// saved like any board change and reported as "qor_remove_creature".
class CreatureBin : public engine::Behaviour, public BoardBin {
public:
    CreatureBin();

    // Wired by the scene.
    engine::Handle<engine::RectTransform> area;       // the bin on the HUD canvas
    engine::Handle<engine::Image> face;               // lit while a dragged creature is over it
    engine::Handle<engine::GameObject> confirm_panel;  // "remove this creature?"
    engine::Handle<engine::Text> confirm_text;
    engine::Handle<engine::Image> confirm_picture;
    // From the content (creatures.json).
    int refund_percent = 50;
    int confirm_above_level = 5;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool covers(glm::vec2 canvas_point) const override;
    glm::vec2 centre() const override;
    void take(Cadre& cell) override;

    // The confirmation's two buttons.
    void OnClickRemove();
    void OnClickKeep();

    // Coins a creature worth `worth` level-1 creatures pays back out of `paid`, the coins paid for
    // its family's creatures on the board, worth `family_worth` together: `percent` of its share.
    // A creature that came free pays back only the share of the paid coins it leaves with, and no
    // run of binning ever pays back more than `percent` of what the purchases cost.
    static int Refund(int paid, int worth, int family_worth, int percent);
    // The refund of the creature on this cell, against the board as it stands.
    int RefundFor(const Cadre& cell) const;
    bool IsAsking() const { return pending_.get() != nullptr; }

private:
    void remove(Cadre& cell);

    engine::Handle<Cadre> pending_;  // the creature the confirmation asks about
    PanelGate panels_;
    glm::vec4 idle_color_{1.0f};
};
