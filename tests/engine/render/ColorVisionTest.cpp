/*
 * The colour-blindness simulation is checked on two paths: single float colours go through
 * seen_with, and packed 32-bit pixels through simulate_vision, which changes them in place. The
 * pixel test takes its expected shade from seen_with, so it shows that the two paths agree, not
 * that the shade itself is right. Looking up a vision by name is checked at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ColorVision.h"

TEST(ColorVision, RedAndGreenLookAlikeToDichromatsAndBlueStaysApart) {
    const glm::vec3 red{0.85f, 0.2f, 0.2f}, green{0.3f, 0.65f, 0.2f}, blue{0.2f, 0.4f, 0.95f};
    for (engine::Vision v : {engine::Vision::Deuteranopia, engine::Vision::Protanopia}) {
        const glm::vec3 r = engine::seen_with(v, red), g = engine::seen_with(v, green), b = engine::seen_with(v, blue);
        // Both become yellowish browns: no more blue in them than each other, told apart by lightness at most.
        EXPECT_LT(std::abs((r.r - r.b) - (g.r - g.b)), 0.35f);
        EXPECT_GT(b.b, b.r + 0.3f) << "blue keeps its hue";
    }
    EXPECT_EQ(engine::seen_with(engine::Vision::Normal, red), red);
    // Greys look the same to everyone.
    for (engine::Vision v : {engine::Vision::Deuteranopia, engine::Vision::Protanopia}) {
        const glm::vec3 grey = engine::seen_with(v, glm::vec3(0.5f));
        EXPECT_NEAR(grey.r, 0.5f, 0.02f);
        EXPECT_NEAR(grey.g, 0.5f, 0.02f);
        EXPECT_NEAR(grey.b, 0.5f, 0.02f);
    }
}

TEST(ColorVision, PixelsAreSimulatedInEitherChannelOrderKeepingAlpha) {
    const glm::vec3 expected = engine::seen_with(engine::Vision::Deuteranopia, {1.0f, 0.0f, 0.0f});
    // Both words hold pure red at alpha 0x80: red sits in bits 16 to 23 of the first and in bits 0
    // to 7 of the second.
    std::vector<std::uint32_t> argb = {0x80FF0000u}, abgr = {0x800000FFu};
    engine::simulate_vision(engine::Vision::Deuteranopia, argb);
    engine::simulate_vision(engine::Vision::Deuteranopia, abgr, true);
    EXPECT_EQ(argb[0] >> 24, 0x80u);
    EXPECT_NEAR(static_cast<float>(argb[0] >> 16 & 0xFF) / 255.0f, expected.r, 1.0f / 255.0f);
    EXPECT_NEAR(static_cast<float>(argb[0] >> 8 & 0xFF) / 255.0f, expected.g, 1.0f / 255.0f);
    // Swapping red and blue while alpha and green stay put must turn one result into the other bit
    // for bit, as 0x80AABBCC would become 0x80CCBBAA.
    EXPECT_EQ(abgr[0], (argb[0] & 0xFF00FF00u) | (argb[0] >> 16 & 0xFF) | (argb[0] & 0xFF) << 16);
    EXPECT_FALSE(engine::vision_named("tritanopia"));
    EXPECT_EQ(engine::vision_named("protanopia"), engine::Vision::Protanopia);
}
