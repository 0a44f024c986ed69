#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The real program on a pipe: commands go in one at a time, and it can be killed while it
// waits for the next one, in the middle of whatever the game is doing.
class LiveRun {
public:
    explicit LiveRun(const fs::path& profile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            close(in[1]);
            close(out[0]);
            execl(MERGEFRONT_BINARY, MERGEFRONT_BINARY, "--headless", "--profile", profile.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~LiveRun() { kill(); }

    // Sends one command and waits for its one reply line.
    nlohmann::json send(const std::string& command) {
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
        char line[1 << 16];
        if (!std::fgets(line, sizeof line, from_)) return nullptr;
        return nlohmann::json::parse(line, nullptr, false);
    }
    void kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        to_ = from_ = nullptr;
    }

private:
    pid_t child_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

}  // namespace

TEST(KilledMidFlight, ClaimedCoinsKilledInTheAirAreInTheProfileAtTheNextStart) {
    const fs::path profile = fs::temp_directory_path() / ("mergefront-killed-" + std::to_string(getpid()));
    fs::remove_all(profile);
    int coins_before = 0, claimed = 0;
    {
        LiveRun run(profile);
        // Level 1 won with the starting monster as the tutorial leads, then the multiplied
        // reward claimed through an ad the viewer closes once its countdown has run out.
        for (const char* command :
             {"net online", "ads set watch manual", "wait 7.5", "tap fightBtn", "wait 15", "tap btn_claim", "wait 6"}) {
            const nlohmann::json reply = run.send(command);
            ASSERT_FALSE(reply.is_null() || reply.contains("error")) << command << ": " << reply;
        }
        const nlohmann::json before = run.send("hud");
        coins_before = std::stoi(before["coins"].get<std::string>());
        ASSERT_FALSE(run.send("tap HouseAdClose").contains("error"));
        run.send("wait 0.2");  // the reward has been earned, its coins are in the air
        const nlohmann::json flying = run.send("hud");
        const auto& spin = flying["spin"]["win"];
        claimed = spin["total_earning"].get<int>() * spin["multi"].get<int>();
        ASSERT_GT(claimed, 0);
        ASSERT_EQ(flying["in_flight"]["coins"]["flights"], 1) << flying["in_flight"];
        EXPECT_EQ(flying["in_flight"]["coins"]["amount"], claimed);
        EXPECT_EQ(flying["coins"], std::to_string(coins_before));  // the counter waits for the landing
        run.kill();
    }

    const ProgramRun again = run_mergefront(profile, "wait 7.5\nget coin\nhud\nquit\n");
    ASSERT_EQ(again.exit_code, 0) << again.dump();
    const auto& replies = again.replies;
    ASSERT_EQ(replies.size(), 4u) << again.dump();
    EXPECT_EQ(replies[1]["value"], coins_before + claimed);  // exactly once: not lost, not paid twice
    EXPECT_EQ(replies[2]["coins"], std::to_string(coins_before + claimed));
    fs::remove_all(profile);
}
