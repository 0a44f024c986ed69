/*
 * Draws monsters and warriors as layered vector shapes standing on the origin, facing +x, with
 * negative y pointing up. A pose becomes a Motion through motion_for, and draw_monster or
 * draw_warrior turns that into limbs, weapon and face, on a pen already scaled by growth. Drawing
 * order does the layering, so later shapes hide the roots of earlier ones. frame_for reduces a
 * continuous pose to a few numbered ones that go back through the same motion_for, so both must
 * use the same cycle speeds, blink times and level phase. The bounds functions give fixed boxes
 * that must contain what is drawn.
 */
#include "game/art/CreatureArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

using engine::mix_color;
using engine::Pen;
using engine::rgb;
using engine::shade;
using engine::with_alpha;
using glm::vec2;
using glm::vec4;

namespace {

constexpr float kPi = 3.14159265f;

// Colour ramps: each level a colour of its own, the last levels metallic. Neighbouring
// levels also alternate light and dark, so they stay apart for a player who cannot tell
// red from green (the gallery's deuteranopia and protanopia pictures show it).
constexpr std::array<unsigned, 20> kMonsterColors = {
    0xA8E063, 0x3C9A3F, 0x5FD3B0, 0x10706A, 0x5CC8F5, 0x1A4FA8, 0x9C8CF0, 0x45208F, 0xE07CE8, 0x8E1858,
    0xF0484A, 0x9A2A12, 0xFFA038, 0xF7DC45, 0xA07A62, 0x34505E, 0xB0BEC5, 0x2A2530, 0xE3ECF0, 0xFFCC33};
// The lengths of the two ramps, 20 and 18, appear again as clamp limits in family_color and as the
// results of max_level, so a new level means changing all of them together.
constexpr std::array<unsigned, 18> kWarriorColors = {
    0xC9A27E, 0x5E8A33, 0x8ED66B, 0x0F6F62, 0x59C2F0, 0x24479C, 0xA48BEA, 0x55238E, 0xEE77B8,
    0x9E1B2C, 0xF07A3A, 0x8A4A10, 0xF2D24A, 0x7E98A6, 0x33475A, 0xC7D0D8, 0x2D3440, 0xFFC22E};

const vec4 kInk = rgb(0x1E1A24);
const vec4 kWhite = rgb(0xFFFFFF);
const vec4 kCream = rgb(0xFFF3D6);
const vec4 kIvory = rgb(0xF4E6C4);
const vec4 kSteel = rgb(0xB9C6CF);
const vec4 kGold = rgb(0xFFC83A);
const vec4 kWood = rgb(0x9A6233);
const vec4 kSkin = rgb(0xF6C9A1);
const vec4 kHair = rgb(0x6B4430);
const vec4 kLeather = rgb(0x6E4A2E);
const vec4 kMouth = rgb(0x7A1C2A);

// Smoothstep: 0 up to e0, 1 from e1 on, and flat at both ends, so movements chained from several
// calls join without a jerk. smooth(0, 0.4, 0.1) has t = 0.25 and gives about 0.16. The edges must
// differ, since their difference is the divisor.
float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The idle breathing: up and down a few units, slowly.
float idle_bob(double t) { return -(0.5f + 0.5f * std::sin(static_cast<float>(t * 2.0 * kPi * 0.9))) * 3.0f; }

// In seconds: the eyes are closed for the first 0.12 of each 3.7. motion_for and frame_for both
// test against these, and must agree on when a blink is on.
constexpr double kBlinkPeriod = 3.7, kBlinkLength = 0.12;
constexpr double kLevelPhase = 0.37;  // neighbours on the board do not bob in step

// Where the body is and what its limbs do, worked out once from the pose.
struct Motion {
    float bob = 0.0f;       // vertical shift of the body (negative is up)
    // Applied as squash across and 1 / squash upwards, so a flatter body gets wider and keeps its
    // area.
    float squash = 1.0f;    // >1 flatter and wider
    float lean = 0.0f;      // radians, forward is positive
    float lunge = 0.0f;     // forward shift
    // One leg takes this value and the other its negative, so a single number moves both in
    // opposition.
    float stride = 0.0f;    // -1..1 leg swing
    // The drawing code tests for >= 0, so the first instant of an attack, exactly 0, already
    // counts as attacking.
    float strike = -1.0f;   // 0..1 through an attack, -1 when not attacking
    float fall = 0.0f;      // 0..1 falling over
    float alpha = 1.0f;
    // Kept apart from bob because the shadow shrinks with a jump but ignores the bob.
    float jump = 0.0f;      // height above the ground
    bool cheer = false;     // arms up
    bool blink = false;
    bool dead_eyes = false;
};

// Looping states (run, win, idle) follow the time, shifted by level, while hit and die follow
// progress alone for their movement. A state with no branch of its own is treated as idle. With
// `still` set, the idle body keeps its neutral height and shape, because frame_for hands the
// bobbing over separately as a lift.
Motion motion_for(const CreaturePose& pose, int level) {
    Motion m;
    const double t = pose.time + level * kLevelPhase;
    const float p = std::clamp(pose.progress, 0.0f, 1.0f);
    m.blink = std::fmod(t, kBlinkPeriod) < kBlinkLength;
    if (pose.state == "run") {
        const float phase = static_cast<float>(t * 2.0 * kPi * 2.4);
        // The absolute value gives two rises for each full leg cycle, one per step, while stride
        // keeps its sign to tell the legs apart.
        m.bob = -std::abs(std::sin(phase)) * 6.0f;
        m.lean = 0.12f;
        m.stride = std::sin(phase);
    } else if (pose.state == "hit") {
        m.strike = p;
        // Wind up, strike fast, settle back.
        const float lunge = p < 0.4f ? -smooth(0.0f, 0.4f, p) * 4.0f : p < 0.6f ? -4.0f + smooth(0.4f, 0.6f, p) * 14.0f
                                                                                  : 10.0f * (1.0f - smooth(0.6f, 1.0f, p));
        // The three pieces meet at their joints: -4 at p = 0.4, then -4 + 14 = 10 at p = 0.6, and
        // back to 0 at p = 1. Changing one amplitude means changing its neighbour, or the body
        // jumps. The lean follows the lunge and peaks at 10 * 0.012 = 0.12 radians.
        m.lunge = lunge;
        m.lean = lunge * 0.012f;
        m.squash = 1.0f + 0.04f * std::sin(p * kPi);
    } else if (pose.state == "die") {
        // The fall ends at p = 0.55, just where the fading begins, so the body is lying down
        // before it starts to vanish. At p = 1 alpha is 0 and nothing is left to see.
        m.fall = smooth(0.0f, 0.55f, p);
        m.alpha = 1.0f - smooth(0.55f, 1.0f, p);
        m.dead_eyes = p > 0.15f;
        // A single bump in the first quarter: 1.12 at p = 0.125 and back to about 1 from p = 0.25,
        // where the min holds the sine at its end.
        m.squash = 1.0f + 0.12f * std::sin(std::min(p * 4.0f, 1.0f) * kPi);
    } else if (pose.state == "win") {
        const float phase = static_cast<float>(t * 2.0 * kPi * 1.4);
        // The absolute sine turns 1.4 cycles a second into 2.8 hops, each up to 14 units high,
        // with the body stretched most at the top.
        m.jump = std::abs(std::sin(phase)) * 14.0f;
        m.squash = 1.0f - 0.05f * std::abs(std::sin(phase));
        m.cheer = true;
    } else if (!pose.still) {
        m.bob = idle_bob(t);
        m.squash = 1.0f + 0.025f * std::sin(static_cast<float>(t * 2.0 * kPi * 0.9));
    }
    return m;
}

// Every colour of one drawing, faded together when the creature dies.
struct Inks {
    float alpha;
    // Multiplies the alpha instead of replacing it, so translucent parts keep their proportion:
    // the shadow's 0.28 becomes 0.14 at half fade.
    vec4 operator()(const vec4& c) const { return {c.r, c.g, c.b, c.a * alpha}; }
};

vec4 family_color(CharacterType family, int level, const vec4& tint) {
    // The level is clamped before 1 is taken off, so level 0 reads the first colour and level 25
    // the last, instead of running outside the array.
    const unsigned hex = family == CharacterType::Monster
                             ? kMonsterColors[static_cast<std::size_t>(std::clamp(level, 1, 20) - 1)]
                             : kWarriorColors[static_cast<std::size_t>(std::clamp(level, 1, 18) - 1)];
    vec4 c = rgb(hex);
    // A tinted creature (an enemy) keeps its level's lightness but takes the tint's hue.
    if (glm::vec3(tint) != glm::vec3(1.0f)) c = mix_color(c, vec4(glm::vec3(tint), 1.0f), 0.55f);
    // The tint's alpha is left out here on purpose of the callers: they put it into Inks, and
    // using it here too would fade a creature twice.
    return c;
}

// Starting from the fill's own colour leaves a trace of its hue in the outline, which plain ink
// would not.
vec4 outline_of(const vec4& c) { return mix_color(shade(c, 0.3f), kInk, 0.5f); }

// An arm or a leg: a rounded stroke with a dark rim.
void limb(const Pen& pen, vec2 a, vec2 b, float width, const vec4& fill, const vec4& rim, float rim_width) {
    // The whole rim goes down before the fill, so the fill covers the seams where stroke and end
    // caps overlap. For a width of 15 and a rim of 3 the rim stroke is 21 wide with caps of radius
    // 10.5, and the fill is 15 wide with caps of 7.5.
    pen.line(a, b, width + rim_width * 2.0f, rim);
    pen.circle(a, width * 0.5f + rim_width, rim);
    pen.circle(b, width * 0.5f + rim_width, rim);
    pen.line(a, b, width, fill);
    pen.circle(a, width * 0.5f, fill);
    pen.circle(b, width * 0.5f, fill);
}

void shadow(const Pen& pen, float width, const Motion& m, const Inks& ink) {
    // The highest hop of motion_for, 14, gives 1 - 14 / 40 = 0.65 of the resting size; the floor
    // of 0.5 would be reached at a height of 20. The shadow is drawn without the body's movement,
    // so it stays on the ground during a hop.
    const float lift = std::clamp(1.0f - m.jump / 40.0f, 0.5f, 1.0f);
    pen.ellipse({0.0f, 0.0f}, vec2(width * lift, 7.0f * lift), ink(vec4(0.0f, 0.0f, 0.0f, 0.28f)));
}

void eye(const Pen& pen, vec2 at, vec2 radii, float look, const Motion& m, const Inks& ink, bool angry) {
    // Death is tested before the blink because both flags can be set at once, and the crosses must
    // win.
    if (m.dead_eyes) {
        const float r = radii.x * 0.8f;
        pen.line(at + vec2(-r, -r), at + vec2(r, r), 2.6f, ink(kInk));
        pen.line(at + vec2(-r, r), at + vec2(r, -r), 2.6f, ink(kInk));
        return;
    }
    if (m.blink) {
        pen.line(at + vec2(-radii.x, 0.0f), at + vec2(radii.x, 0.0f), 2.4f, ink(kInk));
        return;
    }
    pen.ellipse_outlined(at, radii, ink(kWhite), ink(kInk), 1.6f);
    // `look` moves the pupil by up to 0.35 of the eye's half width for values from -1 to 1;
    // positive is forward.
    const vec2 pupil = at + vec2(look * radii.x * 0.35f, radii.y * 0.12f);
    pen.ellipse(pupil, radii * vec2(0.55f, 0.6f), ink(kInk));
    pen.circle(pupil + vec2(-radii.x * 0.2f, -radii.y * 0.28f), radii.x * 0.22f, ink(kWhite));
    // The brow drops towards the front, which makes the frown. It is reached only by an open eye,
    // since the dead and closed ones have returned by now.
    if (angry) pen.line(at + vec2(-radii.x * 1.1f, -radii.y * 1.35f), at + vec2(radii.x * 1.0f, -radii.y * 0.85f), 3.2f, ink(kInk));
}

// A warrior's small round eye: a dark oval with a glint.
void dot_eye(const Pen& pen, vec2 at, vec2 radii, const Motion& m, const Inks& ink) {
    if (m.dead_eyes || m.blink) {
        // The crosses and the closed lid are shared with the monsters' eye, which reads neither
        // the look nor the angry flag in those two cases.
        eye(pen, at, radii, 0.0f, m, ink, false);
        return;
    }
    pen.ellipse(at, radii, ink(kInk));
    pen.circle(at + vec2(radii.x * 0.25f, -radii.y * 0.35f), radii.x * 0.38f, ink(kWhite));
}

// ------------------------------------------------------------------ monsters

void monster_weapon(const Pen& hand, int level, const Inks& ink) {
    // Held along +x of the hand's frame: the arm points that way.
    if (level >= 17) {  // a golden axe
        // The tiers are tested from the top down, so each needs only its lower limit: axe from 17,
        // mace from 13 to 16, club from 7 to 12, and an empty hand below 7. A wide ink stroke
        // under a narrower coloured one makes the handle's outline, here 1.2 units on each side.
        hand.line({-4.0f, 0.0f}, {30.0f, 0.0f}, 5.0f, ink(kInk));
        hand.line({-4.0f, 0.0f}, {30.0f, 0.0f}, 2.6f, ink(rgb(0x7A4A22)));
        const vec2 blade[] = {{22.0f, -2.0f}, {34.0f, -14.0f}, {40.0f, -4.0f}, {40.0f, 4.0f}, {34.0f, 14.0f}, {22.0f, 2.0f}};
        hand.polygon_outlined(blade, ink(kGold), ink(outline_of(kGold)), 1.4f);
        hand.line({33.0f, -9.0f}, {37.0f, 0.0f}, 1.5f, ink(shade(kGold, 1.4f)));
    } else if (level >= 13) {  // a spiked mace
        hand.line({-3.0f, 0.0f}, {24.0f, 0.0f}, 5.0f, ink(kInk));
        hand.line({-3.0f, 0.0f}, {24.0f, 0.0f}, 2.6f, ink(rgb(0x5A3A22)));
        // Eight spikes, 45 degrees apart, reach from 6 to 12.5 units from the centre. The mace's
        // head, of radius 8, is drawn afterwards and hides their bases.
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4.0f;
            const vec2 d(std::cos(a), std::sin(a));
            const vec2 n(-d.y, d.x);
            hand.triangle(vec2(30.0f, 0.0f) + d * 12.5f, vec2(30.0f, 0.0f) + d * 6.0f + n * 3.0f,
                          vec2(30.0f, 0.0f) + d * 6.0f - n * 3.0f, ink(kInk));
        }
        hand.ellipse_outlined({30.0f, 0.0f}, vec2(8.0f), ink(kSteel), ink(kInk), 1.6f);
        hand.circle({28.0f, -2.5f}, 2.5f, ink(shade(kSteel, 1.5f)));
    } else if (level >= 7) {  // a wooden club
        const vec2 club[] = {{-3.0f, -2.5f}, {28.0f, -7.0f}, {33.0f, -4.0f}, {33.0f, 4.0f}, {28.0f, 7.0f}, {-3.0f, 2.5f}};
        hand.polygon_outlined(club, ink(kWood), ink(outline_of(kWood)), 1.5f);
        hand.circle({24.0f, -2.0f}, 1.5f, ink(shade(kWood, 0.7f)));
        hand.circle({29.0f, 2.5f}, 1.3f, ink(shade(kWood, 0.7f)));
    }
}

