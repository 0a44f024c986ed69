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

    static inline int REWARD_COIN_AMOUNT = 14000;
    static inline GameMode CurGameMode = GameMode::Main;
    static inline bool isWin = false;
    static inline std::string lastScreen = "app_open";
    static inline int FailTimesCount = 0;
    static inline int levelOfItem = 0;
    static inline bool firstPlayInSession = false;
    static inline std::uint64_t groupHandle = 0;
    static inline std::uint64_t eventHandle = 0;
    static inline std::vector<int> list_hard_level_monster = {14, 33, 54, 70, 81, 91};
    static inline std::vector<int> list_hard_level_warrior = {28, 50, 61, 80, 95};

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

    // Back to the values of a fresh process start (tests run many "processes" in one).
    static void ResetProcessState();
};
