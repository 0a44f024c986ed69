/*
 * Builds the whole set of game data from the JSON files of one folder and keeps it in memory per
 * folder. Asking for content finds the folder, then returns the set already loaded for it or calls
 * load, which fills one GameContent file by file and stops at the first exception. The readers
 * here lean on ContentReader for types and ranges and add the rules between values: list lengths,
 * level numbers in order, no two enemies on one spot. Loaded sets are not dropped during the run,
 * so references to them stay valid.
 */
#include "game/content/GameContent.h"

#include <map>
#include <memory>

#include <fmt/format.h>

#include "game/challenge/ChallengeModeController.h"
#include "game/content/ContentReader.h"
#include "game/content/DataFolder.h"
#include "game/core/CreatureFamily.h"
#include "game/core/Utility.h"

namespace {

// Empty means the folder is searched for; a value is used as it is, without checking that it
// exists.
std::optional<std::filesystem::path> g_folder_override;
// Kept for the whole run: a live scene's level templates point into their content.
std::map<std::filesystem::path, std::unique_ptr<const GameContent>> g_loaded;

constexpr int kBig = 1'000'000'000;

// Stats of a list that runs from level 1 up to `count`, one entry per level: what both
// families have is read here, what only one family has by `read_own`.
template <class Stats, class ReadOwn>
std::vector<Stats> read_levels(const ContentReader& reader, const char* key, int count, ReadOwn read_own) {
    const nlohmann::json& list = reader.array(reader.root(), "file", key);
    // The length must equal the caller's count, so the loop below can index the list without
    // further checks.
    if (static_cast<int>(list.size()) != count)
        reader.fail(key, fmt::format("must list {} levels, found {}", count, list.size()));
    std::vector<Stats> out;
    for (int i = 0; i < count; ++i) {
        const std::string entry = fmt::format("{}[{}]", key, i);
        const nlohmann::json& o = list[i];
        Stats stats;
        stats.damage = reader.whole(o, entry, "damage", 1, kBig);
        stats.health = reader.whole(o, entry, "health", 1, kBig);
        stats.hit_coin = reader.whole(o, entry, "hit_coin", 0, kBig);
        // The callback adds the fields of one family to the same stats, so both families share the
        // loop and its checks.
        read_own(o, entry, stats);
        // Equal bounds pin the level to its position: entry 0 must say level 1, and a swapped or
        // repeated entry is refused.
        stats.level = reader.whole(o, entry, "level", i + 1, i + 1);
        out.push_back(stats);
    }
    return out;
}

void read_creatures(const std::filesystem::path& path, GameContent& content) {
    const ContentReader reader(path);
    using Entry = const nlohmann::json&;
    content.monsters = read_levels<MonsterStats>(
        reader, "monsters", Utility::MonstersCount, [&](Entry o, const std::string& entry, MonsterStats& s) {
            s.time_between_hit = reader.number(o, entry, "time_between_hit", 0.05f, 60.0f);
            s.move_speed = reader.number(o, entry, "move_speed", 0.1f, 100.0f);
        });
    content.warriors = read_levels<WarriorStats>(
        reader, "warriors", Utility::WarriorsCount, [&](Entry o, const std::string& entry, WarriorStats& s) {
            s.shot_interval = reader.number(o, entry, "shot_interval", 0.1f, 60.0f);
            s.projectile_pool_size = reader.whole(o, entry, "projectile_pool_size", 1, 32);
        });
    const nlohmann::json& gems = reader.array(reader.root(), "file", "unlock_gems");
    if (static_cast<int>(gems.size()) != Utility::MonstersCount)
        reader.fail("unlock_gems", fmt::format("must list {} levels, found {}", Utility::MonstersCount, gems.size()));
    for (std::size_t i = 0; i < gems.size(); ++i) {
        // The type test has to come first, since get on a text would throw the library's own
        // exception instead of one naming the entry. An integer past the signed 64-bit top comes
        // back negative and fails the second test.
        if (!gems[i].is_number_integer() || gems[i].get<long long>() < 0 || gems[i].get<long long>() > kBig)
            reader.fail(fmt::format("unlock_gems[{}]", i), "must be a whole number of gems, 0 or more");
        content.unlock_gems.push_back(gems[i].get<int>());
    }
    // Never all of it back: a creature bought and binned at once must cost the player something.
    content.bin_refund_percent = reader.whole(reader.root(), "file", "bin_refund_percent", 0, 99);
    content.bin_confirm_above_level = reader.whole(reader.root(), "file", "bin_confirm_above_level", 1, Utility::MonstersCount);
}

EnemyPlacement read_enemy(const ContentReader& reader, const nlohmann::json& o, const std::string& entry) {
    EnemyPlacement e;
    // The family is settled before the level because the highest level allowed depends on it.
    const std::string family = reader.text(o, entry, "family");
    const std::optional<CharacterType> named = family_named(family);
    if (!named)
        reader.fail(entry, fmt::format("'family' must be \"{}\" or \"{}\", got \"{}\"", MonsterFamily::name,
                                       WarriorFamily::name, family));
    e.family = *named;
    e.level = reader.whole(o, entry, "level", 1, top_level(e.family));
    e.row = reader.whole(o, entry, "row", 0, GameContent::EnemyRows - 1);
    e.col = reader.whole(o, entry, "col", 0, GameContent::EnemyColumns - 1);
    return e;
}

// One line-up: the level number it must carry and at least one enemy, no two on one
// spot. Messages name it "level 6" or "challenge 6" after `kind`.
LevelLineUp read_line_up(const ContentReader& reader, const nlohmann::json& o, const std::string& entry, const char* kind,
                         int level) {
    LevelLineUp line_up;
    // The level is read under the position name, such as levels[5]; once it is known to be right,
    // later messages say level 6.
    line_up.level = reader.whole(o, entry, "level", level, level);
    const std::string name = fmt::format("{} {}", kind, line_up.level);
    const nlohmann::json& enemies = reader.array(o, name, "enemies");
    if (enemies.empty()) reader.fail(name, "needs at least one enemy");
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        const std::string enemy_entry = fmt::format("{}, enemy {}", name, k + 1);
        const EnemyPlacement e = read_enemy(reader, enemies[k], enemy_entry);
        // Compares with the enemies accepted so far. They are stored in file order, so index j is
        // enemy j + 1 in the message; of two on one spot, the later one is reported.
        for (std::size_t j = 0; j < line_up.enemies.size(); ++j)
            if (line_up.enemies[j].row == e.row && line_up.enemies[j].col == e.col)
                reader.fail(enemy_entry, fmt::format("row {} col {} is already taken by enemy {}", e.row, e.col, j + 1));
        line_up.enemies.push_back(e);
    }
    return line_up;
}