// Expects a level already clamped to 1 to 20, as draw_body passes it. The parts are painted from
// back to front: legs, back arm, spikes, horns or ears, body, face, weapon and front arm. Moving a
// block changes what covers what.
void draw_monster(const Pen& root, int level, const Motion& m, const vec4& tint) {
    // Runs from 0 at level 1 to 1 at level 20 and drives the gradual growth: the body's half width
    // goes from 33 to 39, while equipment changes in steps by level.
    const float t = (level - 1) / 19.0f;
    const Inks ink{m.alpha * tint.a};
    const vec4 body = family_color(CharacterType::Monster, level, tint);
    const vec4 dark = outline_of(body);
    const vec4 belly = mix_color(body, kCream, 0.6f);
    const vec4 limb_color = shade(body, 0.8f);
    const float rx = 33.0f + 6.0f * t, ry = 35.0f + 2.0f * t;
    const vec2 center{0.0f, -47.0f};
    const float line_w = 3.0f;

    // Each call works inside the frame made by the one before, so a point is squashed first, then
    // leaned, shifted and last turned by the fall. With the fall outermost, the creature topples
    // around its ground point, backwards, by up to 1.45 radians or about 83 degrees.
    const Pen pen = root.rotated(-m.fall * 1.45f)
                        .translated({m.lunge, m.bob - m.jump})
                        .rotated(m.lean)
                        .scaled(vec2(m.squash, 1.0f / m.squash));

    // The golden monsters glow.
    if (level >= 19) pen.ellipse(center, vec2(rx + 16.0f, ry + 16.0f), ink(with_alpha(kGold, 0.22f)));

    // Legs, stepping when running.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -15.0f : 13.0f;
        const float swing = (side == 0 ? 1.0f : -1.0f) * m.stride;
        const vec2 top{x + swing * 2.0f, -20.0f};
        // Only the leg swinging forward lifts. At stride 1 the rear foot moves from (-15, -5) to
        // (-9, -9), while the front one slides back from (13, -5) to (7, -5).
        const vec2 foot{x + swing * 6.0f, -5.0f + std::max(0.0f, swing) * -4.0f};
        limb(pen, top, foot, 15.0f, ink(limb_color), ink(dark), line_w);
        pen.ellipse_outlined(foot + vec2(3.0f, 0.5f), vec2(10.5f, 6.0f), ink(limb_color), ink(dark), line_w);
    }

    // The back arm, behind the body.
    const float back_swing = m.cheer ? -2.2f : 1.9f - m.stride * 0.4f;
    const vec2 back_shoulder{-rx * 0.7f, -42.0f};
    // Positive angles point down here: 1.9 radians hangs the arm down and a little back, and -2.2
    // throws it up and back for a cheer.
    const vec2 back_hand = back_shoulder + vec2(std::cos(back_swing), std::sin(back_swing)) * 22.0f;
    limb(pen, back_shoulder, back_hand, 12.0f, ink(shade(limb_color, 0.85f)), ink(dark), line_w);
    pen.ellipse_outlined(back_hand, vec2(7.0f), ink(shade(limb_color, 0.85f)), ink(dark), line_w);

    // Back spikes from level 6, more of them as it grows.
    if (level >= 6) {
        // Integer division adds a spike every three levels: 2 at level 6, 3 at 9, 4 at 12, 5 at 15
        // and 6 from 18 on.
        const int spikes = std::min(6, 2 + (level - 6) / 3);
        const vec4 spike = level >= 17 ? kGold : mix_color(kIvory, body, 0.25f);
        for (int i = 0; i < spikes; ++i) {
            // Spreads the spikes over the back, from just above straight backwards (pi) to
            // straight up (1.5 pi). The added half centres each in its slot: two spikes stand at
            // 1.1625 pi and 1.3875 pi.
            const float a = kPi * (1.05f + 0.45f * (i + 0.5f) / spikes);
            const vec2 d(std::cos(a), std::sin(a));
            // At 0.92 of the radius the base lies inside the body, which is painted later and
            // hides the root.
            const vec2 base = center + d * vec2(rx, ry) * 0.92f;
            const vec2 n(-d.y, d.x);
            const float len = 9.0f + 5.0f * t;
            const vec2 tri[] = {base + n * 6.0f, base + d * len, base - n * 6.0f};
            pen.polygon_outlined(tri, ink(spike), ink(dark), 1.6f);
        }
    }

    // Horns from level 3 (curling bigger), little round ears before.
    if (level >= 3) {
        const float h = 15.0f + 17.0f * t;
        const vec4 horn = level >= 17 ? kGold : kIvory;
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -16.0f : 14.0f;
            const float out = side == 0 ? -1.0f : 1.0f;
            // The root follows the body's height and sits inside its outline, so the body drawn
            // later covers the lower edge. `out` mirrors the horn, making both curve away from the
            // middle.
            const vec2 root_pt{x, -47.0f - ry * 0.82f};
            const vec2 tri[] = {root_pt + vec2(-7.0f, 5.0f), root_pt + vec2(out * 3.0f - 4.0f, -h * 0.45f),
                                root_pt + vec2(out * h * 0.5f, -h), root_pt + vec2(out * 3.0f + 4.0f, -h * 0.4f),
                                root_pt + vec2(7.0f, 4.0f)};
            pen.polygon_outlined(tri, ink(horn), ink(dark), 2.0f);
            pen.line(root_pt + vec2(out * 1.5f - 2.0f, -h * 0.3f), root_pt + vec2(out * h * 0.35f - 1.0f, -h * 0.8f), 1.6f,
                     ink(engine::shade(horn, 1.2f)));
        }
    } else {
        if (level == 2) {  // a tuft of hair sets the second level apart from the first
            const vec2 tuft[] = {{-6.0f, -47.0f - ry + 2.0f}, {-2.0f, -47.0f - ry - 12.0f}, {2.0f, -47.0f - ry - 3.0f},
                                 {7.0f, -47.0f - ry - 13.0f}, {8.0f, -47.0f - ry + 2.0f}};
            pen.polygon_outlined(tuft, ink(shade(body, 0.8f)), ink(dark), 1.6f);
        }
        pen.ellipse_outlined({-16.0f, -47.0f - ry * 0.85f}, vec2(7.0f), ink(body), ink(dark), line_w);
        pen.ellipse_outlined({14.0f, -47.0f - ry * 0.85f}, vec2(7.0f), ink(body), ink(dark), line_w);
        pen.circle({14.0f, -47.0f - ry * 0.85f}, 3.5f, ink(shade(body, 0.75f)));
    }

    // The body: a round, heavy torso with a paler belly.
    pen.ellipse(center, vec2(rx + line_w, ry + line_w), ink(dark));
    // The plain dark ellipse below this one is larger by the line width on every side, and what
    // shows of it is the outline.
    pen.ellipse_shaded(center, vec2(rx, ry), ink(shade(body, 1.35f)), ink(body));
    pen.ellipse_shaded(center + vec2(6.0f, 12.0f), vec2(rx * 0.58f, ry * 0.5f), ink(shade(belly, 1.1f)), ink(belly), {0.0f, -0.3f});
    // Markings that mark the middle levels apart.
    if (level >= 9 && level < 17) {
        // Each stripe is the first one moved by 7 across and 4 down, so the three stay parallel on
        // the upper back.
        for (int i = 0; i < 3; ++i)
            pen.line(center + vec2(-rx * 0.75f + i * 7.0f, -ry * 0.35f + i * 4.0f),
                     center + vec2(-rx * 0.55f + i * 7.0f, -ry * 0.55f + i * 4.0f), 3.5f, ink(shade(body, 0.7f)));
    }

    // Face, looking forward.
    const bool angry = level >= 5;
    // The eyes shrink as the level rises, this one from 8 by 9.5 at level 1 to 6.5 by 8 at level
    // 20, which makes strong monsters look less childlike.
    eye(pen, {4.0f, -62.0f}, vec2(6.5f + 1.5f * (1.0f - t), 8.0f + 1.5f * (1.0f - t)), 1.0f, m, ink, angry);
    eye(pen, {21.0f, -60.0f}, vec2(6.0f + 1.5f * (1.0f - t), 7.5f + 1.5f * (1.0f - t)), 1.0f, m, ink, angry);
    const vec2 mouth{12.0f, -47.0f};
    if (m.strike >= 0.0f || m.cheer || level >= 4) {
        // An attack decides the opening before a cheer does: it goes from 4 to 7 at mid-strike and
        // back to 4. Otherwise a cheer gives 6 and rest gives 3.5.
        const float open = m.strike >= 0.0f ? 4.0f + 3.0f * std::sin(m.strike * kPi) : m.cheer ? 6.0f : 3.5f;
        pen.ellipse_outlined(mouth, vec2(10.0f, open), ink(kMouth), ink(kInk), 1.5f);
        // Fangs hang from the upper lip and lengthen from 4 to 8. At rest on level 20 the tip lies
        // at -3.5 + 8 = 4.5, below the lower lip at 3.5.
        const float fang = 4.0f + 4.0f * t;
        pen.triangle(mouth + vec2(-7.0f, -open + 0.5f), mouth + vec2(-3.0f, -open + 0.5f), mouth + vec2(-5.0f, -open + fang), ink(kWhite));
        pen.triangle(mouth + vec2(3.0f, -open + 0.5f), mouth + vec2(7.0f, -open + 0.5f), mouth + vec2(5.0f, -open + fang), ink(kWhite));
    } else {
        const vec2 smile[] = {mouth + vec2(-7.0f, -1.0f), mouth + vec2(-3.0f, 2.5f), mouth + vec2(3.0f, 2.5f), mouth + vec2(7.0f, -1.0f)};
        pen.polyline(smile, 2.4f, ink(kInk));
        pen.ellipse(mouth + vec2(0.0f, 4.0f), vec2(3.0f, 2.2f), ink(rgb(0xF07A8A)));
    }

    // Shoulder armour on the strong ones, and a crown on the top three.
    if (level >= 13) {
        // Studs across the belly: an armoured hide.
        const vec4 plate = level >= 17 ? kGold : kSteel;
        for (int i = 0; i < 3; ++i) pen.ellipse_outlined(center + vec2(-4.0f + i * 8.0f, 18.0f - std::abs(i - 1) * 2.0f), vec2(2.6f), ink(plate), ink(kInk), 1.0f);
    }
    if (level >= 18) {
        // Derived from the body's height so that the crown stays on the head as the body grows; at
        // level 20 it is -47 - 37 - 2 = -86.
        const float top = -47.0f - ry - 2.0f;
        const vec2 crown[] = {{-10.0f, top + 4.0f}, {-12.0f, top - 9.0f}, {-5.0f, top - 3.0f}, {0.0f, top - 12.0f},
                              {5.0f, top - 3.0f},   {12.0f, top - 9.0f}, {10.0f, top + 4.0f}};
        pen.polygon_outlined(crown, ink(kGold), ink(outline_of(kGold)), 1.6f);
        pen.circle({0.0f, top - 1.0f}, 2.2f, ink(rgb(0xE5304A)));
    }

    // The front arm, out at the side below the face: hanging at rest, raised and
    // brought down in a strike, up in a cheer. The weapon follows the hand.
    float angle = 1.0f - m.stride * 0.45f;
    // Relative to the arm, not the ground: with the resting arm at 1.0 the weapon points at -0.1,
    // almost level and forward.
    float weapon_turn = -1.1f;
    if (m.strike >= 0.0f) {
        const float s = m.strike;
        // Uses the same breaks as the lunge in motion_for, so the arm comes down while the body
        // thrusts. The pieces meet at -2.1 (s = 0.4) and 0.5 (s = 0.6) and end at 1.0, the resting
        // angle of a standing monster.
        angle = s < 0.4f ? 1.0f - smooth(0.0f, 0.4f, s) * 3.1f : s < 0.6f ? -2.1f + smooth(0.4f, 0.6f, s) * 2.6f
                                                                          : 0.5f + smooth(0.6f, 1.0f, s) * 0.5f;
        // The wrist turns from -1.1 to 0.2 during the blow, holds from 0.6 to 0.7 and has turned
        // back by the end.
        weapon_turn = -1.1f + 1.3f * (smooth(0.42f, 0.6f, s) - smooth(0.7f, 1.0f, s));
    } else if (m.cheer) {
        angle = -1.25f;
    }
    const vec2 shoulder{rx * 0.8f, -33.0f};
    const vec2 hand = shoulder + vec2(std::cos(angle), std::sin(angle)) * 19.0f;
    const Pen hand_pen = pen.translated(hand).rotated(angle + weapon_turn);
    // The weapon is drawn before the arm and fist, so the fist closes over the handle.
    monster_weapon(hand_pen, level, ink);
    limb(pen, shoulder, hand, 13.0f, ink(limb_color), ink(dark), line_w);
    pen.ellipse_outlined(hand, vec2(8.0f), ink(limb_color), ink(dark), line_w);
    if (level >= 8 && level < 13) {  // claws
        // The claws follow the arm's angle alone; the hand's pen also carries the weapon's turn
        // and would twist them away from the knuckles.
        const Pen claws = pen.translated(hand).rotated(angle);
        for (int i = -1; i <= 1; ++i) {
            const Pen claw = claws.rotated(i * 0.55f);
            claw.triangle({6.5f, -2.2f}, {6.5f, 2.2f}, {13.5f, 0.0f}, ink(kIvory));
        }
    }
    if (level >= 13) {  // a domed shoulder plate over the arm's root, riveted
        const vec4 plate = level >= 17 ? kGold : kSteel;
        const vec2 top = shoulder + vec2(-1.0f, -2.0f);
        // Angles from pi to 2 pi are the upper half of a circle because y grows downwards. The ink
        // version is larger and reaches a little past both ends, which leaves a rim around the
        // plate.
        pen.pie(top, 12.5f, kPi * 0.95f, kPi * 2.05f, ink(kInk));
        pen.pie(top, 10.0f, kPi, kPi * 2.0f, ink(plate));
        pen.arc(top, 6.5f, 2.0f, kPi * 1.15f, kPi * 1.45f, ink(shade(plate, 1.5f)));
        pen.rect(top + vec2(-12.0f, -1.0f), top + vec2(12.0f, 2.5f), ink(kInk));
        for (float x : {-6.0f, 0.0f, 6.0f}) pen.circle(top + vec2(x, -4.0f), 1.3f, ink(shade(plate, 0.6f)));
    }

}

