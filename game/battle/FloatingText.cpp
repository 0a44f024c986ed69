#include "game/battle/FloatingText.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "game/battle/CameraRotateCanvas.h"

namespace ui_build = engine::ui_build;

namespace {

constexpr glm::vec2 kCanvasPixels{240.0f, 100.0f};
constexpr float kCanvasScale = 0.01f;
constexpr float kTowardsCamera = -0.3f;  // drawn in front of the creature it floats over
constexpr glm::vec2 kShadowOffset{4.0f, 4.0f};
constexpr glm::vec4 kShadow{0.12f, 0.07f, 0.02f, 0.85f};

constexpr float kLineHeight = 0.5f;   // world units a caption needs above or below another
constexpr float kCaptionWidth = 1.0f;  // world units of a caption such as "120$"
constexpr int kMostLifts = 8;

// The texts floating now, so that a new one starts where its path never meets theirs.
struct Floating {
    engine::Handle<engine::GameObject> root;
    glm::vec3 start;   // world position of its line at birth, before it rises
    double born;
    float seconds;
    float rise;        // world units
};
std::vector<Floating>& floating() {
    static std::vector<Floating> live;
    return live;
}

// Up fast, then slower, over a life of 0..1.
float risen(float rise, float t) { return rise * (1.0f - (1.0f - t) * (1.0f - t)); }

// The smallest lift (whole lines) that keeps a text born now at `start` clear of every
// live text near it for as long as both are readable.
float clear_lift(const glm::vec3& start, float seconds, float rise, double now) {
    auto& live = floating();
    std::erase_if(live, [&](const Floating& f) { return !f.root || now - f.born >= f.seconds; });
    for (int lift = 0; lift < kMostLifts; ++lift) {
        const float up = static_cast<float>(lift) * kLineHeight;
        bool clear = true;
        for (const Floating& f : live) {
            if (std::abs(f.start.x - start.x) >= kCaptionWidth || std::abs(f.start.z - start.z) >= kLineHeight * 2.0f) continue;
            for (int i = 0; i <= 10 && clear; ++i) {
                const float t = static_cast<float>(i) / 10.0f;
                const float other_t = static_cast<float>((now - f.born) / f.seconds) + t * seconds / f.seconds;
                if (other_t >= 0.85f) break;  // faded by then
                const float mine = start.y + up + risen(rise, t), theirs = f.start.y + risen(f.rise, other_t);
                clear = std::abs(mine - theirs) >= kLineHeight;
            }
            if (!clear) break;
        }
        if (clear) return up;
    }
    return static_cast<float>(kMostLifts) * kLineHeight;
}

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
    root.transform.set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject& canvas_object = root.add_child("Canvas");
    canvas_object.transform.set_local_position({0.0f, height, 0.0f});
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
    // Texts born close together are staggered upwards so that none overlaps another.
    if (engine::GameObject* canvas = text.find("Canvas")) {
        const double now = engine::Engine::current().time().time();
        const float rise_units = rise * kCanvasScale;
        const glm::vec3 start = canvas->transform.position();
        const float lift = clear_lift(start, seconds, rise_units, now);
        canvas->transform.set_local_position(canvas->transform.local_position() + glm::vec3(0.0f, lift, 0.0f));
        floating().push_back({&text, start + glm::vec3(0.0f, lift, 0.0f), now, seconds, rise_units});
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
