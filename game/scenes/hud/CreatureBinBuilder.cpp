/*
 * Builds the drop area for removing creatures and the dialog that asks before a removal. The
 * CreatureBin component sits on the drop area and receives the dialog's panel, text and picture
 * together with the refund and level settings from the content. The dialog's two buttons call back
 * into that component.
 */
#include "game/scenes/hud/CreatureBinBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "game/content/GameContent.h"
#include "game/hud/CreatureBin.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/UiManager.h"

namespace ui_build = engine::ui_build;
using namespace hud_widgets;

void build_creature_bin(engine::GameObject& ingame, engine::GameObject& canvas, UiManager& hud,
                        const GameContent& content) {
    // On the right, between the treasure box and the front row of the board.
    engine::GameObject* controls = hud.game_control.get();
    // Hanging under the controls makes the bin appear and disappear with them. That needs
    // hud.game_control to be set already; without it the bin falls back to ingame and no longer
    // follows the controls.
    engine::GameObject& place = ui_build::node(controls ? *controls : ingame, "CreatureBin", {1.0f, 0.0f}, {-100, 862},
                                               {170, 150});
    engine::Image& face = ui_build::panel(place, {0.36f, 0.4f, 0.5f, 0.92f}, 36.0f);
    face.raycast_target = false;  // a drag ends here; it never starts here
    icon(place, "Icon", {0.5f, 0.5f}, {0, -14}, 96.0f, "ic_bin");
    caption(place, "Caption", {0.5f, 1.0f}, {0, -24}, {170, 44}, "BIN", 34.0f);

    const Modal confirm = modal(canvas, "bin_confirm", {820, 760});
    title(confirm.card, "REMOVE?");
    engine::Image& picture = icon(confirm.card, "Picture", {0.5f, 0.0f}, {0, 300}, 240.0f, "monster_1");
    engine::Text& text = caption(confirm.card, "Question", {0.5f, 0.0f}, {0, 500}, {760, 130}, "", 44.0f);
    // The component is made before the dialog's buttons because their callbacks need a handle to
    // it.
    auto& bin = place.add_component<CreatureBin>();
    // The button hangs under canvas while the bin hangs under the controls or ingame, so their
    // lifetimes can differ. The callback holds a handle and does nothing once the bin is gone.
    captioned_button(confirm.card, "btn_bin_keep", {0.5f, 1.0f}, {-190, -110}, {320, 140}, kGreen, "KEEP", 56.0f,
                     [handle = engine::Handle<CreatureBin>(&bin)] {
                         if (handle) handle->OnClickKeep();
                     });
    captioned_button(confirm.card, "btn_bin_remove", {0.5f, 1.0f}, {190, -110}, {320, 140}, {0.88f, 0.24f, 0.28f, 1.0f},
                     "REMOVE", 56.0f, [handle = engine::Handle<CreatureBin>(&bin)] {
                         if (handle) handle->OnClickRemove();
                     });

    bin.area = place.get_component<engine::RectTransform>();
    bin.face = &face;
    // The component gets the modal's outer panel, not the card inside it, so that the whole dialog
    // can be switched at once.
    bin.confirm_panel = &confirm.panel;
    bin.confirm_text = &text;
    bin.confirm_picture = &picture;
    bin.refund_percent = content.bin_refund_percent;
    bin.confirm_above_level = content.bin_confirm_above_level;
}
