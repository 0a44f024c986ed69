#include "game/battle/FloatingText.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/battle/CameraRotateCanvas.h"
#include "game/battle/CoinTextPlaces.h"

namespace ui_build = engine::ui_build;

namespace {

constexpr glm::vec2 kCanvasPixels{240.0f, 100.0f};
constexpr float kCanvasScale = 0.01f;
constexpr float kTowardsCamera = -0.3f;  // drawn in front of the creature it floats over
constexpr glm::vec2 kShadowOffset{4.0f, 4.0f};
constexpr glm::vec4 kShadow{0.12f, 0.07f, 0.02f, 0.85f};
constexpr float kCaptionRoom = 6.0f;  // canvas pixels kept free on either side of a caption

// One drawn line of the text: its place and colour at birth.
struct Line {
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Text> text;
    glm::vec2 start;
    float alpha;
};

}  // namespace

engine::GameObject& FloatingText::instantiate(engine::GameObject& over) const {
    engine::GameObject& root = over.add_child("TextCoin");
    // Clears the turn inherited from the creature, so that the height and any sideways shift do
    // not follow its facing.
    root.transform.set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject& canvas_object = root.add_child("Canvas");
    canvas_object.transform.set_local_position({0.0f, height, 0.0f});
    // At this scale the 240 by 100 pixel canvas measures 2.4 by 1 world units, if nothing above it
    // is scaled.
    canvas_object.transform.set_local_scale(glm::vec3(kCanvasScale));
    canvas_object.add_component<engine::RectTransform>();
    auto& canvas = canvas_object.add_component<engine::Canvas>();
    canvas.render_mode = engine::Canvas::RenderMode::World;
    canvas.reference_resolution = kCanvasPixels;
    canvas_object.add_component<CameraRotateCanvas>().OffsetToCamera = kTowardsCamera;
    // A dark copy just behind the caption keeps it readable over grass and creatures alike.
    engine::GameObject& shadow = ui_build::node(canvas_object, "Shadow", {0.5f, 0.5f}, kShadowOffset, kCanvasPixels);
    ui_build::label(shadow, "", font_size, kShadow, true);
    engine::GameObject& caption = ui_build::node(canvas_object, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, kCanvasPixels);
    ui_build::label(caption, "", font_size, color, true);
    return root;
}

void FloatingText::show(engine::GameObject& text, const std::string& caption, float seconds) const {
    std::vector<Line> lines;
    for (const char* name : {"Canvas/Shadow", "Canvas/Caption"}) {
        engine::GameObject* o = text.find(name);
        auto* label = o ? o->get_component<engine::Text>() : nullptr;
        auto* rect = o ? o->get_component<engine::RectTransform>() : nullptr;
        if (!label || !rect) continue;
        label->text = caption;
        lines.push_back({rect, label, rect->anchored_position, label->color.a});
    }
    // Texts born close together, or next to a health bar, start higher or aside, so that none
    // overlaps another or a bar. A long sum ("15851$") takes more room than "10$".
    if (engine::GameObject* canvas = text.find("Canvas")) {
        // The shadow is the caption again, in the same font: measured once.
        const float width = lines.empty() ? 0.0f : lines.front().text->preferred_width();
        const float half_width = (width * 0.5f + kShadowOffset.x + kCaptionRoom) * kCanvasScale;
        const glm::vec3 offset =
            coin_text_places::offset_for(text, canvas->transform.position(), half_width, rise * kCanvasScale, seconds);
        canvas->transform.set_local_position(canvas->transform.local_position() + offset);
    }
    const engine::Handle<engine::GameObject> owner = &text;
    engine::tween::value(text, 0.0f, 1.0f, seconds,
                         [lines, rise = rise](float t) {
                             // Up fast, then slower; the last third fades out.
                             const float up = rise * (1.0f - (1.0f - t) * (1.0f - t));
                             const float fade = std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f);
                             for (const Line& line : lines) {
                                 if (line.rect) line.rect->anchored_position.y = line.start.y - up;
                                 if (line.text) line.text->color.a = line.alpha * fade;
                             }
                         })
        .on_complete([owner] {
            if (owner) owner->destroy();
        });
}
