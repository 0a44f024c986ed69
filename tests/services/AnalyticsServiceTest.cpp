/*
 * Checks the analytics service by what comes out of it. An event passed to log_event can reach a
 * JSON-lines file in the configured folder and the recorders attached at that moment, while a
 * validator may add a failure to a list and to the log. Tests build their own service, except the
 * last one, which borrows the process-wide instance and hands it back reset. The fixture captures
 * log output, so error reports can be counted.
 */
#include "services/analytics/AnalyticsService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "services/analytics/AnalyticsRecorder.h"
#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/JsonLines.h"

namespace services {
namespace {

using Params = std::vector<AnalyticsParameter>;

class AnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The default logger is shared by the whole process, so it is kept here and put back in
        // TearDown; otherwise later tests would log into this fixture's buffer.
        previous_logger_ = spdlog::default_logger();
        log_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", log_));
    }

    void TearDown() override
    {
        spdlog::set_default_logger(previous_logger_);
    }

    // Reads the disk while the service is often still alive, so the tests also rely on a line
    // being readable once log_event has returned.
    std::vector<nlohmann::json> file_lines() const { return json_lines(folder_ / "analytics.jsonl"); }

    // Returns all captured messages, not just errors: the logger keeps its default level, so an
    // info or warning line would also upset the tests that expect exactly one.
    std::vector<std::string> error_lines() const { return log_->last_formatted(); }

    engine::testing::ScratchFolder scratch_;
    // Members are initialised in declaration order, so scratch_ has to stay above folder_.
    const std::filesystem::path folder_ = scratch_.path();
    std::shared_ptr<spdlog::logger> previous_logger_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log_;
};

TEST_F(AnalyticsServiceTest, FileGetsOneJsonLinePerEventWithKindsAndTime)
{
    AnalyticsService service(folder_);
    const double before =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    service.log_event("qor_first_play_in_session");
    // 4,000,000,000 is above the 32-bit maximum of 2,147,483,647, so a narrowing anywhere on the
    // way to the file would show.
    service.log_event("qor_level_end", {AnalyticsParameter::text("level_name", "level_3"),
                                        AnalyticsParameter::integer("coin_in", 4'000'000'000LL),
                                        AnalyticsParameter::real("time", 12.5)});

    const std::vector<nlohmann::json> lines = file_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "qor_first_play_in_session");
    EXPECT_EQ(lines[0]["params"], nlohmann::json::array());
    EXPECT_EQ(lines[1]["name"], "qor_level_end");
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"([
        {"name":"level_name","kind":"text","value":"level_3"},
        {"name":"coin_in","kind":"integer","value":4000000000},
        {"name":"time","kind":"real","value":12.5}])"));
    // The JSON library compares integers and floats by value, so 4000000000.0 would pass the
    // comparison above; the stored type needs its own check.
    EXPECT_TRUE(lines[1]["params"][1]["value"].is_number_integer());
    EXPECT_TRUE(lines[1]["params"][2]["value"].is_number_float());
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line.size(), 3u) << "name, params and time only: " << line;
        ASSERT_TRUE(line["time"].is_number_float());
        EXPECT_GE(line["time"].get<double>(), before - 1.0);
        EXPECT_LE(line["time"].get<double>(), before + 60.0);
    }
}

TEST_F(AnalyticsServiceTest, FileIsAppendedToAcrossRuns)
{
    // Each temporary service is destroyed at the end of its statement, so the second one opens a
    // file that already has a line and must not truncate it.
    AnalyticsService(folder_).log_event("qor_level_start", {AnalyticsParameter::text("level_name", "level_1")});
    AnalyticsService(folder_).log_event("qor_level_start", {AnalyticsParameter::text("level_name", "level_2")});

    const std::vector<nlohmann::json> lines = file_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"][0]["value"], "level_1");
    EXPECT_EQ(lines[1]["params"][0]["value"], "level_2");
}

TEST_F(AnalyticsServiceTest, RecorderTakesOnlyEventsSinceLastTakeWhileAttached)
{
    AnalyticsService service;
    service.log_event("qor_before_any_recorder");
    AnalyticsRecorder first(service);
    service.log_event("qor_ads_request", {AnalyticsParameter::text("ads_unit_id", "unit"),
                                          AnalyticsParameter::text("ads_type", "Reward")});
    {
        // The inner recorder leaves at the end of the block. Its take() empties its own list
        // alone, so first still holds that event: the ads request, the level start and the one
        // after the block make three.
        AnalyticsRecorder second(service);
        service.log_event("qor_level_start");
        EXPECT_EQ(second.take().size(), 1u);
    }
    service.log_event("qor_after_second_left");

    std::vector<AnalyticsEvent> events = first.take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "qor_ads_request");
    EXPECT_EQ(events[0].params, (Params{AnalyticsParameter::text("ads_unit_id", "unit"),
                                        AnalyticsParameter::text("ads_type", "Reward")}));
    EXPECT_EQ(events[1].name, "qor_level_start");
    EXPECT_EQ(events[2].name, "qor_after_second_left");
    EXPECT_TRUE(first.take().empty());
}

