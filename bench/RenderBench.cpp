#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Fastest.h"
#include "bench/FullBattle.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/art/GameArt.h"

namespace {

constexpr int kFightFrames = 900;  // a fight is started again after 15 s, or once a side has fallen
// Each repetition draws the same frames, the fight's first four seconds (its busiest), however fast
// the build: timed by duration, a faster build would reach the emptier frames after the first fallen.
constexpr int kMeasuredFrames = 240;

// The software renderer at 1080 x 1920, kept across repetitions as a window keeps it
// across the battles of a session.
engine::sdl::SdlRenderer& battle_renderer() {
    static engine::sdl::SdlOffscreen picture({1080, 1920});
    static engine::sdl::SdlRenderer renderer(picture.renderer(), std::make_unique<GameArt>(), false);
    return renderer;
}

}  // namespace

// One frame of a real battle in motion drawn by SDL's software renderer at 1080 x 1920:
// the full board against a full enemy zone from the fight's first frame, creatures
// running, striking and falling, arrows, health bars and coin texts. The battle steps
// between frames outside the timing; a fight that is over starts again.
static void BM_RenderBattleFrame(benchmark::State& state) {
    engine::sdl::SdlRenderer& renderer = battle_renderer();
    auto battle = std::make_unique<FullBattle>(FullBattle::Fight::ToTheEnd);
    int frame = 0;
    long fights = 1;
    const auto made_before = renderer.pictures().made();
    for (auto _ : state) {
        state.PauseTiming();
        if (++frame > kFightFrames || battle->over()) {
            battle.reset();
            battle = std::make_unique<FullBattle>(FullBattle::Fight::ToTheEnd);
            frame = 0;
            ++fights;
        }
        battle->engine.step();
        state.ResumeTiming();
        renderer.render(battle->engine);
    }
    state.counters["fights"] = static_cast<double>(fights);
    state.counters["pictures_made_per_frame"] =
        static_cast<double>(renderer.pictures().made() - made_before) / static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(renderer.pictures().size());
    state.counters["picture_mb"] = static_cast<double>(renderer.pictures().bytes()) / (1 << 20);
    state.counters["world_items"] = renderer.world_items_drawn();
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames)->ComputeStatistics("min", fastest);
