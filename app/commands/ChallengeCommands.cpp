/*
 * One console command reports the state of challenge mode and can also open the challenge scene.
 * The report combines the saved completion flags, which are available from any scene, with details
 * of the current run, which exist only while a ChallengeModeManager does. Opening switches the
 * game mode, loads the scene, runs the frames it needs to settle and answers with the same report.
 */
#include "app/commands/ChallengeCommands.h"

#include <string>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "game/challenge/ChallengeModeController.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/WheelSpin.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"

namespace {

// Returns JSON null when no wheel is found. One that is found may still be hidden, which is why
// "shown" is reported separately from the spin values.
nlohmann::json wheel_json(engine::Engine& engine) {
    const WheelSpin* wheel = engine.find_object_of_type<WheelSpin>(true);
    if (!wheel) return nullptr;
    return {{"shown", wheel->game_object().active_in_hierarchy()},
            {"curRewards", wheel->curRewards},
            {"rewardIndex", wheel->rewardIndex},
            {"isSpinning", wheel->isSpinning},
            {"spinSpeed", wheel->spinSpeed},
            {"rotation", wheel->rotation}};
}

nlohmann::json challenge_json(engine::Engine& engine) {
    GameManager* profile = GameManager::instance.get();
    // The profile counts from 0, while the challenge levels are looked up by the number counted
    // from 1. Without a profile the level reads 1.
    const int level = (profile ? profile->GetLevel() : 0) + 1;
    // A challenge is open only if the current level is one of the challenge levels and has not
    // been completed; otherwise "open" is null.
    const bool open = ChallengeModeController::ChallengeIndexOf(level) >= 0 && !ChallengeModeManager::IsCompletedChallengeAt(level);
    nlohmann::json completed = nlohmann::json::object();
    // JSON object keys must be strings, so the level number is converted.
    for (int l : ChallengeModeController::ChallengeModeLevels)
        completed[std::to_string(l)] = ChallengeModeManager::IsCompletedChallengeAt(l);
    nlohmann::json reply{{"level", level},
                         {"open", open ? nlohmann::json(level) : nlohmann::json(nullptr)},
                         {"next", ChallengeModeManager::GetMinLevelWithoutCompletedChallenge()},
                         {"completed", completed},
                         {"mode", Utility::CurGameMode == Utility::GameMode::Challenge ? "challenge" : "main"},
                         {"HasPrize", ChallengeModeManager::HasPrize},
                         {"RewardCoinInChallengeMode", profile ? profile->RewardCoinInChallengeMode : 0},
                         {"run", nullptr}};
    // Outside a run "run" stays null. The board is looked up separately and may be absent even
    // then, in which case CanRunGame reads false.
    if (const ChallengeModeManager* manager = ChallengeModeManager::Instance.get()) {
        const ChallengeModeController* board = ChallengeModeController::Instance.get();
        reply["run"] = {{"CurCoin", manager->CurCoin},
                        {"RewardCoin", manager->RewardCoin},
                        {"prices", {{"monster", manager->CoinNeededToUpgradeMonster},
                                    {"warrior", manager->CoinNeededToUpgradeWarrior}}},
                        {"CanRunGame", board && board->CanRunGame},
                        {"wheel", wheel_json(engine)}};
    }
    return reply;
}

// As the challenge button does: challenge mode, and the challenge scene in place of the main one.
nlohmann::json open_challenge(Console& console) {
    // The mode is set before the scene is requested, so whatever reads it while the scene comes up
    // already finds Challenge.
    Utility::CurGameMode = Utility::GameMode::Challenge;
    auto load = console.engine().load_scene_async(Utility::ChallengeSceneName);
    // The swap, the board's first frame (the line-up comes in) and the line-up's first frame (its enemies join).
    console.advance_frames(3);
    // Checked only after the frames have run, because the load is asynchronous and cannot be
    // finished when it is requested.
    if (!load->is_done) throw ConsoleError("the challenge scene did not load");
    return challenge_json(console.engine());
}

}  // namespace

void add_challenge_commands(Console& console) {
    console.add("challenge",
                "challenge [open] (the open challenge, completion flags, the run's coins, prices, prize and wheel; "
                "open: load the challenge scene as its button does)",
                [&console](const Console::Args& args) {
                    if (args.empty()) return challenge_json(console.engine());
                    if (args.size() == 1 && args[0] == "open") return open_challenge(console);
                    throw ConsoleError("usage: challenge [open]");
                });
}