void read_levels_file(const std::filesystem::path& path, GameContent& content) {
    const ContentReader reader(path);
    const nlohmann::json& list = reader.array(reader.root(), "file", "levels");
    if (static_cast<int>(list.size()) != Utility::MAX_LEVEL)
        reader.fail("levels", fmt::format("must list {} levels, found {}", Utility::MAX_LEVEL, list.size()));
    // Position 0 must carry level 1, and so on up to MAX_LEVEL.
    for (int i = 0; i < Utility::MAX_LEVEL; ++i)
        content.levels.push_back(read_line_up(reader, list[i], fmt::format("levels[{}]", i), "level", i + 1));
}

// The challenges' own line-ups, one per challenge level and in the order of that table.
void read_challenges_file(const std::filesystem::path& path, GameContent& content) {
    const ContentReader reader(path);
    const auto& levels = ChallengeModeController::ChallengeModeLevels;
    const nlohmann::json& list = reader.array(reader.root(), "file", "challenges");
    if (list.size() != levels.size())
        reader.fail("challenges", fmt::format("must list {} challenges, found {}", levels.size(), list.size()));
    // The required number comes from the table, not from the position: if its third entry is 6,
    // challenges[2] must carry level 6.
    for (std::size_t i = 0; i < levels.size(); ++i)
        content.challenges.push_back(read_line_up(reader, list[i], fmt::format("challenges[{}]", i), "challenge", levels[i]));
}

}  // namespace

GameContent GameContent::load(const std::filesystem::path& folder) {
    GameContent content;
    read_creatures(folder / "creatures.json", content);
    read_levels_file(folder / "levels.json", content);
    read_challenges_file(folder / "challenges.json", content);
    content.daily = DailyTaskContent::read(folder / "daily_tasks.json");
    content.shop = ShopContent::read(folder / "shop.json");
    content.offers = OfferContent::read(folder / "offers.json");
    return content;
}

std::filesystem::path GameContent::data_folder() {
    // Worked out afresh at each call, so a new override takes effect at the next get.
    if (g_folder_override) return *g_folder_override;
    return find_data_folder(this_program_places());
}

// Content already loaded stays in g_loaded; references to it remain valid, and going back to that
// folder returns the same object.
void GameContent::set_data_folder(std::optional<std::filesystem::path> folder) { g_folder_override = std::move(folder); }

const GameContent& GameContent::get() {
    const std::filesystem::path folder = data_folder();
    // This adds an empty slot when the folder is new; if load throws, the slot stays empty and the
    // next call tries again. The key is the path as written, so two spellings of one folder load
    // twice.
    auto& slot = g_loaded[folder];
    if (!slot) slot = std::make_unique<const GameContent>(load(folder));  // a failed load keeps nothing
    return *slot;
}
