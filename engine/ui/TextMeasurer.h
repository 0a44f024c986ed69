#pragma once
#include <string_view>

namespace engine {

// How wide text is drawn. The SDL back end installs one that asks its fonts; without
// one, a headless estimate is used: 0.55 x font_size per character, icons font_size.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in canvas pixels of one line of UTF-8 text.
    virtual float text_width(std::string_view utf8, float font_size, bool bold) const = 0;
    // Width of an inline icon; the renderer draws icons this wide.
    virtual float icon_width(float font_size) const { return font_size; }

    // The installed measurer, or the headless estimate.
    static const TextMeasurer& current();
    // Installs a measurer that stays owned by the caller; null restores the estimate.
    static void install(const TextMeasurer* measurer);
};

}  // namespace engine