// ------------------------------------------------------------------ warriors

struct BowLook {
    vec4 wood;
    vec4 tips;
    bool glow;
};

// Checked from the highest tier down, like the monsters' weapons; only the golden bow of level 16
// and up glows.
BowLook bow_look(int level) {
    if (level >= 16) return {kGold, rgb(0xFFF1B0), true};
    if (level >= 13) return {kSteel, rgb(0xE8F0F4), false};
    if (level >= 7) return {rgb(0x5C3620), kSteel, false};
    return {rgb(0xB07A44), rgb(0x8A5A30), false};
}

// The bow in the frame of its grip: limbs curve forward (+x), string behind at `pull`.
void bow(const Pen& grip, int level, float pull, bool nocked, const Inks& ink) {
    const BowLook look = bow_look(level);
    const float r = 30.0f;
    // The bow is an arc of radius 30 around this point, so its middle lies at x = 8 and its tips
    // at x = -22 + 30 * cos(1.05), about -7, and 26 above and below the grip.
    const vec2 c{-22.0f, 0.0f};
    const float spread = 1.05f;
    const vec2 top = c + vec2(std::cos(-spread), std::sin(-spread)) * r;
    const vec2 bottom = c + vec2(std::cos(spread), std::sin(spread)) * r;
    // With no pull the string runs straight between the tips; a full pull takes its middle back 20
    // units, to about x = -27. draw_warrior repeats this sum to place the drawing hand.
    const vec2 string_point{top.x - pull * 20.0f, 0.0f};
    if (look.glow) grip.ellipse({-2.0f, 0.0f}, vec2(18.0f, 32.0f), ink(with_alpha(kGold, 0.22f)));
    // Both halves of the string are inked before either gets its light core, so no dark edge
    // crosses the core where they meet.
    for (const auto& [width, color] : {std::pair{2.8f, kInk}, std::pair{1.3f, rgb(0xF4F0E6)}}) {
        grip.line(top, string_point, width, ink(color));
        grip.line(string_point, bottom, width, ink(color));
    }
    if (nocked) {
        grip.line(string_point, {18.0f, 0.0f}, 2.2f, ink(kWood));
        grip.triangle({24.0f, 0.0f}, {16.0f, -4.0f}, {16.0f, 4.0f}, ink(kSteel));
        grip.triangle(string_point, string_point + vec2(5.0f, -4.0f), string_point + vec2(8.0f, 0.0f), ink(rgb(0xE53935)));
        grip.triangle(string_point, string_point + vec2(5.0f, 4.0f), string_point + vec2(8.0f, 0.0f), ink(rgb(0xE53935)));
    }
    grip.arc(c, r, 7.5f, -spread - 0.05f, spread + 0.05f, ink(kInk));
    grip.arc(c, r, 4.2f, -spread, spread, ink(look.wood));
    grip.arc(c, r - 0.8f, 1.2f, -spread * 0.8f, spread * 0.1f, ink(shade(look.wood, 1.45f)));
    grip.ellipse_outlined(top, vec2(2.6f), ink(look.tips), ink(kInk), 1.0f);
    grip.ellipse_outlined(bottom, vec2(2.6f), ink(look.tips), ink(kInk), 1.0f);
    grip.rounded_rect_outlined({5.0f, -5.0f}, {10.5f, 5.0f}, 1.5f, ink(kLeather), ink(kInk), 1.0f);
}

