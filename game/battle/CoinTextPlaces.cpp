#include "game/battle/CoinTextPlaces.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "game/battle/CameraRotateCanvas.h"

namespace coin_text_places {

namespace {

constexpr float kLineHeight = 0.5f;             // world units a lift climbs
constexpr float kCaptionHalfHeight = 0.25f;     // world units: half of a caption's line
constexpr float kReadable = 0.85f;              // share of its life after which a text has faded
constexpr float kBarMargin = 4.0f;              // screen pixels kept round a bar
constexpr float kCountersBand = 0.14f;          // share of the screen's height the counters take at its top
constexpr int kMostLifts = 8;
constexpr int kMostDrops = 3;  // lines a text may start below its own height
constexpr int kPathSamples = 10;

struct Box {
    glm::vec2 min, max;
    bool meets(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// A text on the screen: where its line was at birth and how it rises from there.
struct Path {
    glm::vec2 born_at;       // screen pixels
    float pixels_per_unit;   // of the world, where it floats
    float half_width;        // world units: half of its caption
    float rise;              // world units over its life
    double born;
    float seconds;

    // The share of its life gone `later` seconds from now.
    float life_at(double now, double later) const { return static_cast<float>((now - born + later) / seconds); }
    // Screen pixels climbed at that share of its life: up fast, then slower.
    float climbed(float life) const { return rise * (1.0f - (1.0f - life) * (1.0f - life)) * pixels_per_unit; }
    Box box_climbed(float pixels) const {
        const glm::vec2 center = born_at - glm::vec2(0.0f, pixels);
        const glm::vec2 half = glm::vec2(half_width, kCaptionHalfHeight) * pixels_per_unit;
        return {center - half, center + half};
    }
    // Its box `later` seconds from now, or none once it has faded.
    bool box_at(double now, double later, Box& box) const {
        const float life = life_at(now, later);
        if (life >= kReadable) return false;
        box = box_climbed(climbed(life));
        return true;
    }
};

struct Live {
    engine::Handle<engine::GameObject> root;
    Path path;
};

std::vector<Live>& live() {
    static std::vector<Live> texts;
    return texts;
}

// Under a root that stays: a live behaviour's object is active, but its tree may be going.
bool under_a_root_that_stays(const engine::GameObject& object) {
    const engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return !root->is_destroying();
}

// The health bars on the screen now, with a little room round them. Read from the engine's
// list of live facing canvases (the bars shown and the coin texts) rather than from every
// canvas of the scene, most of them under the hidden creatures: every strike places a text.
std::vector<Box> bars(const engine::Scene& scene, const engine::Camera& camera) {
    std::vector<Box> out;
    engine::Engine* engine = engine::Engine::current_or_null();
    if (!engine) return out;
    engine->for_each_live_behaviour_of_type<CameraRotateCanvas>([&](const CameraRotateCanvas& facing) {
        const engine::GameObject& object = facing.game_object();
        if (object.name != "HealthBar" || object.scene() != &scene || !under_a_root_that_stays(object)) return;
        const auto* canvas = object.get_component<engine::Canvas>();
        if (!canvas) return;
        const glm::vec3 a = camera.world_to_screen(canvas->world_point({0.0f, 0.0f}));
        const glm::vec3 b = camera.world_to_screen(canvas->world_point(canvas->size()));
        out.push_back({glm::min(glm::vec2(a), glm::vec2(b)) - kBarMargin, glm::max(glm::vec2(a), glm::vec2(b)) + kBarMargin});
    });
    return out;
}

}  // namespace

glm::vec3 offset_for(engine::GameObject& text, const glm::vec3& start, float half_width, float rise, float seconds) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !text.scene() || seconds <= 0.0f) return glm::vec3(0.0f);
    const double now = engine::time().time();
    auto& texts = live();
    std::erase_if(texts, [&](const Live& l) { return !l.root || now - l.path.born >= l.path.seconds; });
    const std::vector<Box> obstacles = bars(*text.scene(), *camera);
    const float top = camera->viewport.y * kCountersBand;
    const float pixels_per_unit =
        std::abs(camera->world_to_screen(start + camera->facing() * glm::vec3(1.0f, 0.0f, 0.0f)).x - camera->world_to_screen(start).x);

