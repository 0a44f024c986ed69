#pragma once

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The loading face of a rewarded-ad button, shared by Fetch and LoadingRewardAd: while an
// ad is loading the button cannot be pressed and its loading image shows.
namespace reward_button_loading {

// The nearest button on this object or above it, or null.
engine::Button* enclosing_button(engine::GameObject& object);
// Shows or hides the image without deactivating its object (whose behaviours must keep
// running): a hidden image is fully transparent, a shown one has `shown_alpha`.
void show(engine::Image* image, engine::Button* button, bool loading, float shown_alpha);

}  // namespace reward_button_loading
