/*
 * Checks fetching, activation and throttling of the remote config service, with a local file as
 * its source. fetch_async returns a future that tells when the fetch is done, and info() then
 * holds the outcome. Fetched values stay aside until activate() puts them in front of the
 * defaults. Two tables run one test body each over good and bad sources, and the tests wait on the
 * future before they read any result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>

#include <fstream>

#include "services/remoteconfig/RemoteConfigService.h"
#include "tests/engine/settings/ScratchFolder.h"

using services::FetchFailureReason;
using services::LastFetchStatus;
using services::RemoteConfigService;

namespace {
struct FetchCase {
    const char* name;
    const char* file_content;  // nullptr: no file at the source path
    bool has_source;
    bool online;
    LastFetchStatus status;
    FetchFailureReason reason;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FetchCase.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }
class ConcurrentRemoteConfigServiceFetch : public ::testing::TestWithParam<FetchCase> {};
}  // namespace

TEST_P(ConcurrentRemoteConfigServiceFetch, OutcomeAndValuesAfterActivation) {
    const FetchCase& c = GetParam();
    engine::testing::ScratchFolder scratch;
    const auto file = scratch.path() / "config.json";
    // With no content no file is made, though has_source may still point at the path: that tells
    // missing_file (Error) from no_source (Invalid).
    if (c.file_content) std::ofstream(file) << c.file_content;
    RemoteConfigService service;
    if (c.has_source) service.set_source(file);
    service.set_network_available(c.online);
    service.set_defaults({{"qor_native_ad", "yes"}});

    LastFetchStatus seen_by_continuation = LastFetchStatus::NoFetchYet;
    // A maximum age of zero seconds rules out a cached answer. The continuation reads info()
    // itself, so the outcome has to be stored before it runs.
    service.fetch_async(std::chrono::seconds(0), [&] { seen_by_continuation = service.info().last_fetch_status; }).wait();
    EXPECT_EQ(seen_by_continuation, c.status);
    const services::ConfigInfo info = service.info();
    EXPECT_EQ(info.last_fetch_status, c.status);
    if (c.status == LastFetchStatus::Failure) {
        EXPECT_EQ(info.last_fetch_failure_reason, c.reason);
    }

    EXPECT_EQ(service.get_value("qor_native_ad"), "yes");  // fetched values wait for activation
    // activate() returns true here only when the fetch brought something to apply; after a failure
    // the default stays.
    EXPECT_EQ(service.activate(), c.status == LastFetchStatus::Success);
    const bool fetched = c.status == LastFetchStatus::Success;
    EXPECT_EQ(service.get_value("qor_native_ad"), fetched ? "no" : "yes");
    // The JSON number 2 is delivered as text, while the nested object is left out and its key
    // reads as absent.
    EXPECT_EQ(service.get_value("qor_reward_ad_button"), fetched ? std::optional<std::string>("2") : std::nullopt);
    EXPECT_EQ(service.get_value("nested"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ConcurrentRemoteConfigServiceFetch,
    ::testing::Values(
        FetchCase{"readable", R"({"qor_native_ad": "no", "qor_reward_ad_button": 2, "nested": {"a": 1}})", true, true,
                  LastFetchStatus::Success, FetchFailureReason::Invalid},
        FetchCase{"no_network", R"({"qor_native_ad": "no"})", true, false, LastFetchStatus::Failure, FetchFailureReason::Error},
        FetchCase{"no_source", nullptr, false, true, LastFetchStatus::Failure, FetchFailureReason::Invalid},
        FetchCase{"missing_file", nullptr, true, true, LastFetchStatus::Failure, FetchFailureReason::Error},
        FetchCase{"not_json", "qor_native_ad = no", true, true, LastFetchStatus::Failure, FetchFailureReason::Error},
        FetchCase{"not_an_object", R"(["qor_native_ad", "no"])", true, true, LastFetchStatus::Failure, FetchFailureReason::Error}),
    [](const auto& info) { return std::string(info.param.name); });

// A source that is not a regular file fails the fetch at once: no read that blocks, no fetch left pending.
struct SpecialSource {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};
void PrintTo(const SpecialSource& s, std::ostream* os) { *os << s.name; }
class ConcurrentRemoteConfigSpecialSource : public ::testing::TestWithParam<SpecialSource> {};

TEST_P(ConcurrentRemoteConfigSpecialSource, IsAFailedFetch) {
    engine::testing::ScratchFolder scratch;
    const auto file = scratch.path() / "config.json";
    GetParam().make(file);
    RemoteConfigService service;
    service.set_source(file);
    service.set_network_available(true);
    const auto done = service.fetch_async(std::chrono::seconds(0), nullptr);
    // Opening a fifo for reading normally blocks until a writer comes, and none does here; the
    // time limit gives such a block a message of its own.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the fetch hangs";
    EXPECT_EQ(service.info().last_fetch_status, LastFetchStatus::Failure);
    EXPECT_EQ(service.info().last_fetch_failure_reason, FetchFailureReason::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ConcurrentRemoteConfigSpecialSource,
    ::testing::Values(SpecialSource{"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
                      SpecialSource{"fifo", [](const std::filesystem::path& f) { mkfifo(f.c_str(), 0600); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConcurrentRemoteConfigService, ServerThrottlesTheFetchesBeyondItsHourlyAllowance) {
    engine::testing::ScratchFolder scratch;
    const auto file = scratch.path() / "config.json";
    std::ofstream(file) << "{}";
    RemoteConfigService service;
    service.set_source(file);
    // Taken before the first fetch, so a one-hour window cannot end sooner than this moment plus
    // an hour.
    const auto before = std::chrono::system_clock::now();
    for (int i = 0; i < RemoteConfigService::kFetchesPerHour; ++i) {
        // Zero age makes each round ask the server, using up the allowance exactly; the fetch
        // after the loop is the first one over it.
        service.fetch_async(std::chrono::seconds(0), nullptr).wait();
        ASSERT_EQ(service.info().last_fetch_status, LastFetchStatus::Success) << i;
    }
    service.fetch_async(std::chrono::seconds(0), nullptr).wait();
    const services::ConfigInfo info = service.info();
    EXPECT_EQ(info.last_fetch_status, LastFetchStatus::Failure);
    EXPECT_EQ(info.last_fetch_failure_reason, FetchFailureReason::Throttled);
    EXPECT_GE(info.throttled_end_time, before + std::chrono::hours(1));
    // A cached answer does not ask the server.
    service.fetch_async(std::chrono::hours(1), nullptr).wait();
    // With an age of one hour an earlier success is recent enough, so the status is Success again
    // although the throttling has not run out.
    EXPECT_EQ(service.info().last_fetch_status, LastFetchStatus::Success);
}

TEST(ConcurrentRemoteConfigService, DependencyCheckAnswersOnAWorkerThread) {
    RemoteConfigService service;
    service.set_dependencies_available(false);
    std::optional<services::DependencyStatus> status;
    std::thread::id answered_on;
    service.check_and_fix_dependencies_async([&](services::DependencyStatus s) {
        status = s;
        answered_on = std::this_thread::get_id();
    }).wait();
    // status stays empty if the callback did not run, and an empty optional equals no value. The
    // wait above ensures both variables are written before they are read.
    EXPECT_EQ(status, services::DependencyStatus::UnavailableMissing);
    EXPECT_NE(answered_on, std::this_thread::get_id());
}