    // Where the other texts are at each moment looked at, the same for every place tried.
    // A text only climbs, so it spans the same columns of the screen all its life: one that
    // lies beside a place tried cannot meet it at any moment.
    struct Other {
        std::array<Box, kPathSamples> boxes;
        int readable = 0;  // the moments before it fades
    };
    std::vector<Other> others(texts.size());
    for (std::size_t t = 0; t < texts.size(); ++t) {
        Other& other = others[t];
        while (other.readable < kPathSamples &&
               texts[t].path.box_at(now, kReadable * seconds * other.readable / kPathSamples, other.boxes[other.readable]))
            ++other.readable;
    }
    // Counts the moments of the text's readable life at which it meets a bar or another text,
    // or is off the screen or under its counters; it stops counting at `enough`, where the
    // place has lost to a better one already.
    // Only a bar that meets the whole sweep of the path can meet one of its moments.
    // Every place tried is born now and climbs alike: only where it starts differs.
    std::array<float, kPathSamples> climbs;
    const Path born_now{glm::vec2(0.0f), pixels_per_unit, half_width, rise, now, seconds};
    for (int i = 0; i < kPathSamples; ++i) climbs[i] = born_now.climbed(born_now.life_at(now, kReadable * seconds * i / kPathSamples));
    std::vector<const Box*> near;
    auto clashes = [&](const Path& mine, int enough) {
        std::array<Box, kPathSamples> boxes;
        for (int i = 0; i < kPathSamples; ++i) boxes[i] = mine.box_climbed(climbs[i]);
        // The first moment is the lowest and the last the highest.
        const Box sweep{glm::vec2(boxes[0].min.x, boxes.back().min.y), glm::vec2(boxes[0].max.x, boxes[0].max.y)};
        near.clear();
        for (const Box& bar : obstacles)
            if (sweep.meets(bar)) near.push_back(&bar);
        int count = 0;
        for (int i = 0; i < kPathSamples && count < enough; ++i) {
            const Box& box = boxes[i];
            count += box.min.y < top;  // under the counters it could not be read
            count += box.min.x < 0.0f || box.max.x > camera->viewport.x;
            for (const Box* bar : near) count += box.meets(*bar);
        }
        for (std::size_t t = 0; t < others.size() && count < enough; ++t) {
            const Other& other = others[t];
            if (other.readable == 0 || !(sweep.min.x < other.boxes[0].max.x && other.boxes[0].min.x < sweep.max.x)) continue;
            for (int i = 0; i < other.readable; ++i) count += boxes[i].meets(other.boxes[i]);
        }
        return count;
    };
    // The lowest clear place straight above, else the lowest a caption's width to either side;
    // near the top of the screen, where every place above climbs under the counters, one lower
    // down, over the creature itself.
    glm::vec3 best_offset(0.0f);
    Path best{};
    int fewest = std::numeric_limits<int>::max();
    auto try_place = [&](float side, int lift) {
        const glm::vec3 offset(side * half_width * 2.0f, static_cast<float>(lift) * kLineHeight, 0.0f);
        const Path path{glm::vec2(camera->world_to_screen(start + offset)), pixels_per_unit, half_width, rise, now, seconds};
        const int count = clashes(path, fewest);
        if (count < fewest) {
            fewest = count;
            best_offset = offset;
            best = path;
        }
    };
    for (const float side : {0.0f, -1.0f, 1.0f})
        for (int lift = 0; lift < kMostLifts && fewest > 0; ++lift) try_place(side, lift);
    for (const float side : {0.0f, -1.0f, 1.0f})
        for (int drop = 1; drop <= kMostDrops && fewest > 0; ++drop) try_place(side, -drop);
    texts.push_back({&text, best});
    return best_offset;
}

}  // namespace coin_text_places
