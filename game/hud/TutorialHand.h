#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

// The animated hand of the move and merge tutorials: it slides from one board cell to
// another in 1 s, fades out in 0.5 s, rests 0.5 s and starts again, without end. The
// cells are asked for again at every start, so the hand follows the board when the
// player moves things around; it goes away once there is nothing left to point at.
class TutorialHand {
public:
    // The cells to drag between, by their place in the board's cell list, and where they stand in the world.
    struct Aim {
        int from = -1;
        int to = -1;
        glm::vec3 from_world{0.0f};
        glm::vec3 to_world{0.0f};
    };
    using Aiming = std::function<std::optional<Aim>()>;

    TutorialHand(engine::Handle<engine::GameObject>& hand, engine::Handle<engine::Camera>& cam,
                 engine::Handle<engine::RectTransform>& canvas, const std::string& tween_id);

    enum class Shown { Yes, NotImage, NotOnCanvas };
    // Shows the hand and starts its loop; with no screen rectangle or image, or a cell
    // with no place on the canvas, there is no hand. `lost` runs when a later round
    // finds nothing to point at any more (the hand has gone by then).
    Shown show(Aiming aiming, std::function<void()> lost);
    // Stops the loop, hides the hand and gives its image back its full alpha.
    void hide();

    bool shown() const;
    const std::optional<Aim>& aim() const { return aim_; }
    // A world point as a point of the canvas rectangle, through the camera's screen
    // point; nothing when the point lies behind the camera.
    std::optional<glm::vec2> WorldSpaceToLocalPointInCanvas(const glm::vec3& world) const;

private:
    // Takes the next aim; false when there is none or it cannot be drawn.
    bool take_aim();
    // The hand's look at `seconds` into its 2-second loop.
    void pose(float seconds);

    engine::Handle<engine::GameObject>& hand_;
    engine::Handle<engine::Camera>& cam_;
    engine::Handle<engine::RectTransform>& canvas_;
    const std::string& tween_id_;
    Aiming aiming_;
    std::function<void()> lost_;
    std::optional<Aim> aim_;
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    float last_seconds_ = 0.0f;
};
