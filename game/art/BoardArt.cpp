#include "game/art/BoardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/ConvexClip.h"
#include "engine/render/Pen.h"
#include "engine/render/Visual.h"
#include "engine/world/Camera.h"

using engine::mix_color;
using engine::Pen;
using engine::rgb;
using engine::shade;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {

// A rectangle lying on the ground around the object, from (x0, z0) to (x1, z1) in its axes.
std::vector<vec2> ground_rect(const engine::VisualSight& sight, float x0, float z0, float x1, float z1) {
    // The corners go round the rectangle in order; swapping two of them would make the polygon
    // cross itself.
    const std::array<vec3, 4> corners = {vec3(x0, 0.0f, z0), vec3(x1, 0.0f, z0), vec3(x1, 0.0f, z1), vec3(x0, 0.0f, z1)};
    return sight.project_polygon(corners);
}

// A tinted visual keeps the drawing's own colours when its tint is plain white.
vec4 tinted(const vec4& base, const vec4& tint) {
    return glm::vec3(tint) == glm::vec3(1.0f) ? vec4(glm::vec3(base), base.a * tint.a) : base * tint;
}

}  // namespace

void BoardArt::ground(const engine::VisualSight& sight, engine::Painter& painter, std::vector<Stripe>& drawn) {
    const Pen pen(painter);
    const vec3 half = sight.world_size * 0.5f;
    // Mown stripes across the field; flat colours keep the software renderer on its fast path.
    constexpr float kStripeLength = 2.4f;  // world units
    const int stripes = std::max(1, static_cast<int>(std::round(sight.world_size.z / kStripeLength)));
    const vec4 light = tinted(rgb(0x8CCB5E), sight.visual.color), dark = tinted(rgb(0x7DBE52), sight.visual.color);
    // An opaque stripe reaches under the next one, which smooths its edge over this one's
    // colour instead of over whatever was on the screen before (the screen is not cleared
    // under a field that fills it).
    const float under_next = light.a >= 1.0f && dark.a >= 1.0f ? 0.05f * sight.world_size.z / stripes : 0.0f;
    for (int i = 0; i < stripes; ++i) {
        const float z0 = -half.z + sight.world_size.z * i / stripes;
        const float z1 = -half.z + sight.world_size.z * (i + 1) / stripes + (i + 1 < stripes ? under_next : 0.0f);
        Stripe band{ground_rect(sight, -half.x, z0, half.x, z1), i % 2 == 0 ? light : dark};
        pen.polygon(band.outline, band.color);
        drawn.push_back(std::move(band));
    }
}

bool BoardArt::ground_covers(const engine::VisualSight& sight, const engine::PaintRect& area) {
    if (sight.visual.color.a < 1.0f) return false;
    const vec3 half = sight.world_size * 0.5f;
    const auto outline = ground_rect(sight, -half.x, -half.z, half.x, half.z);
    if (outline.size() < 3) return false;
    // Every corner of the area, a pixel out, inside the outline (convex: on one side of every edge).
    const vec2 margin(1.0f);
    const std::array<vec2, 4> corners = {area.min - margin, vec2(area.max.x + 1.0f, area.min.y - 1.0f), area.max + margin,
                                         vec2(area.min.x - 1.0f, area.max.y + 1.0f)};
    float side = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 a = outline[i], edge = outline[(i + 1) % outline.size()] - a;
        for (const vec2 c : corners) {
            const float cross = edge.x * (c.y - a.y) - edge.y * (c.x - a.x);
            if (cross * side < 0.0f || cross == 0.0f) return false;
            side = cross;
        }
    }
    return true;
}

