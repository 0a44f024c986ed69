#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// An engine with one screen canvas and an event system, and a finger to tap with.
class UiScene {
public:
    Engine engine{std::make_unique<MemorySettingsStore>()};
    GameObject& canvas = make_canvas("Canvas", 0);

    UiScene() { engine.active_scene().create("EventSystem").add_component<EventSystem>(); }

    GameObject& make_canvas(std::string name, int sort_order) {
        GameObject& root = engine.active_scene().create(std::move(name));
        root.add_component<Canvas>().sort_order = sort_order;
        root.add_component<RectTransform>();
        return root;
    }

    // A child placed by its top-left corner and size, as most tests want it.
    static RectTransform& place(GameObject& object, Rect at) {
        auto& rect = object.add_component<RectTransform>();
        rect.anchor_min = rect.anchor_max = rect.pivot = glm::vec2(0.0f);
        rect.anchored_position = at.min();
        rect.size_delta = at.size();
        return rect;
    }
    static GameObject& panel(GameObject& parent, std::string name, Rect at) {
        GameObject& object = parent.add_child(std::move(name));
        place(object, at);
        object.add_component<Image>();
        return object;
    }

    // A button that counts its clicks under its name in `clicks`.
    Button& button(GameObject& parent, const std::string& name, Rect at) {
        auto& b = panel(parent, name, at).add_component<Button>();
        b.on_click.add_listener([this, name] { ++clicks[name]; });
        return b;
    }
    std::map<std::string, int> clicks;

    void press(glm::vec2 at) { send(InputEvent::Kind::PointerDown, at); }
    void move(glm::vec2 at) { send(InputEvent::Kind::PointerMove, at); }
    void release(glm::vec2 at) { send(InputEvent::Kind::PointerUp, at); }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }

private:
    void send(InputEvent::Kind kind, glm::vec2 at) {
        engine.input().push({kind, at});
        engine.step();
    }
};

}  // namespace engine::test
