/*
 * Draws a canvas by walking its object tree depth first. Each object paints its image, then its
 * text, then its children, so later siblings land on top. A Look, copied at each level, carries
 * down the greying, the colour multiplier and the raised image set by buttons above, and the
 * painter handed down may be a shifted one while a button is pressed. screen_canvases selects and
 * sorts the canvases that can be given to draw.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FramedPainter.h"
#include "engine/render/Pen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kButtonLip = 8.0f;         // the raised edge under a button face
constexpr float kLineHeightPerEm = 1.17f;  // lines of captions, as the fonts set them
constexpr float kTextMargin = 0.15f;       // ems kept free on each side of a caption in its box

PaintRect paint_rect(const Rect& r) { return {r.min(), r.max()}; }

}  // namespace

glm::vec4 CanvasDrawer::Look::apply(const glm::vec4& c) const {
    // Greying comes before the multiplier and leaves alpha alone. The grey aimed at is kept off
    // the extremes: black goes towards 0.1 and white towards 0.95.
    const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const glm::vec3 greyed = glm::mix(glm::vec3(c), glm::vec3(luma * 0.85f + 0.1f), grey);
    return glm::vec4(greyed, c.a) * multiply;
}

std::vector<const Canvas*> CanvasDrawer::screen_canvases(Engine& engine) {
    std::vector<const Canvas*> out;
    for (const Canvas* c : engine.find_objects_of_type<Canvas>()) {
        // A canvas inside another is drawn as part of it.
        const GameObject* parent = c->game_object().parent();
        if (c->render_mode == Canvas::RenderMode::Screen && !(parent && Canvas::of(*parent))) out.push_back(c);
    }
    // Stable, so canvases with equal sort_order keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    return out;
}

void CanvasDrawer::draw(const Canvas& canvas, Painter& painter) { draw_object(canvas.game_object(), painter, Look{}); }

void CanvasDrawer::draw_object(const GameObject& object, Painter& painter, const Look& parent_look) {
    // Children are reached only from here, so this hides the whole subtree. The object's own flag
    // is enough, as those between it and the canvas were checked on the way down.
    if (!object.active_self()) return;
    Look look = parent_look;
    const RectTransform* rect = object.get_component<RectTransform>();
    const Button* button = object.get_component<Button>();
    const Image* image = object.get_component<Image>();
    bool pressed = false;
    if (button) {
        if (!button->interactable) {
            // Taking the maximum keeps nested disabled buttons at 0.75 grey, while the multiplier
            // does stack: 0.85 twice gives about 0.72.
            look.grey = std::max(look.grey, 0.75f);
            look.multiply *= glm::vec4(0.85f, 0.85f, 0.85f, 0.8f);
        } else if (button->is_pressed()) {
            pressed = true;
            look.multiply *= glm::vec4(0.82f, 0.82f, 0.82f, 1.0f);
        }
    }
    // draw_image compares this pointer with its own image, so the target may sit on the button or
    // on an object below it. A nested button replaces the value for its own subtree.
    if (button) look.raised = button->interactable && !pressed ? button->target() : nullptr;
    // A pressed button sinks onto its lip, taking its caption with it.
    FramedPainter sunk(painter, {0.0f, pressed ? kButtonLip * 0.75f : 0.0f}, {1.0f, 1.0f});
    // The clip and the children below use face as well, so everything under the button moves by
    // the same 8 * 0.75 = 6 units.
    Painter& face = pressed ? static_cast<Painter&>(sunk) : painter;

    if (rect) {
        if (image) draw_image(*image, *rect, face, look);
        if (const Text* text = object.get_component<Text>()) draw_text(*text, *rect, face, look);
    }
    // Pushed after the object's own image and text, so it limits only the children. Without the
    // matching pop it would also cut whatever is drawn next.
    const bool clip = rect && rect->clip_children;
    if (clip) face.push_clip(paint_rect(rect->rect()));
    for (const auto& child : object.children()) draw_object(*child, face, look);
    if (clip) face.pop_clip();
}

void CanvasDrawer::draw_image(const Image& image, const RectTransform& rect, Painter& painter, const Look& look) {
    const bool raised = look.raised == &image;
    const glm::vec4 color = look.apply(image.color);
    // Leaves before any clip is pushed, so pushes and pops stay paired.
    if (color.a <= 0.0f || image.fill_amount <= 0.0f) return;
    const Rect r = rect.rect();
    const PaintRect box = paint_rect(r);
    const Pen pen(painter);
    const float fill = std::clamp(image.fill_amount, 0.0f, 1.0f);
    const bool partial = fill < 1.0f;
    const bool radial = image.fill_method == Image::FillMethod::Radial;
    // A plain bar filling up keeps its rounded ends: the shown part is drawn as a shape of its own.
    if (partial && !radial && image.icon.empty()) {
        PaintRect shown = box;
        // Horizontal grows from the left edge, the other case from the bottom up, as y runs
        // downward: a box from y 100 to 200 at fill 0.25 shows 175 to 200.
        if (image.fill_method == Image::FillMethod::Horizontal) shown.max.x = box.min.x + r.width * fill;
        else shown.min.y = box.max.y - r.height * fill;
        const glm::vec2 size = shown.size();
        // The radius is capped by the shown part, not the full box: a bar 200 by 20 with radius 10
        // is 10 wide at fill 0.05 and gets radius 5.
        pen.rounded_rect(shown.min, shown.max, std::min(image.corner_radius, std::min(size.x, size.y) * 0.5f), color);
        return;
    }
    // Only images with an icon get this far. The icon is drawn at full size and cut by a clip,
    // since fitting it into the shown part would squeeze it.
    if (partial && !radial) {
        PaintRect shown = box;
        if (image.fill_method == Image::FillMethod::Horizontal) shown.max.x = box.min.x + r.width * fill;
        else shown.min.y = box.max.y - r.height * fill;
        painter.push_clip(shown);
    }
    if (!image.icon.empty()) {
        // Without a library, or for an unknown name, a rounded box stands in. The factor removes
        // green, so a white tint shows as magenta.
        if (!art_ || !art_->draw_icon(image.icon, box, color, painter))
            pen.rounded_rect(box.min, box.max, std::min(r.width, r.height) * 0.2f, color * glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
        if (partial && radial) {  // a cooldown sweep over what is not yet filled
            // The fill begins at -pi/2 and the sweep covers what is left of the turn, up to 3/2
            // pi: at fill 0.25 it starts at 0 and darkens the other three quarters.
            const float start = -kPi * 0.5f + fill * 2.0f * kPi;
            pen.pie(box.center(), std::min(r.width, r.height) * 0.5f, start, kPi * 1.5f, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f * color.a));
        }
    } else if (partial && radial) {
        pen.pie(box.center(), std::min(r.width, r.height) * 0.5f, -kPi * 0.5f, -kPi * 0.5f + fill * 2.0f * kPi, color);
    } else {
        const float radius = std::min(image.corner_radius, std::min(r.width, r.height) * 0.5f);
        // The same shape, 8 units lower and shaded, goes down first so that the face covers all
        // but its bottom edge.
        if (raised) pen.rounded_rect(box.min + glm::vec2(0.0f, kButtonLip), box.max + glm::vec2(0.0f, kButtonLip), radius, shade(color, 0.62f));
        // A faint sheen on the top half gives panels and buttons some body; backdrops stay flat.
        pen.rounded_rect(box.min, box.max, radius, color);
        // The height limits leave out thin bars and large backdrops, and the alpha test leaves out
        // see-through or fading images. On a box 100 high the sheen runs from 4 to 42 below the
        // top.
        if (r.height >= 24.0f && r.height <= 400.0f && color.a >= 0.99f)
            pen.rounded_rect(box.min + glm::vec2(radius * 0.5f, 4.0f), {box.max.x - radius * 0.5f, box.min.y + r.height * 0.42f},
                             std::max(0.0f, radius - 4.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.12f));
    }
    if (partial && !radial) painter.pop_clip();
}

void CanvasDrawer::draw_text(const Text& text, const RectTransform& rect, Painter& painter, const Look& look) {
    const glm::vec4 color = look.apply(text.color);
    if (color.a <= 0.0f || text.text.empty()) return;
    const Rect r = rect.rect();
    float scale = rect.canvas_scale().y;
    // Widths are measured at the unscaled font_size and multiplied by scale afterwards, so
    // shrinking below needs only one factor and no new measuring.
    float size = text.font_size * scale;
    const TextMeasurer& measurer = TextMeasurer::current();
    float line_height = size * kLineHeightPerEm;

    struct Line {
        std::size_t first, last;  // runs [first, last)
        float width = 0.0f;
    };
    const std::vector<TextRun>& runs = text.runs();
    // Starts with one open line. A break closes it and opens the next behind itself, so it belongs
    // to neither: text, break, text gives [0, 1) and [2, 3). Two breaks in a row leave an empty
    // line that still takes up height.
    std::vector<Line> lines{{0, 0, 0.0f}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].kind == TextRun::Kind::LineBreak) {
            lines.back().last = i;
            lines.push_back({i + 1, i + 1, 0.0f});
            continue;
        }
        lines.back().width += runs[i].kind == TextRun::Kind::Text ? measurer.text_width(runs[i].text, text.font_size, text.bold) * scale
                                                                  : measurer.icon_width(text.font_size) * scale;
        lines.back().last = i + 1;
    }

    // A caption wider than its box, less a margin, is set smaller so it never touches the edges.
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // At size 40 in a box 200 wide, room is 200 - 2 * 0.15 * 40 = 188; a widest line of 235 gives
    // fit 0.8 and size 32. All lines shrink alike. In a box narrower than its margins room is not
    // positive and the size stays.
    const float room = r.width - 2.0f * kTextMargin * size;
    if (room > 0.0f && widest > room) {
        const float fit = room / widest;
        scale *= fit;
        size *= fit;
        line_height *= fit;
        for (Line& line : lines) line.width *= fit;
    }
    // Worked out after the shrinking, so the alignment uses the final height. Top is the case
    // neither test below changes.
    const float block = line_height * static_cast<float>(lines.size());
    float y = r.y;
    if (text.v_align == Text::VAlign::Middle) y = r.y + (r.height - block) * 0.5f;
    if (text.v_align == Text::VAlign::Bottom) y = r.y + r.height - block;
    TextStyle style;
    style.size = size;
    style.bold = text.bold;
    for (const Line& line : lines) {
        float x = r.x;
        if (text.h_align == Text::HAlign::Center) x = r.x + (r.width - line.width) * 0.5f;
        if (text.h_align == Text::HAlign::Right) x = r.x + r.width - line.width;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const TextRun& run = runs[i];
            if (run.kind == TextRun::Kind::Icon) {
                const float w = measurer.icon_width(text.font_size) * scale;
                // Centred in the line and inset by 4 percent of w on each side, so that neighbours
                // do not touch, while x still advances by the full w.
                const PaintRect box{{x + w * 0.04f, y + (line_height - w) * 0.5f + w * 0.04f},
                                    {x + w * 0.96f, y + (line_height + w) * 0.5f - w * 0.04f}};
                // Tinted from white, not from the caption's colour, though look still greys it
                // with the rest. If nothing is drawn the gap remains, because x moves on either
                // way.
                if (art_) art_->draw_icon(run.icon, box, look.apply(glm::vec4(1.0f, 1.0f, 1.0f, color.a)), painter);
                x += w;
                continue;
            }
            // Bold captions sit on a soft shadow so they read over any background.
            if (text.bold) {
                // Painted before the caption so that it lies beneath, with its alpha tied to the
                // caption's so both fade together.
                style.color = glm::vec4(0.0f, 0.0f, 0.0f, 0.35f * color.a);
                painter.text(run.text, {x, y + size * 0.07f}, style, TextAlign::Left);
            }
            style.color = color;
            painter.text(run.text, {x, y}, style, TextAlign::Left);
            // Has to match the measure used for the line width above, or centred and right-aligned
            // lines would drift.
            x += measurer.text_width(run.text, text.font_size, text.bold) * scale;
        }
        y += line_height;
    }
}

}  // namespace engine