// Levels 1 to 3 wear the hood, 4 to 6 the cap and higher ones a helmet whose extras change at 10,
// 13 and 16. The sizes follow the head's radius `r`, and the domes cover only its upper half,
// leaving the face free. `trim` matters for the cap alone.
void headgear(const Pen& pen, int level, vec2 head, float r, const vec4& cloth, const vec4& trim, const Inks& ink) {
    const vec4 dark = outline_of(cloth);
    if (level <= 3) {  // a hood
        pen.pie(head + vec2(0.0f, -1.0f), r + 3.5f, kPi * 0.95f, kPi * 2.05f, ink(kInk));
        pen.pie(head + vec2(0.0f, -1.0f), r + 1.5f, kPi, kPi * 2.0f, ink(cloth));
        const vec2 tail[] = {head + vec2(-r - 1.5f, -2.0f), head + vec2(-r - 9.0f, 8.0f), head + vec2(-r + 2.0f, 6.0f)};
        pen.polygon_outlined(tail, ink(cloth), ink(dark), 1.6f);
        pen.rect(head + vec2(-r - 1.5f, -3.0f), head + vec2(r + 1.5f, -0.5f), ink(shade(cloth, 0.8f)));
    } else if (level <= 6) {  // a feathered cap
        const vec2 feather[] = {head + vec2(-6.0f, -r + 1.0f), head + vec2(-24.0f, -r - 13.0f), head + vec2(-10.0f, -r - 4.0f)};
        pen.polygon_outlined(feather, ink(level == 6 ? kWhite : rgb(0xE94B3C)), ink(kInk), 1.4f);
        pen.pie(head + vec2(0.0f, -3.0f), r + 2.5f, kPi, kPi * 2.0f, ink(kInk));
        pen.pie(head + vec2(0.0f, -3.0f), r + 0.8f, kPi, kPi * 2.0f, ink(cloth));
        pen.rounded_rect_outlined(head + vec2(-r - 1.0f, -5.5f), head + vec2(r + 6.0f, -1.5f), 2.0f, ink(trim), ink(kInk), 1.2f);
    } else {  // helmets, finer with each tier
        const vec4 metal = level >= 16 ? kGold : kSteel;
        if (level >= 10 && level <= 12) {  // a plume
            const vec2 plume[] = {head + vec2(-2.0f, -r - 2.0f), head + vec2(-20.0f, -r - 12.0f), head + vec2(-16.0f, -r + 4.0f), head + vec2(-8.0f, -r + 2.0f)};
            pen.polygon_outlined(plume, ink(rgb(0xE53935)), ink(kInk), 1.4f);
        }
        if (level >= 13 && level <= 15) {  // wings
            for (int side = 0; side < 2; ++side) {
                const float x = side == 0 ? -r + 1.0f : r * 0.5f;
                const vec2 wing[] = {head + vec2(x, -r * 0.5f), head + vec2(x - 9.0f, -r - 12.0f), head + vec2(x - 3.0f, -r - 6.0f), head + vec2(x + 3.0f, -r - 9.0f), head + vec2(x + 3.0f, -r * 0.6f)};
                pen.polygon_outlined(wing, ink(kWhite), ink(kInk), 1.4f);
            }
        }
        const vec2 dome = head + vec2(0.0f, -3.0f);
        pen.pie(dome, r + 4.0f, kPi * 0.97f, kPi * 2.03f, ink(kInk));
        pen.pie(dome, r + 2.0f, kPi, kPi * 2.0f, ink(metal));
        pen.arc(dome, r - 2.0f, 2.0f, kPi * 1.2f, kPi * 1.5f, ink(shade(metal, 1.5f)));
        pen.rounded_rect_outlined(head + vec2(-r - 2.5f, -6.0f), head + vec2(r + 2.5f, -2.0f), 1.5f, ink(shade(metal, 0.85f)), ink(kInk), 1.2f);
        if (level >= 16) {
            const float top = head.y - r - 2.0f;
            const vec2 crown[] = {{head.x - 9.0f, top + 3.0f}, {head.x - 11.0f, top - 8.0f}, {head.x - 4.0f, top - 2.0f}, {head.x, top - 10.0f},
                                  {head.x + 4.0f, top - 2.0f}, {head.x + 11.0f, top - 8.0f}, {head.x + 9.0f, top + 3.0f}};
            pen.polygon_outlined(crown, ink(kGold), ink(outline_of(kGold)), 1.4f);
            pen.circle({head.x, top - 1.0f}, 2.0f, ink(rgb(0x3FA9F5)));
            const vec2 plume[] = {head + vec2(-4.0f, -r - 10.0f), head + vec2(-24.0f, -r - 18.0f), head + vec2(-18.0f, -r - 4.0f)};
            pen.polygon_outlined(plume, ink(rgb(0x7E57C2)), ink(kInk), 1.4f);
        }
    }
}

