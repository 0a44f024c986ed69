#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A piece of a caption as drawn: plain text, an inline icon, or a line break.
struct TextRun {
    enum class Kind { Text, Icon, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // Text runs
    std::string icon;  // Icon runs: the drawing's name, e.g. "ic_coin"
    int index = 0;     // Icon runs: the tag's index

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A caption inside its object's RectTransform, aligned within it.
// Inline icons are written as tags: "+50 <sprite="ic_coin" index=0>". A tag that is
// not well formed is shown as it stands, so a typo is visible rather than lost.
class Text final : public Component {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    std::string text;
    float font_size = 40.0f;  // canvas pixels
    glm::vec4 color{1.0f};    // rgba, 0..1
    HAlign h_align = HAlign::Center;
    VAlign v_align = VAlign::Middle;
    bool bold = false;
    bool raycast_target = false;  // captions let the pointer through to what is behind

    // The runs of `text`, parsed again only when the text has changed.
    const std::vector<TextRun>& runs() const;
    // Width of the widest line with the installed TextMeasurer.
    float preferred_width() const;

    static std::vector<TextRun> parse_runs(std::string_view text);

private:
    mutable std::string parsed_text_;
    mutable std::vector<TextRun> runs_;
};

}  // namespace engine