TEST_F(AnalyticsServiceTest, EventsFromManyThreadsAllArriveAsWholeLines)
{
    AnalyticsService service(folder_);
    AnalyticsRecorder recorder(service);
    constexpr int threads = 8;
    constexpr int per_thread = 200;
    std::vector<std::thread> loggers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop changes it; service goes by reference, which
        // holds because the threads are joined before it is destroyed.
        loggers.emplace_back([&service, t] {
            for (int i = 0; i < per_thread; ++i) {
                service.log_event("qor_using_currency", {AnalyticsParameter::integer("thread", t),
                                                         AnalyticsParameter::integer("index", i)});
            }
        });
    }
    for (std::thread& logger : loggers) {
        logger.join();
    }

    EXPECT_EQ(recorder.take().size(), std::size_t{threads * per_thread});
    const std::vector<nlohmann::json> lines = file_lines();  // throws on a torn line
    ASSERT_EQ(lines.size(), std::size_t{threads * per_thread});
    // Threads may interleave freely, but next[t] counts the lines seen from thread t, so its
    // indexes must read 0, 1, 2 up to 199 without a gap or swap.
    std::vector<int> next(threads, 0);
    for (const nlohmann::json& line : lines) {
        const int t = line["params"][0]["value"];
        EXPECT_EQ(line["params"][1]["value"], next[t]++) << "events of one thread stay in order";
    }
}

TEST_F(AnalyticsServiceTest, UnwritableFolderIsReportedOnceAndNeverThrows)
{
    const std::filesystem::path not_a_folder = folder_ / "plain-file";
    std::ofstream(not_a_folder) << "x";
    AnalyticsService service(not_a_folder);
    AnalyticsRecorder recorder(service);

    EXPECT_NO_THROW(service.log_event("qor_level_start", {AnalyticsParameter::text("level_name", "level_1")}));
    EXPECT_NO_THROW(service.log_event("qor_first_play_in_session"));

    EXPECT_EQ(recorder.take().size(), 2u);
    const std::vector<std::string> errors = error_lines();
    // Two events miss the file yet one error is logged; the recorder above got both, so delivery
    // does not depend on the file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((not_a_folder / "analytics.jsonl").string()), std::string::npos) << errors[0];
}

TEST_F(AnalyticsServiceTest, BrokenTextIsWrittenWithoutThrowing)
{
    AnalyticsService service(folder_);
    // Byte 0xFF cannot occur in UTF-8, and the JSON library throws on such text by default when it
    // serialises.
    EXPECT_NO_THROW(service.log_event("qor_ads_error_message",
                                      {AnalyticsParameter::text("ads_error_message", "bad \xff byte")}));
    const std::vector<nlohmann::json> lines = file_lines();
    ASSERT_EQ(lines.size(), 1u);
    // The one bad byte becomes U+FFFD, whose UTF-8 form is these three bytes; the text around it
    // is unchanged.
    EXPECT_EQ(lines[0]["params"][0]["value"], "bad \xEF\xBF\xBD byte");
}

TEST_F(AnalyticsServiceTest, RejectedEventIsLoggedKeptAndStillDelivered)
{
    AnalyticsService service;
    AnalyticsRecorder recorder(service);
    service.set_validator([](const AnalyticsEvent& event) -> std::optional<std::string> {
        if (event.params.empty()) {
            return "event \"" + event.name + "\" has no parameters";
        }
        return std::nullopt;
    });

    service.log_event("qor_level_start", {AnalyticsParameter::text("level_name", "level_1")});
    service.log_event("qor_level_start");

    EXPECT_EQ(service.validation_failures(), std::vector<std::string>{"event \"qor_level_start\" has no parameters"});
    ASSERT_EQ(error_lines().size(), 1u);
    EXPECT_NE(error_lines()[0].find("has no parameters"), std::string::npos);
    EXPECT_EQ(recorder.take().size(), 2u);

    service.clear_validation_failures();
    EXPECT_TRUE(service.validation_failures().empty());
}

TEST_F(AnalyticsServiceTest, ResetDropsFileValidatorAndFailures)
{
    AnalyticsService service(folder_);
    service.set_validator([](const AnalyticsEvent&) { return std::optional<std::string>("always wrong"); });
    service.log_event("qor_level_start");
    ASSERT_EQ(service.validation_failures().size(), 1u);

    service.reset();
    AnalyticsRecorder recorder(service);
    service.log_event("qor_level_start");

    EXPECT_TRUE(service.validation_failures().empty());
    // The single line comes from before the reset, when the event was rejected but still written.
    EXPECT_EQ(file_lines().size(), 1u) << "after a reset no file is written";
    EXPECT_EQ(recorder.take().size(), 1u);
}

TEST_F(AnalyticsServiceTest, ProcessWideServiceIsOneConfigurableInstance)
{
    AnalyticsService& service = analytics();
    EXPECT_EQ(&service, &analytics());
    service.configure(folder_);
    AnalyticsRecorder recorder;  // attaches to the process-wide service by default
    analytics().log_event("qor_first_play_in_session");
    // The shared instance outlives this test, so its folder is dropped here; the recorder keeps
    // the event it already received.
    service.reset();

    EXPECT_EQ(recorder.take().size(), 1u);
    EXPECT_EQ(file_lines().size(), 1u);
}

} // namespace
} // namespace services