// Expects a level already clamped to 1 to 18. Painted from back to front: cape, quiver, legs,
// tunic and plate, back arm, bow, front arm, head.
void draw_warrior(const Pen& root, int level, const Motion& m, const vec4& tint) {
    const Inks ink{m.alpha * tint.a};
    const vec4 cloth = family_color(CharacterType::Warrior, level, tint);
    const vec4 trim = level >= 13 ? kGold : mix_color(cloth, kCream, 0.55f);
    const vec4 pants = rgb(0x4A3A33);
    const float line_w = 2.6f;
    const vec2 head{2.0f, -79.0f};
    const float head_r = 15.0f;

    // The same chain as the monster's, but with the lunge and lean reduced: at the peak of an
    // attack the archer moves 10 * 0.3 = 3 units where a monster moves 10.
    const Pen pen = root.rotated(-m.fall * 1.45f)
                        .translated({m.lunge * 0.3f, m.bob - m.jump})
                        .rotated(m.lean * 0.6f)
                        .scaled(vec2(m.squash, 1.0f / m.squash));

    // A cape from level 10, flowing back.
    if (level >= 10) {
        const vec4 cape = level >= 16 ? rgb(0x7E57C2) : rgb(0xC62828);
        const float flow = m.stride * 3.0f;
        // Only the lower rear corner moves with the stride, by 3 units either way, so the cape
        // swings while its shoulders stay fixed.
        const vec2 shape[] = {{-8.0f, -64.0f}, {8.0f, -64.0f}, {2.0f, -22.0f}, {-20.0f + flow, -16.0f}, {-18.0f, -40.0f}};
        pen.polygon_outlined(shape, ink(cape), ink(outline_of(cape)), line_w * 0.7f);
    }

    // The quiver on the back, with fletchings showing.
    {
        // The quiver has its own tilted frame. Its arrows are drawn first and start at -14, below
        // the rim at -16, so the case hides their lower ends.
        const Pen q = pen.translated({-11.0f, -56.0f}).rotated(0.35f);
        for (int i = 0; i < 3; ++i) {
            const float x = -3.0f + i * 3.0f;
            q.line({x, -14.0f}, {x, -22.0f}, 1.6f, ink(kWood));
            q.triangle({x - 2.5f, -20.0f}, {x + 2.5f, -20.0f}, {x, -27.0f}, ink(i == 1 ? kWhite : rgb(0xE53935)));
        }
        q.rounded_rect_outlined({-6.0f, -16.0f}, {6.0f, 16.0f}, 3.0f, ink(kLeather), ink(kInk), 1.6f);
        q.rect({-6.0f, -12.0f}, {6.0f, -9.0f}, ink(trim));
    }

    // Legs and boots.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -6.0f : 6.0f;
        const float swing = (side == 0 ? 1.0f : -1.0f) * m.stride;
        const vec2 hip{x, -28.0f};
        const vec2 foot{x + swing * 8.0f, -4.0f - std::max(0.0f, swing) * 4.0f};
        pen.line(hip, foot, 8.0f + line_w * 2.0f, ink(kInk));
        pen.line(hip, foot, 8.0f, ink(pants));
        pen.rounded_rect_outlined(foot + vec2(-4.5f, -5.0f), foot + vec2(7.5f, 3.0f), 2.5f, ink(kLeather), ink(kInk), line_w * 0.8f);
    }

    // The tunic, belted; plate armour over it from level 7.
    pen.rounded_rect_outlined({-13.0f, -64.0f}, {13.0f, -26.0f}, 8.0f, ink(cloth), ink(kInk), line_w);
    pen.rounded_rect_gradient({-11.0f, -62.0f}, {-3.0f, -30.0f}, 4.0f, ink(shade(cloth, 1.25f)), ink(cloth));
    pen.rect({-13.0f, -30.0f}, {13.0f, -27.0f}, ink(shade(cloth, 0.75f)));
    if (level >= 7) {
        const vec4 plate = level >= 16 ? kGold : kSteel;
        pen.rounded_rect_outlined({-11.0f, -62.0f}, {11.0f, -42.0f}, 6.0f, ink(plate), ink(outline_of(plate)), 1.4f);
        pen.line({-6.0f, -58.0f}, {-2.0f, -46.0f}, 2.0f, ink(shade(plate, 1.5f)));
        if (level >= 13) pen.circle({3.0f, -52.0f}, 3.0f, ink(rgb(0x3FA9F5)));
    }
    pen.rect({-13.0f, -42.0f}, {13.0f, -37.0f}, ink(kLeather));
    pen.rounded_rect_outlined({-2.5f, -43.0f}, {4.5f, -36.0f}, 1.0f, ink(trim), ink(kInk), 0.8f);

    // Arms and bow: the bow held out front; in a shot the string is drawn back and loosed.
    const vec2 front_shoulder{5.0f, -59.0f};
    const vec2 back_shoulder{-5.0f, -59.0f};
    vec2 grip{25.0f, -52.0f};
    float bow_angle = 0.0f;
    float pull = 0.0f;
    bool nocked = false;
    if (m.strike >= 0.0f) {
        const float s = m.strike;
        // The draw starts at 0.05 and is full from 0.5 to 0.55, when the string snaps straight and
        // the nocked arrow disappears in the same instant. Halfway, at s = 0.275, the pull is 0.5.
        // Both lines must keep the same release time.
        pull = s < 0.55f ? smooth(0.05f, 0.5f, s) : 0.0f;
        nocked = s < 0.55f;
        grip = vec2(27.0f, -54.0f);
    } else if (m.cheer) {
        grip = vec2(14.0f, -98.0f);
        bow_angle = -1.3f;
    } else {
        grip = vec2(22.0f, -46.0f + m.stride * 2.0f);
        bow_angle = 0.35f;
    }
    // The shoulder plate sits under the arms.
    if (level >= 7) pen.ellipse_outlined(front_shoulder + vec2(0.0f, 2.0f), vec2(6.0f, 4.5f), ink(level >= 16 ? kGold : kSteel), ink(kInk), 1.4f);
    const Pen grip_pen = pen.translated(grip).rotated(bow_angle);
    // Back hand: on the string while drawing, else at the hip.
    vec2 back_hand = back_shoulder + vec2(-4.0f, 18.0f);
    if (nocked) {
        // Repeats the string point of bow() so that the hand stays on the string: at full pull it
        // is at 27 - 22 + 14.9 - 20, about x = 0. It leaves out the bow's rotation, which holds
        // because the bow's angle is 0 in a shot. Changes to the bow's radius, spread or pull
        // belong here too.
        back_hand = grip + vec2(-22.0f + 30.0f * std::cos(1.05f) - pull * 20.0f, 0.0f);
    } else if (m.cheer) {
        back_hand = vec2(-14.0f, -92.0f);
    }
    pen.line(back_shoulder, back_hand, 6.5f + line_w * 2.0f, ink(kInk));
    pen.line(back_shoulder, back_hand, 6.5f, ink(shade(cloth, 0.85f)));
    pen.ellipse_outlined(back_hand, vec2(3.8f), ink(kSkin), ink(kInk), 1.6f);
    // Between the two arms: the bow covers the back hand on the string, and the front hand drawn
    // next closes over the grip.
    bow(grip_pen, level, pull, nocked, ink);
    pen.line(front_shoulder, grip, 6.5f + line_w * 2.0f, ink(kInk));
    pen.line(front_shoulder, grip, 6.5f, ink(cloth));
    pen.ellipse_outlined(grip + vec2(1.0f, 0.0f), vec2(4.0f), ink(kSkin), ink(kInk), 1.6f);

    // Head last: hair, face, headgear, in front of the arms and the drawn string.
    pen.ellipse(head + vec2(-4.0f, 2.0f), vec2(head_r + 2.5f, head_r + 1.0f), ink(kInk));
    pen.ellipse(head + vec2(-4.0f, 2.0f), vec2(head_r + 0.5f, head_r - 1.0f), ink(kHair));
    // The face covers most of the hair, whose ellipse is set 4 units back and therefore shows
    // behind the head.
    pen.ellipse_outlined(head, vec2(head_r), ink(kSkin), ink(kInk), line_w);
    pen.ellipse(head + vec2(-3.0f, 5.0f), vec2(head_r * 0.9f, head_r * 0.55f), ink(shade(kSkin, 0.97f)));
    dot_eye(pen, head + vec2(8.0f, 3.0f), vec2(2.6f, 3.4f), m, ink);
    dot_eye(pen, head + vec2(-1.5f, 3.5f), vec2(2.4f, 3.2f), m, ink);
    pen.ellipse(head + vec2(10.0f, 8.0f), vec2(3.0f, 2.0f), ink(with_alpha(rgb(0xF28B8B), 0.6f)));
    if (m.cheer || m.strike >= 0.0f) {
        pen.ellipse_outlined(head + vec2(5.5f, 10.5f), vec2(3.0f, 2.0f), ink(kMouth), ink(kInk), 0.8f);
    } else {
        const vec2 smile[] = {head + vec2(3.0f, 10.0f), head + vec2(5.5f, 11.5f), head + vec2(8.5f, 10.0f)};
        pen.polyline(smile, 1.6f, ink(kInk));
    }
    headgear(pen, level, head, head_r, cloth, trim, ink);
}

}  // namespace

