/*
 * Builds the HUD's widgets as nodes under a parent the caller gives, each from a few ui_build
 * calls. Simple pieces carry the larger ones: button() and caption() make up the captioned, coin,
 * advertisement and side buttons, and modal() gives a card that title() and close_button() can
 * fill. The functions keep no state; they return references to parts an owner updates later.
 * Decorative plates and icons turn raycast_target off so presses reach what lies behind them, and
 * what starts hidden is left for others to show.
 */
#include "game/hud/HudWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/PanelEntrance.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ads/Fetch.h"
#include "game/board/BoardLayout.h"

namespace ui_build = engine::ui_build;

namespace hud_widgets {

// The corner radius follows the height: 30 percent of it, so a button 210 high gets 63.
engine::Button& button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color, std::function<void()> on_click) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, size);
    ui_build::panel(o, color, size.y * 0.3f);
    auto& b = o.add_component<engine::Button>();
    if (on_click) b.on_click.add_listener(std::move(on_click));  // empty: the caller binds it once its target exists
    return b;
}

engine::Button& captioned_button(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                                 glm::vec2 size, glm::vec4 color, std::string text, float font_size,
                                 std::function<void()> on_click) {
    engine::Button& b = button(parent, std::move(name), anchor, position, size, color, std::move(on_click));
    caption(b.game_object(), "Caption", {0.5f, 0.5f}, {0, 0}, size, std::move(text), font_size);
    return b;
}

engine::Text& caption(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, std::string text, float font_size, glm::vec4 color, bool bold) {
    return ui_build::label(ui_build::node(parent, std::move(name), anchor, position, size), std::move(text), font_size,
                           color, bold);
}

engine::Text& counter(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      const char* icon) {
    engine::GameObject& plate = ui_build::node(parent, std::move(name), anchor, position, {330, 96});
    // A radius of half the plate's height of 96 gives it round ends.
    ui_build::panel(plate, kPlate, 48.0f).raycast_target = false;
    engine::GameObject& badge = ui_build::node(plate, "Icon", {0.0f, 0.5f}, {52, 0}, {78, 78});
    engine::Image& picture = ui_build::panel(badge, glm::vec4(1.0f), 0.0f);
    picture.icon = icon;
    picture.raycast_target = false;
    return caption(plate, "Value", {0.5f, 0.5f}, {40, 0}, {230, 90}, "0", 50.0f);
}

Modal modal(engine::GameObject& parent, std::string name, glm::vec2 card_size) {
    engine::GameObject& panel = ui_build::fill(parent, std::move(name));
    // The veil keeps its raycast target, which is what stops presses from reaching the screen
    // below; the card is made after it and so lies on top.
    engine::Image& veil = ui_build::panel(panel, {0.0f, 0.0f, 0.0f, 0.66f}, 0.0f);
    engine::GameObject& card = ui_build::node(panel, "Card", {0.5f, 0.5f}, {0, 0}, card_size);
    ui_build::panel(card, kCard, 48.0f);
    auto& entrance = panel.add_component<engine::PanelEntrance>();
    entrance.veil = &veil;
    entrance.card = &card;
    // Switched off only after the entrance has its veil and card, so both are set before the first
    // showing.
    panel.set_active(false);
    return {panel, card};
}

// Anchors run from the top left, so y = 1 is the bottom edge, and the negative y of the position
// below lifts the button off it.
glm::vec2 buy_button_anchor(bool warriors) { return warriors ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 1.0f); }

// The two positions mirror each other: 180 in from the left edge for warriors, 180 in from the
// right for monsters.
glm::vec2 buy_button_position(bool warriors) { return warriors ? glm::vec2(180, -150) : glm::vec2(-180, -150); }

namespace {
// Shared by the holder and both faces, so whichever face is shown fills the same place.
constexpr glm::vec2 kBuyButtonSize{300, 210};
}  // namespace

CoinFace coin_face(engine::GameObject& parent, std::string name, bool warriors, glm::vec2 anchor, glm::vec2 position,
                   std::function<void()> on_click) {
    const glm::vec4 color = warriors ? glm::vec4(0.24f, 0.52f, 0.92f, 1.0f) : kOrange;
    engine::Button& coins = button(parent, std::move(name), anchor, position, kBuyButtonSize, color, std::move(on_click));
    caption(coins.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, warriors ? "WARRIOR" : "MONSTER", 44.0f);
    engine::GameObject& price_plate = ui_build::node(coins.game_object(), "PricePlate", {0.5f, 1.0f}, {0, -58}, {250, 76});
    // The plate is the button's colour at 70 percent: orange 0.93, 0.5, 0.2 becomes 0.651, 0.35,
    // 0.14.
    ui_build::panel(price_plate, {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.0f}, 38.0f).raycast_target = false;
    // The price starts empty; whoever owns the face writes it through the returned reference.
    return {coins, caption(price_plate, "Price", {0.5f, 0.5f}, {0, 0}, {250, 76}, "", 46.0f, kGold)};
}

