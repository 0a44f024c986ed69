/*
 * Paints the game's vector icons from a text name, at a size and tint the caller chooses.
 * IconArt::draw sends the name through parse, which strips an optional prefix and an "_off" suffix
 * and looks the rest up in the kIcons table, then calls the drawing function found there with a
 * pen scaled to the icon box. The drawing functions keep no state: they stack shapes from back to
 * front, so the order of their calls decides what stays visible. Colours go through Tint on the
 * way to the pen, which is how fading and the dimmed "off" look reach a whole icon.
 */
#include "game/art/IconArt.h"

#include <array>
#include <cmath>

using engine::Pen;
using engine::rgb;
using engine::shade;
using glm::vec2;
using glm::vec4;

namespace {

constexpr float kPi = 3.14159265f;
const vec4 kInk = rgb(0x1E1A24);

// Icons are drawn in a 100 x 100 box centred on the origin.
struct Tint {
    // Multiplied in component by component, alpha included: white leaves a colour as it is, and a
    // tint alpha of 0.5 halves the alpha of each shape, not of the finished icon.
    vec4 tint;
    vec4 operator()(const vec4& c) const { return c * tint; }
};

void coin(const Pen& p, const Tint& c) {
    p.circle({0.0f, 0.0f}, 47.0f, c(kInk));
    // Sits lower than the face drawn next: the rim reaches y = 3 + 43 = 46 and the face y = -1 +
    // 42 = 41, so a darker edge shows along the bottom and gives the coin thickness.
    p.circle({0.0f, 3.0f}, 43.0f, c(rgb(0xC8891A)));
    p.ellipse_shaded({0.0f, -1.0f}, vec2(42.0f), c(rgb(0xFFE77A)), c(rgb(0xF6B92B)));
    p.arc({0.0f, -1.0f}, 31.0f, 4.0f, 0.0f, 2.0f * kPi, c(rgb(0xD99A1E)));
    // An embossed star in the middle.
    std::array<vec2, 10> star{};
    for (int i = 0; i < 10; ++i) {
        // y grows downward, so starting at -90 degrees puts the first point at the top, (0, -21).
        // Steps of 36 degrees then alternate outer radius 21 with inner radius 9, which makes five
        // tips from ten points.
        const float a = -kPi / 2.0f + i * kPi / 5.0f;
        const float r = i % 2 == 0 ? 21.0f : 9.0f;
        star[static_cast<std::size_t>(i)] = vec2(std::cos(a), std::sin(a)) * r + vec2(0.0f, 0.0f);
    }
    p.polygon_outlined(star, c(rgb(0xFFF3B0)), c(rgb(0xD99A1E)), 2.0f);
    // From 198 to 261 degrees, which with y downward is the upper left: a glint on the rim.
    p.arc({0.0f, -1.0f}, 36.0f, 4.0f, kPi * 1.1f, kPi * 1.45f, c(rgb(0xFFFBE0)));
}

void gem(const Pen& p, const Tint& c) {
    const vec2 outline[] = {{-40.0f, -14.0f}, {-22.0f, -36.0f}, {22.0f, -36.0f}, {40.0f, -14.0f}, {0.0f, 40.0f}};
    // A closed stroke centred on the edge, so about 4 of its 8 units fall inside. The facets cover
    // that inner half and must come after it. They reuse these same corners, so a corner moved
    // here has to move in the facets too.
    p.polyline(outline, 8.0f, c(kInk), true);
    // Facets, light from the top left.
    p.quad({-22.0f, -36.0f}, {22.0f, -36.0f}, {12.0f, -14.0f}, {-12.0f, -14.0f}, c(rgb(0xFF9FD0)));
    p.triangle({-40.0f, -14.0f}, {-22.0f, -36.0f}, {-12.0f, -14.0f}, c(rgb(0xFFC4E3)));
    p.triangle({40.0f, -14.0f}, {22.0f, -36.0f}, {12.0f, -14.0f}, c(rgb(0xE0448F)));
    p.triangle({-40.0f, -14.0f}, {-12.0f, -14.0f}, {0.0f, 40.0f}, c(rgb(0xF25CA5)));
    p.triangle({-12.0f, -14.0f}, {12.0f, -14.0f}, {0.0f, 40.0f}, c(rgb(0xFF7DBB)));
    p.triangle({12.0f, -14.0f}, {40.0f, -14.0f}, {0.0f, 40.0f}, c(rgb(0xC2306F)));
    p.line({-16.0f, -28.0f}, {-6.0f, -28.0f}, 4.0f, c(rgb(0xFFFFFF)));
}

void cup(const Pen& p, const Tint& c) {
    const vec4 gold = rgb(0xFFC83A), dark = rgb(0xC98A12);
    // Handles first, so the bowl covers their ends.
    p.arc({-30.0f, -20.0f}, 13.0f, 11.0f, kPi * 0.4f, kPi * 1.6f, c(kInk));
    // The left handle's arc mirrored: both sweep 1.2 pi, with the gap facing the bowl.
    p.arc({30.0f, -20.0f}, 13.0f, 11.0f, -kPi * 0.6f, kPi * 0.6f, c(kInk));
    p.arc({-30.0f, -20.0f}, 13.0f, 5.0f, kPi * 0.4f, kPi * 1.6f, c(gold));
    p.arc({30.0f, -20.0f}, 13.0f, 5.0f, -kPi * 0.6f, kPi * 0.6f, c(gold));
    const vec2 bowl[] = {{-32.0f, -40.0f}, {32.0f, -40.0f}, {28.0f, -12.0f}, {14.0f, 6.0f}, {-14.0f, 6.0f}, {-28.0f, -12.0f}};
    p.polygon_outlined(bowl, c(gold), c(kInk), 3.5f);
    p.quad({-24.0f, -36.0f}, {-14.0f, -36.0f}, {-8.0f, 0.0f}, {-14.0f, 0.0f}, c(rgb(0xFFE98A)));
    p.rect({-6.0f, 6.0f}, {6.0f, 22.0f}, c(dark));
    p.rounded_rect_outlined({-24.0f, 22.0f}, {24.0f, 36.0f}, 4.0f, c(gold), c(kInk), 3.5f);
    p.rect({-14.0f, 26.0f}, {14.0f, 31.0f}, c(dark));
    p.circle({0.0f, -18.0f}, 8.0f, c(rgb(0xFFF3B0)));
}

void chest(const Pen& p, const Tint& c) {
    const vec4 wood = rgb(0xA0612E), wood_dark = rgb(0x6E3F1C), band = rgb(0xFFC83A);
    p.rounded_rect_outlined({-42.0f, -34.0f}, {42.0f, -6.0f}, 14.0f, c(wood), c(kInk), 4.0f);
    p.rounded_rect_outlined({-42.0f, -6.0f}, {42.0f, 32.0f}, 4.0f, c(wood_dark), c(kInk), 4.0f);
    p.rect({-38.0f, -2.0f}, {38.0f, 4.0f}, c(shade(wood_dark, 0.8f)));
    // x is a band's left edge, not its centre: -30 and 24 give -30..-24 and 24..30, which mirror
    // each other.
    for (float x : {-30.0f, 24.0f}) p.rect({x, -34.0f}, {x + 6.0f, 32.0f}, c(band));
    p.rounded_rect_outlined({-9.0f, -14.0f}, {9.0f, 8.0f}, 3.0f, c(band), c(kInk), 2.5f);
    p.circle({0.0f, -5.0f}, 3.0f, c(kInk));
    p.rect({-1.5f, -5.0f}, {1.5f, 3.0f}, c(kInk));
    p.line({-34.0f, -26.0f}, {-14.0f, -28.0f}, 3.0f, c(rgb(0xC98A4E)));
}

// The chest after its gems are taken: the lid thrown back, the empty inside showing.
void chest_open(const Pen& p, const Tint& c) {
    const vec4 wood = rgb(0xA0612E), wood_dark = rgb(0x6E3F1C), band = rgb(0xFFC83A);
    p.quad({-40.0f, -44.0f}, {40.0f, -44.0f}, {42.0f, -20.0f}, {-42.0f, -20.0f}, c(kInk));
    p.quad({-36.0f, -40.0f}, {36.0f, -40.0f}, {38.0f, -23.0f}, {-38.0f, -23.0f}, c(wood));
    // The dark inside runs down to y = -4 while the front starts at -6, so the front, drawn next,
    // hides its lower edge and no gap opens between them.
    p.rounded_rect_outlined({-42.0f, -20.0f}, {42.0f, -4.0f}, 3.0f, c(rgb(0x2A1A10)), c(kInk), 4.0f);
    p.rounded_rect_outlined({-42.0f, -6.0f}, {42.0f, 32.0f}, 4.0f, c(wood_dark), c(kInk), 4.0f);
    p.rect({-38.0f, -2.0f}, {38.0f, 4.0f}, c(shade(wood_dark, 0.8f)));
    for (float x : {-30.0f, 24.0f}) {
        p.rect({x, -6.0f}, {x + 6.0f, 32.0f}, c(band));
        // Spans the same height as the lid's wood, -40 to -23, so the ink border around the lid
        // stays unbroken.
        p.rect({x, -40.0f}, {x + 6.0f, -23.0f}, c(band));
    }
    p.rounded_rect_outlined({-9.0f, -4.0f}, {9.0f, 12.0f}, 3.0f, c(band), c(kInk), 2.5f);
}

void settings(const Pen& p, const Tint& c) {
    const vec4 metal = rgb(0xB0BEC5), dark = rgb(0x78909C);
    for (int i = 0; i < 8; ++i) {
        // Turned from the unrotated pen each time, so the angles don't add up: tooth i stands at i
        // * 45 degrees. The inner ends, at 26 units, disappear under the disc of radius 34 drawn
        // afterwards.
        const Pen tooth = p.rotated(i * kPi / 4.0f);
        tooth.rounded_rect_outlined({-8.0f, -46.0f}, {8.0f, -26.0f}, 3.0f, c(metal), c(kInk), 3.5f);
    }
    p.circle({0.0f, 0.0f}, 34.0f, c(kInk));
    p.ellipse_shaded({0.0f, 0.0f}, vec2(30.0f), c(rgb(0xE3EBEF)), c(metal));
    p.circle({0.0f, 0.0f}, 14.0f, c(kInk));
    p.circle({0.0f, 0.0f}, 10.0f, c(dark));
}

void sound(const Pen& p, const Tint& c) {
    const vec2 speaker[] = {{-40.0f, -13.0f}, {-22.0f, -13.0f}, {0.0f, -33.0f}, {0.0f, 33.0f}, {-22.0f, 13.0f}, {-40.0f, 13.0f}};
    p.polygon_outlined(speaker, c(rgb(0xECEFF1)), c(kInk), 3.5f);
    for (int i = 0; i < 2; ++i) {
        const float r = 16.0f + i * 16.0f;
        p.arc({2.0f, 0.0f}, r, 10.0f, -0.8f, 0.8f, c(kInk));
        // Narrower and slightly shorter than the ink arc beneath it, so ink shows along both sides
        // and at the ends.
        p.arc({2.0f, 0.0f}, r, 5.0f, -0.75f, 0.75f, c(rgb(0xECEFF1)));
    }
}

void vibration(const Pen& p, const Tint& c) {
    p.rounded_rect_outlined({-16.0f, -36.0f}, {16.0f, 36.0f}, 7.0f, c(rgb(0xECEFF1)), c(kInk), 4.0f);
    p.rect({-10.0f, -26.0f}, {10.0f, 22.0f}, c(rgb(0x4FC3F7)));
    p.circle({0.0f, 29.0f}, 2.5f, c(kInk));
    // The side factor multiplies x alone, which mirrors the zigzag about the phone and keeps both
    // at the same height.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 zig[] = {{side * 26.0f, -22.0f}, {side * 34.0f, -12.0f}, {side * 26.0f, -2.0f},
                            {side * 34.0f, 8.0f},   {side * 26.0f, 18.0f}};
        p.polyline(zig, 8.0f, c(kInk));
        p.polyline(zig, 3.5f, c(rgb(0xECEFF1)));
    }
}

