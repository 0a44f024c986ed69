/*
 * Turns sRGB colours into what a player with red-green colour blindness would see: decode to
 * linear light, multiply by the matrix from model(), clamp and encode again. seen_with() computes
 * this directly for one colour, while simulate_vision() replaces both curves with tables for whole
 * pictures. Both return at once for Vision::Normal, so those colours keep their exact values.
 */
#include "engine/render/ColorVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float to_linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float to_srgb(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Rows of the model's matrix: each output channel from linear red, green and blue.
glm::mat3 model(Vision vision) {
    // glm is column-major: the constructor takes columns, so these are written transposed.
    switch (vision) {
    case Vision::Protanopia:
        return glm::transpose(glm::mat3(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f,
                                        -0.048116f, 1.051998f));
    case Vision::Deuteranopia:
        // Each row sums to about 1, so greys stay grey. Pure red takes the first column, (0.367,
        // 0.280, -0.012), and encodes to about (0.64, 0.57, 0) once the negative blue is clamped.
        return glm::transpose(glm::mat3(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f,
                                        0.042940f, 0.968881f));
    case Vision::Normal: break;
    }
    return glm::mat3(1.0f);
}

}  // namespace

std::optional<Vision> vision_named(std::string_view name) {
    if (name == "normal") return Vision::Normal;
    if (name == "deuteranopia") return Vision::Deuteranopia;
    if (name == "protanopia") return Vision::Protanopia;
    return std::nullopt;
}

glm::vec3 seen_with(Vision vision, const glm::vec3& srgb) {
    if (vision == Vision::Normal) return srgb;
    const glm::vec3 linear(to_linear(srgb.r), to_linear(srgb.g), to_linear(srgb.b));
    const glm::vec3 seen = model(vision) * linear;
    return {to_srgb(seen.r), to_srgb(seen.g), to_srgb(seen.b)};
}

void simulate_vision(Vision vision, std::span<std::uint32_t> pixels, bool bgr) {
    if (vision == Vision::Normal) return;
    std::array<float, 256> linear{};
    for (int i = 0; i < 256; ++i) linear[static_cast<std::size_t>(i)] = to_linear(static_cast<float>(i) / 255.0f);
    // Back to 8-bit sRGB through a fine table: a full-screen picture has two million pixels.
    constexpr int kSteps = 4096;
    std::array<std::uint8_t, kSteps + 1> encode{};
    // Near black, where the curve is steepest, one step moves the result by 12.92 * 255 / 4096,
    // about 0.8 of a level, so no 8-bit value is skipped. The extra entry serves an input of
    // exactly 1, index 4096.
    for (int i = 0; i <= kSteps; ++i)
        encode[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::lround(to_srgb(static_cast<float>(i) / kSteps) * 255.0f));
    const glm::mat3 m = model(vision);
    auto out = [&](float v) {
        return static_cast<std::uint32_t>(encode[static_cast<std::size_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * kSteps))]);
    };
    // Green sits in bits 8 to 15 in both layouts, so only red and blue trade places.
    const int r_shift = bgr ? 0 : 16, b_shift = bgr ? 16 : 0;
    for (std::uint32_t& p : pixels) {
        const glm::vec3 c(linear[p >> r_shift & 0xFF], linear[p >> 8 & 0xFF], linear[p >> b_shift & 0xFF]);
        const glm::vec3 s = m * c;
        p = (p & 0xFF000000u) | out(s.r) << r_shift | out(s.g) << 8 | out(s.b) << b_shift;
    }
}

}  // namespace engine
