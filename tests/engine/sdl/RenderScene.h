/*
 * An engine is wired to a software renderer that draws into a picture in memory, so tests can add
 * objects, run frames and read pixels without a window. The constructor hands the renderer to the
 * engine and fills the active scene; add_visual puts more into it, and frame() steps the engine
 * and returns what was drawn. Tests that write files get their paths from scratch().
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/Visual.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/settings/MemorySettingsStore.h"
#include "engine/world/Camera.h"
#include "game/art/GameArt.h"

// A small battlefield drawn offscreen by the software renderer at 1080 x 1920:
// a camera behind the board, the ground, a 3 x 5 board of cells.
struct RenderScene {
    engine::sdl::SdlOffscreen picture{{1080, 1920}};  // outlives the engine that draws on it
    engine::Engine engine{std::make_unique<engine::MemorySettingsStore>()};
    // Not owned: the engine holds the renderer, and this pointer lets tests look into it while the
    // scene lives.
    engine::sdl::SdlRenderer* renderer = nullptr;

    RenderScene() {
        auto owned = std::make_unique<engine::sdl::SdlRenderer>(picture.renderer(), std::make_unique<GameArt>(), false);
        // The pointer has to be taken before the move below, which leaves owned empty.
        renderer = owned.get();
        engine.set_renderer(std::move(owned));
        auto& camera = engine.active_scene().create("Main Camera");
        camera.transform.set_position({0.0f, 9.5f, -8.0f});
        camera.transform.look_at({0.0f, 0.0f, 3.2f});
        camera.add_component<engine::Camera>().field_of_view = 50.0f;
        add_visual("Ground", "ground", {0.0f, 0.0f, 6.0f}, {16.0f, 0.1f, 30.0f});
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                add_visual("Cell", "cell", cell_position(row, col), {1.15f, 0.1f, 1.15f});
    }

    // Column 2 lies at x = 0, so the five columns run from -2.6 to 2.6 and the three rows from z =
    // 0 to 2.6. Cells 1.15 wide at a spacing of 1.3 leave gaps of 0.15.
    static glm::vec3 cell_position(int row, int col) { return {(col - 2) * 1.3f, 0.0f, row * 1.3f}; }

    engine::GameObject& add_visual(const char* name, const char* kind, glm::vec3 position, glm::vec3 size, int variant = 0) {
        auto& o = engine.active_scene().create(name);
        o.transform.set_position(position);
        auto& v = o.add_component<engine::Visual>();
        v.kind = kind;
        v.size = size;
        v.variant = variant;
        return o;
    }

    // Each call moves the engine on by a step, so two frames in a row can differ where something
    // is animated.
    std::vector<std::uint32_t> frame() {
        engine.step();
        return picture.pixels();
    }

    // One folder per test process, removed when the process ends: test runs side by side
    // never share a picture.
    static std::filesystem::path scratch(const std::string& name) {
        struct Folder {
            std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                        ("mergefront-render-tests-" + std::to_string(getpid()));
            Folder() { std::filesystem::create_directories(dir); }
            ~Folder() {
                // With an error code the removal reports failure instead of throwing, which would
                // end the process from inside a destructor.
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
            }
        };
        // Made on the first call and shared by later ones; its destructor runs when the process
        // exits normally.
        static const Folder folder;
        return folder.dir / name;
    }
};