void lock(const Pen& p, const Tint& c) {
    p.arc({0.0f, -12.0f}, 20.0f, 14.0f, kPi, 2.0f * kPi, c(kInk));
    // The shackle's straight legs continue the half ring: radius 20 and width 14 span 13 to 27,
    // exactly the legs' x range. They run down to y = 0, past the body's top at -4, so the body
    // must be drawn later to cover their ends.
    p.rect({-27.0f, -12.0f}, {-13.0f, 0.0f}, c(kInk));
    p.rect({13.0f, -12.0f}, {27.0f, 0.0f}, c(kInk));
    p.arc({0.0f, -12.0f}, 20.0f, 7.0f, kPi, 2.0f * kPi, c(rgb(0xB0BEC5)));
    p.rect({-23.5f, -12.0f}, {-16.5f, 0.0f}, c(rgb(0xB0BEC5)));
    p.rect({16.5f, -12.0f}, {23.5f, 0.0f}, c(rgb(0xB0BEC5)));
    p.rounded_rect_outlined({-32.0f, -4.0f}, {32.0f, 40.0f}, 7.0f, c(rgb(0xFFC83A)), c(kInk), 4.0f);
    p.rect({-26.0f, 2.0f}, {26.0f, 8.0f}, c(rgb(0xFFE07A)));
    p.circle({0.0f, 15.0f}, 6.0f, c(kInk));
    p.triangle({-4.0f, 16.0f}, {4.0f, 16.0f}, {0.0f, 30.0f}, c(kInk));
}

