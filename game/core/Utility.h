#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game's fixed numbers, scene names and the process-wide state that lives
// for the whole run (scene loads keep it; only a restart resets it).
class Utility {
public:
    enum class GameMode { Main = 0, Challenge = 1 };

    static inline const std::string MainSceneName = "levels";
    static inline const std::string ChallengeSceneName = "Challenge";
    static constexpr int MonstersCount = 20;
    static constexpr int WarriorsCount = 18;
    static constexpr int RewardMonstersCount = 2;
    static constexpr int RewardWarriorsCount = 2;
    static constexpr int HotRewardMonstersCount = 4;
    static constexpr int HotRewardWarriorsCount = 4;
    static constexpr int HotRewardDurationInSeconds = 10;
    static constexpr int MAX_LEVEL = 150;

    // The values that live for one run, with their starting values. ProcessState::Reset
    // puts a fresh copy in place; the fields below are the game's names for its members.
    struct RunState {
        int REWARD_COIN_AMOUNT = 14000;
        GameMode CurGameMode = GameMode::Main;
        bool isWin = false;
        std::string lastScreen = "app_open";
        int FailTimesCount = 0;
        int levelOfItem = 0;  // model index of the creature the hard-level offer shows
        bool firstPlayInSession = false;
        std::uint64_t groupHandle = 0;
        std::uint64_t eventHandle = 0;
        std::vector<int> list_hard_level_monster = {14, 33, 54, 70, 81, 91};
        std::vector<int> list_hard_level_warrior = {28, 50, 61, 80, 95};
    };
    static RunState run;  // defined below the class: its starting values need the class complete

    static inline int& REWARD_COIN_AMOUNT = run.REWARD_COIN_AMOUNT;
    static inline GameMode& CurGameMode = run.CurGameMode;
    static inline bool& isWin = run.isWin;
    static inline std::string& lastScreen = run.lastScreen;
    static inline int& FailTimesCount = run.FailTimesCount;
    static inline int& levelOfItem = run.levelOfItem;
    static inline bool& firstPlayInSession = run.firstPlayInSession;
    static inline std::uint64_t& groupHandle = run.groupHandle;
    static inline std::uint64_t& eventHandle = run.eventHandle;
    static inline std::vector<int>& list_hard_level_monster = run.list_hard_level_monster;
    static inline std::vector<int>& list_hard_level_warrior = run.list_hard_level_warrior;

    static inline const std::string SPEND_COIN = "spend_coins";
    static inline const std::string KILL_ENEMY = "kill_enemy";
    static inline const std::string MERGE_MONSTER = "merge_monster";
    static inline const std::string WIN_BATTLE = "win_battle";
    static inline const std::string SPEND_RUBY = "spend_ruby";
    static inline const std::string TOTAL_CUP = "total_cup";
    static inline const std::string COUNT_DAY_LOGINED = "count_day_logined";

    // 999 -> "999", 1999 -> "1K", 1500000 -> "1M"; never decimals.
    static std::string CoinAmountToString(int coin);

    // Bracket a scene load for the loading-time telemetry.
    static void StartRecordingLoadingScreen(int sceneIndex);
    static void CleanupLoadingScreen();
};

inline Utility::RunState Utility::run;
