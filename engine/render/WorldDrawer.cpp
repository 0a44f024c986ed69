/*
 * Turns the scene into one back-to-front list of things to paint. Each draw gathers visuals,
 * playing particle effects and world-mode canvases with their depth and flat layer, sorts them,
 * then hands each to the routine for its kind. Visuals go through a VisualSight, the summary the
 * art library draws from; the cover query builds the same summary without touching the list. With
 * no art library, or when it declines a visual, a marker is painted instead.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/FramedPainter.h"
#include "engine/render/Pen.h"
#include "engine/render/Visual.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"

namespace engine {

namespace {

// Canvas pixels per world unit at a point, measured along the camera's up.
float pixels_per_unit(const Camera& camera, const glm::vec3& at, const glm::vec3& screen) {
    // The camera's up is at right angles to its view, so the shifted point keeps its depth and the
    // length is the scale there: one unit landing 80 pixels higher gives 80.
    const glm::vec3 up = camera.world_to_screen(at + camera.transform().up());
    return glm::length(glm::vec2(up) - glm::vec2(screen));
}

float fraction(float x) { return x - std::floor(x); }

}  // namespace

void WorldDrawer::draw(Engine& engine, const Camera& camera, Painter& painter) {
    items_.clear();
    drawn_ = 0;
    const float near_limit = camera.near_clip;
    for (const Visual* v : engine.find_objects_of_type<Visual>()) {
        const float depth = camera.world_to_screen(v->transform().position()).z;
        const int layer = art_ ? art_->flat_layer(*v) : -1;
        // A flat ground may run under the camera and still be seen: its art cuts it.
        if (depth < near_limit && layer < 0) continue;
        // The bias shifts the place in the order only; the near test above uses the true depth.
        items_.push_back({depth + v->sort_bias, layer, v, nullptr, nullptr});
    }
    for (const ParticleEffect* p : engine.find_objects_of_type<ParticleEffect>()) {
        if (!p->is_playing()) continue;
        const float depth = camera.world_to_screen(p->transform().position()).z;
        // With all three at depth 5 and no bias, an upright visual sorts at 5, a world canvas at
        // 4.99 and a burst at 4.98, so the burst is painted last.
        if (depth >= near_limit) items_.push_back({depth - 0.02f, -1, nullptr, p, nullptr});  // over its creature
    }
    for (const Canvas* c : engine.find_objects_of_type<Canvas>()) {
        if (c->render_mode != Canvas::RenderMode::World) continue;
        const float depth = camera.world_to_screen(c->transform().position()).z;
        if (depth >= near_limit) items_.push_back({depth - 0.01f, -1, nullptr, nullptr, c});
    }
    // Stable, so items equal in layer and depth stay in the order gathered: visuals, then bursts,
    // then canvases.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Flat layers first, lowest first; upright (-1) sorts as the highest layer.
        const unsigned la = static_cast<unsigned>(a.flat_layer), lb = static_cast<unsigned>(b.flat_layer);
        // As unsigned, -1 becomes the largest value, so layers 0, 2 and -1 are painted in just
        // that order.
        if (la != lb) return la < lb;
        return a.depth > b.depth;
    });
    const double time = engine.time().time();
    for (const Item& item : items_) {
        if (item.visual) draw_visual(*item.visual, camera, painter, time);
        if (item.burst) draw_burst(*item.burst, camera, painter);
        if (item.canvas) draw_world_canvas(*item.canvas, camera, painter);
        ++drawn_;
    }
    if (art_) art_->draw_world_overlay(painter);
}

// Asks the art about each flat visual and stops at the first that covers the whole area; two that
// cover it only jointly do not count. It reads the scene, not the list left by the last draw.
bool WorldDrawer::covers(Engine& engine, const Camera& camera, const PaintRect& area) const {
    if (!art_) return false;
    const double time = engine.time().time();
    for (const Visual* v : engine.find_objects_of_type<Visual>())
        if (art_->flat_layer(*v) >= 0 && art_->covers(sight_of(*v, camera, time), area)) return true;
    return false;
}

VisualSight WorldDrawer::sight_of(const Visual& visual, const Camera& camera, double time) {
    const GameObject& object = visual.game_object();
    const glm::vec3 position = object.transform.position();
    const glm::vec3 at = camera.world_to_screen(position);
    VisualSight sight{visual, object, camera, glm::vec2(at)};
    sight.depth = at.z;
    // A flat ground can have its position behind the camera, where projecting gives no usable
    // scale. Such a sight carries 0, so code that divides by the scale has to check for it.
    sight.pixels_per_unit = at.z > camera.near_clip ? pixels_per_unit(camera, position, at) : 0.0f;
    sight.world_size = visual.size * object.transform.lossy_scale();
    sight.time = time;
    // Facing: towards the screen side the object's forward points to; straight up the
    // screen (the player's side advancing) faces right, straight down faces left.
    const glm::vec3 ahead = camera.world_to_screen(position + object.transform.forward() * 0.5f);
    const glm::vec2 step = glm::vec2(ahead) - glm::vec2(at);
    // At 100 pixels per unit the half-unit step is about 50 pixels when it runs straight across
    // the screen and the threshold is 5, so a slight sideways lean does not decide the facing.
    const float side_threshold = std::max(2.0f, sight.pixels_per_unit * 0.05f);
    sight.facing = step.x > side_threshold ? 1.0f : step.x < -side_threshold ? -1.0f : step.y <= 0.0f ? 1.0f : -1.0f;
    if (const Animator* animator = object.get_component<Animator>()) {
        sight.pose = animator->current_state();
        sight.pose_time = animator->state_time();
        const float length = animator->current_length();
        sight.pose_progress = length > 0.0f ? std::clamp(animator->state_time() / length, 0.0f, 1.0f) : 0.0f;
    }
    return sight;
}

void WorldDrawer::draw_visual(const Visual& visual, const Camera& camera, Painter& painter, double time) {
    const VisualSight sight = sight_of(visual, camera, time);
    if (art_ && art_->draw_visual(sight, painter)) return;
    // Unknown drawing: a plain marker, so a missing piece of art is plain to see.
    const float r = std::max(6.0f, sight.pixels_per_unit * sight.world_size.y * 0.3f);
    // r is at least 6, so the marker has a visible size even at a scale of 0. Canvas y grows
    // downwards, so the diamond stands on the anchor, 2r tall.
    Pen(painter).translated(sight.anchor).quad({0.0f, -2.0f * r}, {r, -r}, {0.0f, 0.0f}, {-r, -r}, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
}

// No spark is stored between frames: each is worked out again from its index, the burst's position
// and the time, so the pseudo-random values must not depend on the time.
void WorldDrawer::draw_burst(const ParticleEffect& burst, const Camera& camera, Painter& painter) {
    const float t = std::clamp(burst.time_since_play() / std::max(burst.duration, 1e-3f), 0.0f, 1.0f);
    const glm::vec3 origin = burst.transform().position();
    const glm::vec3 at = camera.world_to_screen(origin);
    const float ppu = pixels_per_unit(camera, origin, at);
    const Pen pen(painter);
    const glm::vec4 color = burst.color;
    // A flash ring first, then sparks flung out and falling back.
    if (t < 0.3f) {
        // k runs from 0 to 1 over the first 30% of the burst, while the ring grows from 0.15 to
        // 1.05 units, thins to one pixel and fades out.
        const float k = t / 0.3f;
        pen.arc(glm::vec2(at), ppu * (0.15f + 0.9f * k), ppu * 0.08f * (1.0f - k) + 1.0f, 0.0f, 6.2832f,
                with_alpha(mix_color(color, glm::vec4(1.0f), 0.5f), 0.7f * (1.0f - k)));
    }
    const float seed = fraction(origin.x * 0.731f + origin.z * 0.377f) * 6.2832f;
    const float spread = 1.0f - (1.0f - t) * (1.0f - t);
    for (int i = 0; i < burst.count; ++i) {
        const float h1 = fraction(std::sin(i * 12.9898f + seed) * 43758.547f);
        const float h2 = fraction(std::sin(i * 78.233f + seed) * 12543.853f);
        const float angle = i * 2.39996f + seed;
        const float reach = (0.5f + 0.9f * h1) * spread;
        // Starts 0.3 up, climbs and falls back. With h2 at 0 it turns negative from about t =
        // 0.58, and the clamp below then holds the spark at the origin's height.
        const float rise = (1.0f + 1.4f * h2) * t - 2.6f * t * t + 0.3f;
        const glm::vec3 p = camera.world_to_screen(origin + glm::vec3(std::cos(angle) * reach, std::max(rise, 0.0f), std::sin(angle) * reach));
        // The origin passed the near test in draw, but a spark flung towards the camera may not.
        if (p.z < camera.near_clip) continue;
        const float size = std::max(1.5f, ppu * 0.07f * (1.0f - 0.6f * t) * (0.7f + 0.6f * h2));
        const glm::vec4 spark = with_alpha(i % 3 == 0 ? mix_color(color, glm::vec4(1.0f), 0.6f) : color, color.a * (1.0f - t * t));
        const glm::vec2 c(p);
        if (i % 2 == 0)
            pen.quad(c + glm::vec2(0.0f, -size * 1.6f), c + glm::vec2(size, 0.0f), c + glm::vec2(0.0f, size * 1.6f), c + glm::vec2(-size, 0.0f), spark);
        else
            pen.circle(c, size, spark);
    }
}

void WorldDrawer::draw_world_canvas(const Canvas& canvas, const Camera& camera, Painter& painter) {
    // The game turns world canvases to face the camera, so their pixels map to the screen
    // by a move and a scale.
    const glm::vec2 size = canvas.size();
    const glm::vec3 origin = camera.world_to_screen(canvas.world_point({0.0f, 0.0f}));
    const glm::vec3 right = camera.world_to_screen(canvas.world_point({size.x, 0.0f}));
    const glm::vec3 down = camera.world_to_screen(canvas.world_point({0.0f, size.y}));
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    glm::vec2 corner(origin), scale{(right.x - origin.x) / size.x, (down.y - origin.y) / size.y};
    // Seen from behind, it is still read from the front, as a billboard is.
    if (scale.x < 0.0f) {
        // With a width of 100, the origin at x 300 and the right edge at 200, the scale is -1;
        // starting from 200 with scale 1 fills the same strip unmirrored.
        corner.x = right.x;
        scale.x = -scale.x;
    }
    if (scale.y < 0.0f) {
        corner.y = down.y;
        scale.y = -scale.y;
    }
    FramedPainter framed(painter, corner, scale);
    canvases_.draw(canvas, framed);
}

}  // namespace engine