// A waste bin with its lid: the bin beside the board.
void bin(const Pen& p, const Tint& c) {
    const vec2 body[] = {{-30.0f, -18.0f}, {30.0f, -18.0f}, {24.0f, 42.0f}, {-24.0f, 42.0f}};
    p.polygon_outlined(body, c(rgb(0xB0BEC5)), c(kInk), 5.0f);
    // The lower end is pulled in to 0.85 of x, so the outer ribs lean with the tapering sides: 12
    // at the top becomes 10.2 at the bottom.
    for (float x : {-12.0f, 0.0f, 12.0f}) p.line({x, -8.0f}, {x * 0.85f, 32.0f}, 5.0f, c(rgb(0x78909C)));
    p.rounded_rect_outlined({-38.0f, -32.0f}, {38.0f, -20.0f}, 4.0f, c(rgb(0xCFD8DC)), c(kInk), 4.0f);
    p.rounded_rect_outlined({-10.0f, -42.0f}, {10.0f, -32.0f}, 3.0f, c(rgb(0xCFD8DC)), c(kInk), 4.0f);
}

// A pointer with its tip at the bottom: the result screens' multiplier arrow.
void arrow(const Pen& p, const Tint& c) {
    const vec2 shape[] = {{-30.0f, -44.0f}, {30.0f, -44.0f}, {30.0f, -4.0f}, {0.0f, 44.0f}, {-30.0f, -4.0f}};
    p.polygon_outlined(shape, c(rgb(0xFFFFFF)), c(kInk), 5.0f);
    p.rect({-16.0f, -34.0f}, {16.0f, -14.0f}, c(rgb(0xFFC83A)));
}

