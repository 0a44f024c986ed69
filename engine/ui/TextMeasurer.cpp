/*
 * Holds the current text measurer, falling back to an estimate that needs no fonts.
 */
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

class HeadlessTextMeasurer final : public TextMeasurer {
public:
    float text_width(std::string_view utf8, float font_size, bool) const override {
        std::size_t characters = 0;
        for (unsigned char byte : utf8)
            if ((byte & 0xC0) != 0x80) ++characters;  // continuation bytes belong to the character before
        // Counts code points, not bytes: "é" is two bytes but one character, so at size 40 it
        // measures 22.
        return 0.55f * font_size * static_cast<float>(characters);
    }
};

const HeadlessTextMeasurer g_headless;
// Not owned: the measurer must stay alive until it is replaced or uninstalled.
const TextMeasurer* g_installed = nullptr;

}  // namespace

const TextMeasurer& TextMeasurer::current() { return g_installed ? *g_installed : g_headless; }

void TextMeasurer::install(const TextMeasurer* measurer) { g_installed = measurer; }

}  // namespace engine
