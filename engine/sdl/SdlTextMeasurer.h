#pragma once
#include "engine/sdl/SdlTextCache.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::sdl {

// Widths of captions as the fonts will draw them, so layouts that size to their text
// (price tags, counters with icons) fit what is on screen.
class SdlTextMeasurer final : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlTextCache& text) : text_(text) {}
    float text_width(std::string_view utf8, float font_size, bool bold) const override {
        return text_.measure(utf8, font_size, bold).x;
    }

private:
    SdlTextCache& text_;
};

}  // namespace engine::sdl