using IconDraw = void (*)(const Pen&, const Tint&);

// A pointing hand, the tip of its finger at (-12, -49): the tutorial's guide.
void hand(const Pen& p, const Tint& c) {
    const vec4 skin = rgb(0xFFE0C2), shadow = rgb(0xF2BE93), sleeve = rgb(0x3F7FE0);
    // Each part drawn wide in ink first, then in skin over it, so the hand has one outline.
    p.ellipse({-27.0f, 16.0f}, {15.0f, 19.0f}, c(kInk));
    p.line({-12.0f, -36.0f}, {-12.0f, 6.0f}, 26.0f, c(kInk));
    // The radius is half the line's width, which rounds off the finger. Its top, -36 - 13 = -49,
    // is the tip position promised above, so moving this circle moves the point the hand
    // indicates.
    p.circle({-12.0f, -36.0f}, 13.0f, c(kInk));
    p.rounded_rect({-28.0f, -2.0f}, {36.0f, 44.0f}, 18.0f, c(kInk));
    p.ellipse({-27.0f, 16.0f}, {10.0f, 14.0f}, c(skin));
    p.line({-12.0f, -36.0f}, {-12.0f, 6.0f}, 17.0f, c(skin));
    p.circle({-12.0f, -36.0f}, 8.5f, c(skin));
    p.rounded_rect({-23.0f, 3.0f}, {31.0f, 39.0f}, 14.0f, c(skin));
    // The folded fingers, and the sleeve.
    for (float x : {4.0f, 18.0f}) p.line({x, 5.0f}, {x, 18.0f}, 3.0f, c(shadow));
    // Comes after the palm to cover its lower edge, which reaches y = 44.
    p.rounded_rect_outlined({-20.0f, 38.0f}, {30.0f, 50.0f}, 4.0f, c(sleeve), c(kInk), 3.5f);
    p.rect({-17.0f, -37.0f}, {-14.0f, -27.0f}, c(rgb(0xFFFFFF)));
}