void BoardArt::cell(const engine::VisualSight& sight, engine::Painter& painter) {
    const vec3 half = sight.world_size * 0.5f;
    const bool lit = sight.visual.highlighted;
    const vec4 stone = tinted(lit ? rgb(0xFFF2B3) : rgb(0xE9DDB8), sight.visual.color);
    const vec4 rim = lit ? rgb(0xFFC933) : rgb(0xA88E5C);
    const float inset = lit ? 0.84f : 0.88f;
    // Raised tile: a darker side below the top face, the face with its rim, a sheen at the back.
    const std::array<std::vector<vec2>, 5> shapes = {
        ground_rect(sight, -half.x * 0.94f, -half.z * 0.94f - 0.06f, half.x * 0.94f, half.z * 0.94f - 0.06f),
        ground_rect(sight, -half.x * 0.94f, -half.z * 0.94f, half.x * 0.94f, half.z * 0.94f),
        ground_rect(sight, -half.x * inset, -half.z * inset, half.x * inset, half.z * inset),
        ground_rect(sight, -half.x * inset, half.z * inset * 0.55f, half.x * inset, half.z * inset),
        ground_rect(sight, -half.x * 1.04f, -half.z * 1.04f, half.x * 1.04f, half.z * 1.04f)};
    const std::array<vec4, 4> colors = {shade(rim, 0.72f), rim, stone, mix_color(stone, rgb(0xFFFFFF), 0.35f)};
    // A pulsing glow says "drop here".
    const int pulse_step = lit ? static_cast<int>(std::fmod(sight.time * 6.0 / 6.2832, 1.0) * 8.0) : 0;
    const float pulse = 0.5f + 0.5f * std::sin(pulse_step / 8.0f * 6.2832f);

    // The tile is kept as a picture: the board stands still while creatures move over it.
    vec2 lo(1e9f), hi(-1e9f);
    std::uint64_t key = 0xcbf29ce484222325ull;
    auto mix_in = [&key](std::int64_t value) { key = (key ^ static_cast<std::uint64_t>(value)) * 0x100000001b3ull; };
    for (const auto& shape : shapes)
        for (vec2 p : shape) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    if (lo.x > hi.x) return;
    for (const auto& shape : shapes)
        for (vec2 p : shape) {
            mix_in(std::lround((p.x - lo.x) * 4.0f));
            mix_in(std::lround((p.y - lo.y) * 4.0f));
        }
    for (const vec4& c : colors) mix_in(std::lround(c.r * 255) << 24 | std::lround(c.g * 255) << 16 | std::lround(c.b * 255) << 8 | std::lround(c.a * 255));
    mix_in(lit);
    mix_in(pulse_step);
    const vec2 margin(8.0f);
    painter.picture(key, {-margin, hi - lo + margin}, 1.0f, lo, vec2(1.0f), [&](engine::Painter& p, vec2 origin, vec2) {
        const Pen pen = Pen(p).translated(origin - lo);
        for (std::size_t i = 0; i < colors.size(); ++i) pen.polygon(shapes[i], colors[i]);
        if (lit) pen.polyline(shapes[4], 4.0f + 3.0f * pulse, engine::with_alpha(rgb(0xFFE066), 0.5f + 0.4f * pulse), true);
    });
}

void BoardArt::enemy_zone(const engine::VisualSight& sight, engine::Painter& painter, std::span<const Stripe> ground) {
    const Pen pen(painter);
    const vec3 half = sight.world_size * 0.5f;
    const vec4 tint = glm::vec3(sight.visual.color) == glm::vec3(1.0f) ? rgb(0xC0392B) : sight.visual.color;
    constexpr float kWash = 0.16f;
    const auto zone = ground_rect(sight, -half.x, -half.z, half.x, half.z);
    const bool opaque_ground =
        !ground.empty() && std::all_of(ground.begin(), ground.end(), [](const Stripe& s) { return s.color.a >= 1.0f; });
    if (!opaque_ground) pen.polygon(zone, engine::with_alpha(tint, kWash));
    else
        for (const Stripe& stripe : ground)
            if (const auto part = engine::clip_convex(zone, stripe.outline); !part.empty())
                pen.polygon(part, vec4(glm::vec3(mix_color(stripe.color, tint, kWash)), 1.0f));
    pen.polyline(zone, 4.0f, engine::with_alpha(tint, 0.55f), true);
}

void BoardArt::arrow(const engine::VisualSight& sight, engine::Painter& painter) {
    const Pen pen(painter);
    const float length = std::max({sight.world_size.x, sight.world_size.y, sight.world_size.z});
    const vec3 tail3 = sight.project({0.0f, 0.0f, -length * 0.5f});
    const vec3 head3 = sight.project({0.0f, 0.0f, length * 0.5f});
    // An end at or behind the near plane has no usable screen position, so the whole arrow is
    // dropped.
    if (tail3.z <= sight.camera.near_clip || head3.z <= sight.camera.near_clip) return;
    const vec2 tail(tail3), head(head3);
    const vec2 along = head - tail;
    const float len = glm::length(along);
    if (len < 1.0f) {  // flying straight at the camera: a dot
        pen.ellipse_outlined(head, vec2(4.0f), rgb(0xB0BEC5), rgb(0x1E1A24), 2.0f);
        return;
    }
    // Unit vectors along and across the arrow; the length check above keeps this division away
    // from zero. All the parts below are placed in multiples of the width along these two.
    const vec2 d = along / len, n(-d.y, d.x);
    // For example 100 pixels per unit and a length of 0.8 give a width of 4; the limits keep far
    // arrows visible and near ones slim.
    const float w = std::clamp(sight.pixels_per_unit * length * 0.05f, 2.0f, 7.0f);
    const vec4 ink = rgb(0x1E1A24);
    // The dark line is 3 wider, leaving a rim of 1.5 on each side. Both stop short of the head so
    // that the shaft does not poke through the tip.
    pen.line(tail, head - d * w * 2.0f, w + 3.0f, ink);
    pen.line(tail, head - d * w * 2.0f, w, rgb(0xB27A45));
    // Head and fletching.
    pen.triangle(head + d * w * 1.2f, head - d * w * 3.0f + n * w * 2.0f, head - d * w * 3.0f - n * w * 2.0f, ink);
    pen.triangle(head, head - d * w * 2.4f + n * w * 1.3f, head - d * w * 2.4f - n * w * 1.3f, rgb(0xCFD8DC));
    for (float side : {1.0f, -1.0f}) {
        pen.triangle(tail + d * w * 3.0f, tail + n * side * w * 2.2f, tail + d * w * 0.5f, ink);
        pen.triangle(tail + d * w * 2.6f, tail + n * side * w * 1.6f + d * w * 0.3f, tail + d * w * 0.9f, rgb(0xE53935));
    }
}
