#pragma once
#include <optional>
#include <string_view>
#include <type_traits>

#include "game/battle/Players.h"
#include "game/board/Cadre.h"
#include "game/board/CreatureTypes.h"
#include "game/core/GameManager.h"
#include "game/core/ModeHud.h"
#include "game/core/Utility.h"

namespace creature_family {
// The monster's entry or the warrior's; the two may differ in type.
template <bool Monster, class M, class W>
constexpr auto pick(M monster, W warrior) {
    if constexpr (Monster)
        return monster;
    else
        return warrior;
}
}  // namespace creature_family

// The monster and warrior twins. Whatever both families do alike (on a cell, in the
// profile, in the rosters, on the HUD) is written once over these traits; each line
// here names one thing that differs, the monster's first.
template <CharacterType C>
struct CreatureFamily {
    static constexpr bool is_monster = C == CharacterType::Monster;
    template <class M, class W>
    static constexpr auto pick(M monster, W warrior) { return creature_family::pick<is_monster>(monster, warrior); }

    static constexpr CharacterType character = C;
    using Creature = std::conditional_t<is_monster, Monster, Warrior>;
    using Level = std::conditional_t<is_monster, monster_type_enum, warrior_type_enum>;
    static constexpr const char* name = pick("monster", "warrior");  // the board's type_move, the level files' family
    static constexpr const char* label = pick("wumple", "brazzon");  // analytics ids: "wumple_1", "brazzon_4"
    static constexpr int top = pick(Utility::MonstersCount, Utility::WarriorsCount);
    static constexpr int reward_count = pick(Utility::RewardMonstersCount, Utility::RewardWarriorsCount);
    static constexpr int hot_reward_count = pick(Utility::HotRewardMonstersCount, Utility::HotRewardWarriorsCount);

    // A cell's fields.
    static constexpr auto has = pick(&Cadre::has_din, &Cadre::has_warrior);
    static constexpr auto type = pick(&Cadre::monster_type, &Cadre::warrior_type);
    static constexpr auto holder = pick(&Cadre::dinosaur_parent, &Cadre::warriors_parent);
    static constexpr auto models = pick(&Cadre::list_dinosaurs, &Cadre::list_warriors);  // entry k: level k + 1
    static constexpr auto active = pick(&Cadre::active_monster, &Cadre::active_warrior);
    // Makes a creature of the family: (factory, parent, level, is_enemy).
    static constexpr auto make = pick(&CreatureFactory::monster, &CreatureFactory::warrior);
    // A cell's operations.
    static constexpr auto hide_all = pick(&Cadre::hide_all_monster, &Cadre::hide_all_warriors);
    static constexpr auto show = pick(&Cadre::active_by_type_monster, &Cadre::active_by_type_warrior);
    static constexpr auto add = pick(&Cadre::add_monster, &Cadre::add_warrior);
    static constexpr auto upgrade =
        pick(&Cadre::upgrate_level_and_active__monster, &Cadre::upgrate_level_and_active__warrior);
    static constexpr auto transform = pick(&Cadre::TranformToNewMonster, &Cadre::TranformToNewWarrior);
    static constexpr auto show_new_panel = pick(&Cadre::ShowNewMonsterPanel, &Cadre::ShowNewWarriorPanel);
    // The player's roster.
    static constexpr auto roster = pick(&Players::list_active_monsters, &Players::list_active_warriors);
    static constexpr auto join = pick(&Players::add_to_list_active_monster, &Players::add_to_list_active_warrior);
    static constexpr auto leave = pick(&Players::remove_from_list_monster, &Players::remove_from_list_warrior);
    static constexpr auto change = pick(&Players::change_monster, &Players::change_warrior);
    // A death in battle, on either side: the roster loses it and the side checks for the end.
    static constexpr auto fall =
        pick(&BattleSide::remove_from_active_monsters, &BattleSide::remove_from_active_warriors);
    // The profile.
    static constexpr auto price = pick(&GameManager::get_actual_coin_monster, &GameManager::get_actual_coin_warrior);
    static constexpr auto set_price =
        pick(&GameManager::set_actual_coin_monster, &GameManager::set_actual_coin_warrior);
    static constexpr auto bought = pick(+[](GameManager& p) { return p.HasBoughtMonster(); },
                                        +[](GameManager& p) { return p.HasBoughtWarrior(); });
    static constexpr auto set_bought = pick(+[](GameManager& p) { p.HasBoughtMonster(true); },
                                            +[](GameManager& p) { p.HasBoughtWarrior(true); });
    static constexpr auto unlocked =  // the highest level held so far
        pick(&GameManager::get_count_active_monster, &GameManager::get_count_active_warrior);
    static constexpr auto set_unlocked =
        pick(&GameManager::set_count_active_monster, &GameManager::set_count_active_warrior);
    static constexpr auto saved = pick(&GameManager::get_save_monster, &GameManager::get_save_warrior);
    static constexpr auto save = pick(&GameManager::set_save_monster, &GameManager::set_save_warrior);
    // The mode's HUD.
    static constexpr auto show_new_character_panel =
        pick(&ModeHud::show_panel_new_character_monster, &ModeHud::show_panel_new_character_warrior);

    // The cell's level of this family as a number, 0 for none.
    static int level(const Cadre& cell) { return static_cast<int>(cell.*type); }
    static void set_level(Cadre& cell, int level) { cell.*type = static_cast<Level>(level); }
    static bool valid(int level) { return level >= 1 && level <= top; }
    // The creature the cell shows; stale while the cell holds none of this family.
    static Creature* creature(const Cadre& cell) { return (cell.*active).get(); }
};

using MonsterFamily = CreatureFamily<CharacterType::Monster>;
using WarriorFamily = CreatureFamily<CharacterType::Warrior>;

// Runs fn with the traits of a family known only at run time; both calls return the same type.
template <class Fn>
decltype(auto) with_family(CharacterType family, Fn&& fn) {
    if (family == CharacterType::Monster) return fn(MonsterFamily{});
    return fn(WarriorFamily{});
}

// The family a data file or a command names ("monster" or "warrior"), if it names one.
inline std::optional<CharacterType> family_named(std::string_view name) {
    if (name == MonsterFamily::name) return CharacterType::Monster;
    if (name == WarriorFamily::name) return CharacterType::Warrior;
    return std::nullopt;
}

inline int top_level(CharacterType family) {
    return with_family(family, [](auto traits) { return decltype(traits)::top; });
}