int CreatureArt::max_level(CharacterType family) { return family == CharacterType::Monster ? 20 : 18; }

// Monsters grow from 0.82 to 1.2 and warriors from 0.95 to 1.25, evenly over their levels. A
// monster of level 10 has t = 9 / 19 and comes out at 1.0. Levels outside the range get the size
// of the nearest end.
float CreatureArt::growth(CharacterType family, int level) {
    const int top = max_level(family);
    const float t = static_cast<float>(std::clamp(level, 1, top) - 1) / static_cast<float>(top - 1);
    return family == CharacterType::Monster ? 0.82f + 0.38f * t : 0.95f + 0.3f * t;
}

// A white tint makes family_color return the ramp's colour unmixed.
glm::vec4 CreatureArt::main_color(CharacterType family, int level) { return family_color(family, level, vec4(1.0f)); }

// The shadow goes first so that the feet stand on top of it. Both halves clamp the level and work
// out the motion for themselves, so each can also be drawn alone.
void CreatureArt::draw(const Pen& pen, CharacterType family, int level, const CreaturePose& pose, const vec4& tint) {
    draw_shadow(pen, family, level, pose, tint);
    draw_body(pen, family, level, pose, tint);
}

// Draws around the pen's origin and returns the covered area in the coordinates the pen maps to.
// Just two opposite corners are mapped, so the result is the bounding box for pens that move or
// enlarge, not for ones that rotate. The level is printed as given, without clamping.
engine::PaintRect CreatureArt::draw_badge(const Pen& pen, int level, bool enemy, float alpha) {
    constexpr float r = kBadgeRadius;
    const Inks ink{alpha};
    engine::TextStyle style;
    // Two digits need a smaller size to fit inside the same radius.
    style.size = level >= 10 ? 27.0f : 31.0f;
    style.bold = true;
    style.color = ink(kWhite);
    if (enemy) {
        // The enemy's badge is a pointed shield, the player's a round disc: the sides read apart by shape.
        const vec2 shield[] = {{-r, -r * 0.9f}, {r, -r * 0.9f}, {r, r * 0.15f}, {0.0f, r * 1.1f}, {-r, r * 0.15f}};
        // The same shield drawn in by about 4 units; the lighter shape under it shows around the
        // edge as the rim.
        const vec2 inner[] = {{-r + 4.0f, -r * 0.9f + 4.0f}, {r - 4.0f, -r * 0.9f + 4.0f}, {r - 4.0f, r * 0.15f - 1.0f},
                              {0.0f, r * 1.1f - 5.5f}, {-r + 4.0f, r * 0.15f - 1.0f}};
        pen.polygon(shield, ink(rgb(0xFF8A50)));
        pen.polygon(inner, ink(rgb(0x4A1420)));
        pen.text(std::to_string(level), {0.0f, -r * 0.12f - style.size * 0.62f}, style, engine::TextAlign::Center);
    } else {
        pen.circle({0.0f, 0.0f}, r, ink(rgb(0x8FD8FF)));
        pen.circle({0.0f, 0.0f}, r - 4.0f, ink(rgb(0x13284A)));
        pen.text(std::to_string(level), {0.0f, -style.size * 0.62f}, style, engine::TextAlign::Center);
    }
    const engine::PaintRect box = badge_bounds(enemy);
    return {pen.map(box.min), pen.map(box.max)};
}

