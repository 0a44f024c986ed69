#pragma once
#include <memory>

#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/art/GameArt.h"
#include "tests/game/board/BoardFixture.h"

// The levels scene drawn by the software renderer at 1080 x 1920, as a headless
// screenshot takes it.
struct DrawnBoardScene : BoardScene {
    engine::sdl::SdlOffscreen picture{{1080, 1920}};
    engine::sdl::SdlRenderer* renderer = nullptr;

    DrawnBoardScene() {
        auto owned = std::make_unique<engine::sdl::SdlRenderer>(picture.renderer(), std::make_unique<GameArt>(), false);
        renderer = owned.get();
        engine.set_renderer(std::move(owned));
    }
    ~DrawnBoardScene() override { engine.set_renderer(nullptr); }  // the picture goes before the engine
};
