/*
 * Turns pointer input into button taps and list scrolling on screen canvases. A press is raycast
 * once and remembers the button and scroll list above the hit; Update then follows the pointer
 * until the release, which either clicks the button or ends a scroll. The press may be tracked
 * before Update, by whoever first asks whether the UI holds the pointer. Looking up buttons by
 * name uses the same raycast, so it prefers one a tap would reach.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Handle<EventSystem> g_current;

bool blocks_pointer(const GameObject& o) {
    if (auto* image = o.get_component<Image>(); image && image->raycast_target) return true;
    if (auto* text = o.get_component<Text>(); text && text->raycast_target) return true;
    return false;
}

// The last drawn target under the point in this subtree: children are drawn after their
// parent and later siblings after earlier ones, so search in the reverse order.
GameObject* hit_in(GameObject& o, glm::vec2 point, bool canvas_root) {
    if (!o.active_self() || o.is_destroying()) return nullptr;
    // Raycast visits each canvas by its own sort order; entering it from here would hit it in its
    // parent's order.
    if (!canvas_root && o.get_component<Canvas>()) return nullptr;  // a nested canvas is hit on its own
    auto* rect = o.get_component<RectTransform>();
    // A clipping rect hides its children outside itself, such as rows scrolled out of view.
    // Without clipping, children can be hit beyond their parent's rect.
    if (!(rect && rect->clip_children && !rect->contains(point))) {
        const auto& children = o.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject* hit = hit_in(**it, point, false)) return hit;
    }
    if (rect && blocks_pointer(o) && rect->contains(point)) return &o;
    return nullptr;
}

template <class T>
T* nearest_above(GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* t = o->get_component<T>()) return t;
        // The canvas object itself is still searched, but nothing above it.
        if (o->get_component<Canvas>()) break;
    }
    return nullptr;
}

Button* button_under(glm::vec2 point) { return nearest_above<Button>(EventSystem::raycast(point)); }

bool on_screen_canvas(const GameObject& o) {
    const Canvas* canvas = Canvas::of(o);
    return canvas && canvas->render_mode == Canvas::RenderMode::Screen;
}

// "a/b" names an object b whose parent is a.
bool path_ends_with(const GameObject& o, std::string_view path) {
    const GameObject* at = &o;
    while (true) {
        // Compares from the end: for "Shop/Buy" the object must be named Buy, then its parent
        // Shop.
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->parent();
    }
}

}  // namespace

void EventSystem::OnEnable() { g_current = this; }

void EventSystem::OnDisable() {
    end_press();
    captured_ = false;
    // Another system may have been enabled since and must stay current.
    if (g_current == this) g_current.reset();
}

EventSystem* EventSystem::current() { return g_current.get(); }

GameObject* EventSystem::raycast(glm::vec2 canvas_point) {
    Engine* engine = Engine::current_or_null();
    if (!engine) return nullptr;
    std::vector<Canvas*> canvases = engine->find_objects_of_type<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return c->render_mode != Canvas::RenderMode::Screen; });
    // Stable, so canvases of equal order keep the order they were found in; the reverse walk below
    // then tries the later one first.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sort_order < b->sort_order; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = hit_in((*it)->game_object(), canvas_point, true)) return hit;
    return nullptr;
}

bool EventSystem::pointer_over_ui() {
    Engine* engine = Engine::current_or_null();
    return engine && raycast(engine->input().pointer_position()) != nullptr;
}

bool EventSystem::pointer_captured_by_ui() {
    EventSystem* system = current();
    if (!system) return false;
    // Makes the answer right for this frame even when asked before Update has run.
    system->track_press();
    return system->captured_;
}

void EventSystem::track_press() {
    Engine& engine = Engine::current();
    const std::uint64_t frame = engine.time().frame_count();
    // A second call in the same frame would start the press over.
    if (tracked_frame_ == frame) return;
    tracked_frame_ = frame;

    const Input& input = engine.input();
    if (input.pointer_pressed()) {
        end_press();
        const glm::vec2 at = input.pointer_position();
        GameObject* hit = raycast(at);
        // Any hit captures the pointer, including a plain image or a button that cannot be
        // clicked.
        captured_ = hit != nullptr;
        press_position_ = last_position_ = at;
        if (Button* button = nearest_above<Button>(hit); button && button->can_click()) {
            pressed_ = button;
            button->pressed_ = true;
        }
        scroll_ = nearest_above<ScrollList>(hit);
    } else if (!input.pointer_held() && !input.pointer_released()) {
        // Reached only when the pointer is neither held nor released, so the release frame still
        // counts as captured.
        captured_ = false;
    }
}

void EventSystem::Update() {
    track_press();
    const Input& input = Engine::current().input();
    // The press frame was handled by track_press; beyond it only held and release frames matter.
    if (input.pointer_pressed() || !(input.pointer_held() || input.pointer_released())) return;

    const glm::vec2 at = input.pointer_position();
    if (ScrollList* list = scroll_.get()) {
        if (!dragging_ && std::abs(at.y - press_position_.y) > drag_threshold) {
            dragging_ = true;
            if (Button* button = pressed_.get()) button->pressed_ = false;
            pressed_.reset();  // a scroll is not a tap
        }
        if (dragging_) {
            // With a threshold of 10, a press at 500 and a move to 515 scrolls by 15, not 5.
            list->scroll_by(at.y - last_position_.y);  // from the press on, so the row stays under the finger
            last_position_ = at;
        }
    }

    Button* pressed = pressed_.get();
    if (input.pointer_held()) {
        // Sliding off only lifts the button; pressed_ keeps it, so sliding back presses it again.
        if (pressed) pressed->pressed_ = button_under(at) == pressed;
        return;
    }
    // Cleared before the click, so the handler starts with no press pending. The local pointer
    // keeps the button for the checks below, which are repeated because it may have been disabled
    // while held.
    end_press();
    if (pressed && pressed->can_click() && button_under(at) == pressed) pressed->clicked();
}

// Leaves captured_ alone, since the release frame still belongs to the UI.
void EventSystem::end_press() {
    if (Button* button = pressed_.get()) button->pressed_ = false;
    pressed_.reset();
    scroll_.reset();
    dragging_ = false;
}

Button* EventSystem::find_button(std::string_view name) {
    Engine* engine = Engine::current_or_null();
    if (!engine) return nullptr;
    Button* first = nullptr;
    for (Button* button : engine->find_objects_of_type<Button>()) {
        if (!path_ends_with(button->game_object(), name) || !on_screen_canvas(button->game_object())) continue;
        auto* rect = button->get_component<RectTransform>();
        // Several buttons may match; one that a tap at its centre would reach wins over one that
        // is covered.
        if (rect && button_under(rect->rect().center()) == button) return button;
        if (!first) first = button;
    }
    // With no reachable match, the first covered one is returned, or null if no name matched.
    return first;
}

std::optional<glm::vec2> EventSystem::button_center(std::string_view name) {
    Button* button = find_button(name);
    if (!button) return std::nullopt;
    auto* rect = button->get_component<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->rect().center();
}

}  // namespace engine