// These are the extremes of the shapes in draw_badge: the shield reaches from 0.9 of the radius
// above the centre to 1.1 below, and the disc one radius each way. A change of shape must be made
// in both.
engine::PaintRect CreatureArt::badge_bounds(bool enemy) {
    constexpr float r = kBadgeRadius;
    return enemy ? engine::PaintRect{{-r, -r * 0.9f}, {r, r * 1.1f}} : engine::PaintRect{{-r, -r}, {r, r}};
}

void CreatureArt::draw_shadow(const Pen& pen, CharacterType family, int level, const CreaturePose& pose, const vec4& tint) {
    level = std::clamp(level, 1, max_level(family));
    const Motion m = motion_for(pose, level);
    // Half the shadow's width before growth: 37 to 43 for monsters, in step with the wider body,
    // and 24 for warriors of any level.
    const float width = family == CharacterType::Monster ? 37.0f + 6.0f * (level - 1) / 19.0f : 24.0f;
    shadow(pen.scaled(growth(family, level)), width, m, Inks{m.alpha * tint.a});
}

void CreatureArt::draw_body(const Pen& pen, CharacterType family, int level, const CreaturePose& pose, const vec4& tint) {
    level = std::clamp(level, 1, max_level(family));
    const Motion m = motion_for(pose, level);
    const Pen sized = pen.scaled(growth(family, level));
    if (family == CharacterType::Monster)
        draw_monster(sized, level, m, tint);
    else
        draw_warrior(sized, level, m, tint);
}

