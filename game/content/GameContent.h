#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board/CreatureTypes.h"
#include "game/content/DailyTaskContent.h"
#include "game/content/OfferContent.h"
#include "game/content/ShopContent.h"

// What one level of a monster brings to a fight.
struct MonsterStats {
    int level = 0;
    int damage = 0;
    int health = 0;
    float time_between_hit = 1.0f;  // seconds
    int hit_coin = 0;
    float move_speed = 3.0f;        // units per second
};

// What one level of a warrior brings to a fight.
struct WarriorStats {
    int level = 0;
    int damage = 0;
    int health = 0;
    float shot_interval = 1.0f;     // seconds from one shot to the next: the length of its "hit" pose
    int hit_coin = 0;
    int projectile_pool_size = 3;
};

// One enemy of a level: its family and level, and its spot in the enemy zone
// (row 0 faces the board, column 0 is on the left).
struct EnemyPlacement {
    CharacterType family = CharacterType::Monster;
    int level = 1;
    int row = 0;
    int col = 0;
};

struct LevelLineUp {
    int level = 0;  // the level number the player sees (index + 1)
    std::vector<EnemyPlacement> enemies;
};

// The game's data files: creature stats per level (data/creatures.json), the enemy
// line-up of every main-mode level (data/levels.json) and of every challenge
// (data/challenges.json), the daily tasks and cup chests (data/daily_tasks.json) and the
// summon shop's prices (data/shop.json) and the hard-level offer's (data/offers.json),
// checked as they load.
class GameContent {
public:
    static constexpr int EnemyRows = 4;
    static constexpr int EnemyColumns = 5;

    std::vector<MonsterStats> monsters;  // position L - 1 holds level L
    std::vector<WarriorStats> warriors;
    std::vector<LevelLineUp> levels;     // position i holds level index i
    std::vector<LevelLineUp> challenges; // in the order of the challenge level table
    // Gems offered when a creature level is reached for the first time, by level index
    // (shared by both families; index 0, level 1, is never new).
    std::vector<int> unlock_gems;
    DailyTaskContent daily;
    ShopContent shop;
    OfferContent offers;
    // The bin beside the board (creatures.json "bin_refund_percent", "bin_confirm_above_level"): a removed creature
    // pays back this share of its part of the coins paid for its family's creatures on the board, and one above
    // `bin_confirm_above_level` is removed only once the player confirms.
    int bin_refund_percent = 50;
    int bin_confirm_above_level = 5;

    // Reads and checks every file of `folder`; throws ContentError naming the file,
    // the entry and the problem.
    static GameContent load(const std::filesystem::path& folder);

    // The content of data_folder(), loaded once per folder and kept for the run.
    static const GameContent& get();
    // The data folder of every data file: the one set here (tests), else find_data_folder's.
    static std::filesystem::path data_folder();
    static void set_data_folder(std::optional<std::filesystem::path> folder);
};