namespace {

// One family's buy button: the coin face with its price, and the advertisement face
// (greyed while no advertisement is ready); the coin face shows.
struct BuyButtonFaces {
    engine::GameObject& coin_face;
    engine::GameObject& ads_face;
    engine::Text& price;
    engine::Text& reward;
};
// Stacks both faces at the centre of one holder, so switching between them takes no more than
// turning one off and the other on.
BuyButtonFaces buy_button(engine::GameObject& parent, bool warriors, std::function<void()> buy_with_coins,
                          std::function<void()> buy_with_ads) {
    const char* family = warriors ? "WARRIOR" : "MONSTER";
    const glm::vec2 size = kBuyButtonSize;
    engine::GameObject& holder = ui_build::node(parent, warriors ? "WarriorBuy" : "MonsterBuy",
                                                buy_button_anchor(warriors), buy_button_position(warriors), size);

    const CoinFace coins = coin_face(holder, warriors ? "btn_warrior_" : "btn_monster_", warriors, {0.5f, 0.5f}, {0, 0},
                                     std::move(buy_with_coins));

    engine::Button& ads =
        button(holder, warriors ? "btn_warrior_ads" : "btn_monster_ads", {0.5f, 0.5f}, {0, 0}, size,
               {0.2f, 0.68f, 0.38f, 1.0f},
               std::move(buy_with_ads));
    caption(ads.game_object(), "Family", {0.5f, 0.0f}, {0, 62}, {280, 70}, family, 44.0f);
    engine::GameObject& tag = ui_build::node(ads.game_object(), "AdTag", {0.5f, 1.0f}, {-62, -58}, {96, 64});
    ui_build::panel(tag, kGold, 20.0f).raycast_target = false;
    caption(tag, "Caption", {0.5f, 0.5f}, {0, 0}, {96, 64}, "AD", 38.0f, kInk);
    engine::Text& reward = caption(ads.game_object(), "Reward", {0.5f, 1.0f}, {54, -58}, {120, 76}, "", 50.0f);
    // Greys the face out while no advertisement is ready.
    engine::GameObject& loading = ui_build::fill(ads.game_object(), "Loading");
    // Same radius as the button, 210 * 0.3 = 63, so the grey follows its corners. Presses pass
    // through it to the button beneath.
    ui_build::panel(loading, {0.1f, 0.1f, 0.14f, 0.45f}, size.y * 0.3f).raycast_target = false;
    loading.add_component<Fetch>();
    // Both faces lie in the same spot, so one must start hidden.
    ads.game_object().set_active(false);

    return {coins.button.game_object(), ads.game_object(), coins.price, reward};
}

}  // namespace

void buy_buttons(engine::GameObject& controls, BuyButtonWiring warriors, BuyButtonWiring monsters) {
    // The wirings are copies, but their handles are references, so the assignments below fill the
    // HUD's own fields. Each wiring is visited once, which lets its two callbacks be moved out.
    for (BuyButtonWiring* wiring : {&warriors, &monsters}) {
        const bool for_warriors = wiring == &warriors;
        const BuyButtonFaces faces =
            buy_button(controls, for_warriors, std::move(wiring->buy_with_coins), std::move(wiring->buy_with_ads));
        wiring->coin_face = &faces.coin_face;
        wiring->ads_face = &faces.ads_face;
        wiring->price = &faces.price;
        wiring->reward = &faces.reward;
    }
}

engine::GameObject& loading_cover(engine::GameObject& canvas) {
    engine::GameObject& loading = ui_build::fill(canvas, "loadingPanel");
    // Fully opaque, unlike the veil of modal(), so nothing of the old scene shows through.
    ui_build::panel(loading, {0.08f, 0.09f, 0.16f, 1.0f}, 0.0f);
    caption(loading, "Caption", {0.5f, 0.5f}, {0, 0}, {800, 120}, "Loading...", 64.0f);
    loading.set_active(false);
    return loading;
}