// Maps the poses of a moment to one numbered picture, so that equal family, level, state and index
// mean the same drawing. The returned pose is the middle of its step, except at the end of a hit
// or death. Idle movement is left out of the picture and returned as `lift`.
CreatureFrame CreatureArt::frame_for(CharacterType family, int level, const CreaturePose& pose) {
    level = std::clamp(level, 1, max_level(family));
    CreatureFrame frame;
    frame.pose.state = pose.state;
    const double t = pose.time + level * kLevelPhase;
    // Frames per state: enough that the motion reads smoothly at the board's size.
    auto snap = [](double x, int steps) { return static_cast<int>(std::floor(x * steps)) % steps; };
    if (pose.state == "run" || pose.state == "win") {
        const double cycle = pose.state == "run" ? 2.4 : 1.4;  // cycles per second, as motion_for moves
        const int steps = pose.state == "run" ? 12 : 14;
        // At t = 0.125 a runner is 0.3 through its cycle; 0.3 * 12 = 3.6, so it gets picture 3.
        // The modulo in snap keeps a product rounded up to the step count from giving an index one
        // too high.
        const int i = snap(std::fmod(t * cycle, 1.0), steps);
        frame.index = static_cast<std::uint32_t>(i);
        // motion_for adds the level's phase to the time, so it is taken off here. Picture 3 of a
        // run then lands at 3.5 / 12 of the cycle on each level; without this, one index would
        // show different poses.
        frame.pose.time = (i + 0.5) / steps / cycle - level * kLevelPhase;
    } else if (pose.state == "hit" || pose.state == "die") {
        constexpr int kSteps = 16;
        // The min keeps a progress of 1 inside the sixteen steps until the finished pose is
        // handled below. A progress of 0.5 gives index 8 and the pose 8.5 / 16 = 0.53.
        const int i = std::min(kSteps - 1, static_cast<int>(std::clamp(pose.progress, 0.0f, 1.0f) * kSteps));
        frame.index = static_cast<std::uint32_t>(i);
        frame.pose.progress = (i + 0.5f) / kSteps;
        if (pose.progress >= 1.0f) {  // the end of a death is an empty picture, of a strike the rest pose
            frame.pose.progress = 1.0f;
            // One past the last step, so the finished pose has an index of its own and hit and die
            // have 17 pictures each.
            frame.index = kSteps;
        }
    } else {
        // Idle: one still picture (and one blinking), raised and lowered as a whole.
        frame.pose.state = "idle";
        frame.pose.still = true;
        const bool blink = std::fmod(t, kBlinkPeriod) < kBlinkLength;
        frame.index = blink ? 1u : 0u;
        // The middle of the blink (0.06) or of the whole period (1.85) is well away from the limit
        // of 0.12, so rounding cannot make motion_for choose the other eyes.
        frame.pose.time = (blink ? kBlinkLength * 0.5 : kBlinkPeriod * 0.5) - level * kLevelPhase;
        // The bob is in the creature's own units, and draw_body enlarges those by the growth, so
        // the lift must be enlarged too. For a level 20 monster it runs from 0 to -3.6.
        frame.lift = idle_bob(t) * growth(family, level);
    }
    return frame;
}

// The boxes are set by hand in unscaled units, not measured from the drawing, so art that reaches
// further needs a larger one. A hit adds room in front for the lunge and weapon, a death adds it
// behind where the body falls, and a win adds it above for the hops.
engine::PaintRect CreatureArt::bounds(CharacterType family, int level, std::string_view state) {
    const float g = growth(family, std::clamp(level, 1, max_level(family)));
    engine::PaintRect box{{-78.0f, -150.0f}, {100.0f, 14.0f}};
    if (state == "hit") box.max.x = 118.0f;
    if (state == "die") box = {{-150.0f, -120.0f}, {100.0f, 14.0f}};
    if (state == "win") box.min.y = -170.0f;
    return {box.min * g, box.max * g};
}

// Leaves a margin around the largest shadow, a half width of 43 and a half height of 7 before
// growth.
engine::PaintRect CreatureArt::shadow_bounds(CharacterType family, int level) {
    const float g = growth(family, std::clamp(level, 1, max_level(family)));
    return {glm::vec2(-46.0f, -9.0f) * g, glm::vec2(46.0f, 9.0f) * g};
}
