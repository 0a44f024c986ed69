#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Image;

// A look an Image can be given at run time: its colour, its icon and the size it is
// drawn at when shown at native size (a tab that is selected, a button with none left).
struct Sprite {
    glm::vec4 color{1.0f};
    std::string icon;
    glm::vec2 native_size{0.0f};

    // Gives the image this look; with `native_size` also resizes the image's rect.
    void apply(Image& image, bool set_native_size = false) const;
};

}  // namespace engine