engine::ParticleEffect& confetti(engine::Scene& scene) {
    engine::GameObject& o = scene.create("confetti");
    // Placed 2.5 units above board slot 7 in world space; the effect is only set up here, not
    // played.
    o.transform.set_position(BoardLayout::slot_position(7) + glm::vec3(0.0f, 2.5f, 0.0f));
    auto& effect = o.add_component<engine::ParticleEffect>();
    effect.color = kGold;
    effect.count = 60;
    effect.duration = 2.0f;
    return effect;
}

engine::Text& title(engine::GameObject& card, std::string text) {
    // The card needs a RectTransform with its size already set. A card 900 wide gives a title 640
    // wide, leaving 130 free on each side, which makes room for the X of close_button().
    const float width = card.get_component<engine::RectTransform>()->size_delta.x;
    return caption(card, "Title", {0.5f, 0.0f}, {0, 80}, {width - 260, 110}, std::move(text), 76.0f, kGold);
}

engine::Button& close_button(engine::GameObject& card, std::string name, std::function<void()> on_click) {
    return captioned_button(card, std::move(name), {1.0f, 0.0f}, {-80, 80}, {104, 104}, {0.85f, 0.3f, 0.32f, 1.0f}, "X",
                            56.0f, std::move(on_click));
}

engine::Image& icon(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, float size,
                    std::string icon_name) {
    engine::GameObject& o = ui_build::node(parent, std::move(name), anchor, position, {size, size});
    engine::Image& image = ui_build::panel(o, glm::vec4(1.0f), 0.0f);
    image.icon = std::move(icon_name);
    image.raycast_target = false;
    return image;
}

engine::Image& bar(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   glm::vec4 fill_color) {
    engine::GameObject& track = ui_build::node(parent, std::move(name), anchor, position, size);
    ui_build::panel(track, kTrack, size.y * 0.5f).raycast_target = false;
    // The fill is 4 smaller on each side, and its radius is half its own height: a bar 40 high has
    // a fill 32 high with radius 16.
    engine::GameObject& fill = ui_build::node(track, "Fill", {0.5f, 0.5f}, {0, 0}, size - glm::vec2(8.0f));
    engine::Image& image = ui_build::panel(fill, fill_color, (size.y - 8.0f) * 0.5f);
    image.raycast_target = false;
    image.fill_amount = 0.0f;
    return image;
}

engine::GameObject& scroll_list(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                                float spacing, engine::ScrollList*& scroll) {
    engine::GameObject& viewport = ui_build::node(parent, std::move(name), {0.5f, 0.0f}, position, size);
    ui_build::panel(viewport, kTrack, 30.0f);  // catches the drags between rows
    // Starts with no height and no rows; the caller adds rows to this object, not to the viewport.
    engine::GameObject& content = ui_build::node(viewport, "Content", {0.5f, 0.0f}, {0, 0}, {size.x, 0});
    auto& layout = content.add_component<engine::VerticalLayout>();
    layout.spacing = spacing;
    layout.padding_top = layout.padding_bottom = 20.0f;
    // Handed back through the reference parameter, since the return value is the content object.
    scroll = &viewport.add_component<engine::ScrollList>();
    scroll->content = content.get_component<engine::RectTransform>();
    return content;
}

engine::GameObject& badge(engine::GameObject& parent, float size) {
    // The offset grows with the dot: size 40 moves it 12 in from the right and 12 down, and the
    // mark gets font size 28.
    engine::GameObject& dot = ui_build::node(parent, "Badge", {1.0f, 0.0f}, {-size * 0.3f, size * 0.3f}, {size, size});
    ui_build::panel(dot, {0.95f, 0.22f, 0.25f, 1.0f}, size * 0.5f).raycast_target = false;
    caption(dot, "Mark", {0.5f, 0.5f}, {0, 0}, {size, size}, "!", size * 0.7f);
    dot.set_active(false);
    return dot;
}

engine::Image& side_button(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                           const char* icon, const char* label, float label_size, glm::vec4 color,
                           std::function<void()> on_click) {
    // The shape of the HUD's other side buttons (tasks, cards).
    engine::Button& b = button(parent, name, anchor, position, {170, 150}, color, std::move(on_click));
    engine::GameObject& picture = ui_build::node(b.game_object(), "Icon", {0.5f, 0.5f}, {0, -18}, {84, 84});
    engine::Image& image = ui_build::panel(picture, glm::vec4(1.0f), 0.0f);
    image.icon = icon;
    image.raycast_target = false;
    caption(b.game_object(), "Caption", {0.5f, 1.0f}, {0, -26}, {170, 44}, label, label_size);
    // Gives the owner the icon to change later; the button and the caption aren't handed back.
    return image;
}

}  // namespace hud_widgets
