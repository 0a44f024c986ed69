/*
 * Runs the layer-checking shell script as a child process and judges it by exit code and output.
 * It is tried on the project's own sources, on a small tree that obeys the layers, and on that
 * tree with one offending file written over or beside the others. Trees are written to a scratch
 * folder before the script is started on it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/settings/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

struct SourceFile {
    // Relative to the root that write_tree is given.
    const char* path;
    const char* text;
};

// A small tree whose includes all keep to the layers.
const std::vector<SourceFile> kSoundTree{
    {"engine/core/Object.h", "#pragma once\n#include <memory>\n#include \"engine/core/Handle.h\"\n"},
    {"engine/sdl/SdlWindow.cpp", "#include <SDL2/SDL.h>\n#include \"engine/core/Object.h\"\n"},
    {"engine/settings/SqliteSettingsStore.cpp", "#include <sqlite3.h>\n"},
    {"services/ads/AdNetwork.cpp", "#include \"engine/core/Object.h\"\n"},
    {"game/board/Cadre.cpp", "#include \"services/ads/AdNetwork.h\"\n// SDL and sqlite3 named in a comment\n"},
    {"app/App.cpp", "#include \"game/board/Cadre.h\"\n#include \"engine/sdl/SdlWindow.h\"\n"},
};

struct CheckRun {
    int exit_code;
    // Standard output and standard error together, in one string.
    std::string messages;
};

CheckRun check_layers(const fs::path& root) {
    // The single quotes keep a path with spaces as one argument. The redirection is needed because
    // popen hands back standard output alone.
    const std::string command = "bash '" MERGEFRONT_SOURCE_DIR "/scripts/check-layers' '" + root.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 1024> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // Called after the output has been read to its end. The result is a wait status, from which
    // WEXITSTATUS takes the exit code.
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out};
}

void write_tree(const fs::path& root, const std::vector<SourceFile>& files) {
    for (const auto& file : files) {
        fs::create_directories((root / file.path).parent_path());
        // Opening truncates, so a second call with the same path replaces the file. The temporary
        // stream closes at the end of the statement, so the text is on disk before the script
        // reads it.
        std::ofstream(root / file.path) << file.text;
    }
}

struct BadInclude {
    const char* name;
    SourceFile file;
};

void PrintTo(const BadInclude& c, std::ostream* os) { *os << c.file.path << ": " << c.file.text; }

class CheckLayersRefuses : public ::testing::TestWithParam<BadInclude> {};

}  // namespace

TEST(CheckLayers, PassesTheShippedSourcesAndATreeThatKeepsToTheLayers) {
    const auto shipped = check_layers(MERGEFRONT_SOURCE_DIR);
    EXPECT_EQ(shipped.exit_code, 0) << shipped.messages;
    const engine::testing::ScratchFolder root;
    write_tree(root.path(), kSoundTree);
    const auto sound = check_layers(root.path());
    EXPECT_EQ(sound.exit_code, 0) << sound.messages;
    // The tree names SDL and sqlite3 in a comment and includes headers it does not contain, and
    // neither may cause a message.
    EXPECT_EQ(sound.messages, "");
}

TEST_P(CheckLayersRefuses, NamingTheFileAndLine) {
    const engine::testing::ScratchFolder root;
    write_tree(root.path(), kSoundTree);
    write_tree(root.path(), {GetParam().file});
    const auto run = check_layers(root.path());
    EXPECT_EQ(run.exit_code, 1) << run.messages;
    EXPECT_NE(run.messages.find(std::string(GetParam().file.path) + ":2:"), std::string::npos) << run.messages;
}

// The entries cover includes of a higher layer and library headers outside their permitted place.
// App code may include the engine's SDL window header, as the sound tree does, but not SDL itself.
INSTANTIATE_TEST_SUITE_P(
    Includes, CheckLayersRefuses,
    ::testing::Values(BadInclude{"EngineIncludesGame", {"engine/ui/Button.h", "#pragma once\n#include \"game/hud/UiManager.h\"\n"}},
                      BadInclude{"EngineIncludesServices", {"engine/core/Engine.cpp", "\n#include \"services/ads/AdNetwork.h\"\n"}},
                      BadInclude{"ServicesIncludeGame", {"services/ads/AdNetwork.cpp", "\n  #  include \"game/ads/AdsManager.h\"\n"}},
                      BadInclude{"GameIncludesApp", {"game/core/GameManager.cpp", "\n#include \"app/Console.h\"\n"}},
                      BadInclude{"GameIncludesSdl", {"game/board/Cadre.cpp", "\n#include <SDL2/SDL.h>\n"}},
                      BadInclude{"GameIncludesSqlite", {"game/core/PrefManager.cpp", "\n#include <sqlite3.h>\n"}},
                      BadInclude{"EngineOutsideSdlIncludesSdl", {"engine/render/Painter.cpp", "\n#include \"SDL_render.h\"\n"}},
                      BadInclude{"AnotherEngineFileIncludesSqlite", {"engine/settings/ProfileFolder.cpp", "\n#include <sqlite3.h>\n"}},
                      BadInclude{"AppIncludesSdl", {"app/App.cpp", "\n#include <SDL2/SDL.h>\n"}}),
    [](const auto& info) { return std::string(info.param.name); });