struct Entry {
    std::string_view name;
    IconDraw draw;
};

// A new icon needs its entry here and a larger array size. Names must be stored without a leading
// "ic_" or a trailing "_off", because parse removes both before comparing and such an entry would
// never match.
constexpr std::array<Entry, 12> kIcons = {{{"arrow", arrow},
                                          {"bin", bin},
                                          {"hand", hand},
                                          {"coin", coin},
                                          {"gem", gem},
                                          {"cup", cup},
                                          {"chest", chest},
                                          {"chest_open", chest_open},
                                          {"settings", settings},
                                          {"sound", sound},
                                          {"vibration", vibration},
                                          {"lock", lock}}};

// A null draw means the name is unknown; off may still be set in that case.
struct Parsed {
    IconDraw draw = nullptr;
    bool off = false;
};

// "ic_sound_off" loses its prefix, then its suffix, and yields the sound function with off set;
// plain "sound" yields the same function with off clear. Matching is exact and case-sensitive.
Parsed parse(std::string_view name) {
    Parsed parsed;
    if (name.starts_with("ic_")) name.remove_prefix(3);
    if (name.ends_with("_off")) {
        name.remove_suffix(4);
        parsed.off = true;
    }
    for (const Entry& e : kIcons)
        if (e.name == name) parsed.draw = e.draw;
    return parsed;
}

}  // namespace

// Shares parse with draw, so the two agree on which names exist. The "_off" form is accepted for
// every icon in the table, not just the switches.
bool IconArt::knows(std::string_view name) { return parse(name).draw != nullptr; }

// Returns false without painting anything when the name is unknown. Otherwise the icon is centred
// on the pen's origin, with 100 box units scaled to size: at size 50, a 47-unit radius becomes
// 23.5.
bool IconArt::draw(const Pen& pen, std::string_view name, float size, const vec4& tint) {
    const Parsed parsed = parse(name);
    if (!parsed.draw) return false;
    const Pen box = pen.scaled(size / 100.0f);
    if (!parsed.off) {
        parsed.draw(box, Tint{tint});
        return true;
    }
    // Darkens the colours, blue a little less, and leaves alpha to the caller's tint. The strike
    // that follows uses the undimmed tint, so its red stands out against the dulled icon, and it
    // comes last to lie on top.
    parsed.draw(box, Tint{tint * vec4(0.55f, 0.55f, 0.6f, 1.0f)});
    box.line({-38.0f, -38.0f}, {38.0f, 38.0f}, 14.0f, kInk * tint);
    box.line({-38.0f, -38.0f}, {38.0f, 38.0f}, 7.0f, rgb(0xE53935) * tint);
    return true;
}
