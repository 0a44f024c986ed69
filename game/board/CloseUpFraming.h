#pragma once
#include <glm/vec2.hpp>

// Where the merge close-up points the camera and how wide its lens opens. The close-up's
// moves (a centre 1.8 above the cell, the camera 5 back from it along its view, the turns
// round it) were laid out for a creature of ReferenceHeight, the centre at its middle.
// The creatures of this scene are smaller: both distances shrink with the creature's
// drawn height, and the lens opens just enough that the whole creature, its width too
// in the tall portrait frame, fills most of the picture.
struct CloseUpFraming {
    static constexpr float ReferenceHeight = 3.6f;
    static constexpr float Raise = 1.8f;
    static constexpr float Distance = 5.0f;
    static constexpr float Fill = 0.72f;  // share of the frame's height the creature's drawing takes
    // The drawing's box is wider than the creature (room for its swing): the box may reach the frame's sides.
    static constexpr float WidthFill = 1.0f;

    float raise = Raise;
    float distance = Distance;
    float field_of_view = 50.0f;  // vertical, degrees

    // For a creature drawn `size` (width, height) in world units, seen in a frame of
    // `aspect` (width over height).
    static CloseUpFraming For(glm::vec2 size, float aspect);
};
