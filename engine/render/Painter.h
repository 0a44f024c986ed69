#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// A point of a filled triangle, in canvas pixels (origin top left), with its colour.
struct PaintVertex {
    glm::vec2 position;
    glm::vec4 color;
};

struct PaintRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 32.0f;  // em size in canvas pixels (a line is about 1.16 of it tall)
    glm::vec4 color{1.0f};
    bool bold = false;
};

// The few things every drawing in the game is made of: coloured triangles, a line
// of text, and a clip rectangle. The SDL back end batches them; art is written
// against this only, so it never sees the platform.
class Painter {
public:
    virtual ~Painter() = default;
    // Fills triangles given as consecutive triples of vertices.
    virtual void triangles(std::span<const PaintVertex> vertices) = 0;
    // Fills a simple outline (convex or not, either winding) as one shape, its colour
    // running from `top` at its highest point to `bottom` at its lowest. One shape has no
    // inner edges, so a translucent one shows no seams; a painter that can smooths its rim.
    // This one cuts it into triangles.
    virtual void fill(std::span<const glm::vec2> outline, const glm::vec4& top, const glm::vec4& bottom);
    // One line of text; `anchor` is the top of the line box at its left, centre or right.
    virtual void text(std::string_view utf8, glm::vec2 anchor, const TextStyle& style, TextAlign align) = 0;
    // Width and line height of one line of text.
    virtual glm::vec2 measure_text(std::string_view utf8, const TextStyle& style) = 0;
    // Clips everything drawn until the matching pop; nested clips intersect.
    virtual void push_clip(const PaintRect& rect) = 0;
    virtual void pop_clip() = 0;
    // Marks what was just drawn in `rect` (a level badge) as something nothing drawn later
    // in the frame may cover. Painters that check coverage keep it; others ignore it.
    virtual void keep_clear(const PaintRect& rect) { (void)rect; }

    // A drawing that looks the same whenever `key` is the same (a creature in one frame
    // of one pose): `draw` paints it with its origin at the point it is given, within
    // `bounds` around that origin. A painter that keeps pictures paints it once and
    // then only places the kept picture at `at`; this one simply draws it there.
    using PictureDraw = std::function<void(Painter& painter, glm::vec2 origin)>;
    virtual void picture(std::uint64_t key, glm::vec2 at, const PaintRect& bounds, const PictureDraw& draw) {
        (void)key;
        (void)bounds;
        draw(*this, at);
    }
};

}  // namespace engine
