/*
 * Drives the telemetry library through its start, loading and upload calls and reads back the
 * records it keeps of them. Starting a loading group or event yields a handle, which the matching
 * stop call uses up; the stop record then refers back to the time of its start. Loading calls are
 * refused until start() has succeeded. Records are held in memory and, with a folder configured,
 * also written as JSON lines, so the checks go by position in records().
 */
#include "services/telemetry/TelemetryLibrary.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "tests/engine/settings/ScratchFolder.h"
#include "tests/support/JsonLines.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

const LoadingTimeMetadata inter_level{LoadingState::InterLevel, 0, 0, 0, 0, 0};

class TelemetryLibraryTest : public testing::Test {
protected:
    std::vector<Json> file_lines() const { return json_lines<Json>(folder_ / "telemetry.jsonl"); }

    engine::testing::ScratchFolder scratch_;
    const std::filesystem::path folder_ = scratch_.path();
};

TEST_F(TelemetryLibraryTest, HandlesAreNonzeroAndUniqueAcrossGroupsAndEvents)
{
    TelemetryLibrary tuner;
    ASSERT_EQ(tuner.start(), TelemetryStartResult::Ok);
    std::set<std::uint64_t> handles;
    for (int i = 0; i < 50; ++i) {
        // The group stays open while the event starts and stops, so two live handles have to
        // differ; 50 rounds give 100 handles.
        const TelemetryHandleResult group = tuner.start_loading_group(inter_level, std::nullopt);
        const TelemetryHandleResult event = tuner.start_loading_event(inter_level, {2});
        ASSERT_EQ(group.error, TelemetryErrorCode::Ok);
        ASSERT_EQ(event.error, TelemetryErrorCode::Ok);
        handles.insert(group.handle);
        handles.insert(event.handle);
        ASSERT_EQ(tuner.stop_loading_event(event.handle), TelemetryErrorCode::Ok);
        ASSERT_EQ(tuner.stop_loading_group(group.handle), TelemetryErrorCode::Ok);
    }
    EXPECT_EQ(handles.size(), 100u) << "a stopped handle is never given out again";
    EXPECT_EQ(handles.count(0), 0u);
}

TEST_F(TelemetryLibraryTest, StopsOfUnknownStoppedOrOtherKindHandlesAreInvalid)
{
    TelemetryLibrary tuner;
    tuner.start();
    const std::uint64_t group = tuner.start_loading_group(inter_level, std::nullopt).handle;
    const std::uint64_t event = tuner.start_loading_event(inter_level, {2}).handle;

    // Both handles are open here, but each belongs to the other kind. The refused stops must leave
    // them open, as the Ok results below show.
    EXPECT_EQ(tuner.stop_loading_event(group), TelemetryErrorCode::InvalidHandle);
    EXPECT_EQ(tuner.stop_loading_group(event), TelemetryErrorCode::InvalidHandle);
    EXPECT_EQ(tuner.stop_loading_event(0), TelemetryErrorCode::InvalidHandle);
    EXPECT_EQ(tuner.stop_loading_event(event + group + 100), TelemetryErrorCode::InvalidHandle);

    EXPECT_EQ(tuner.stop_loading_event(event), TelemetryErrorCode::Ok);
    EXPECT_EQ(tuner.stop_loading_event(event), TelemetryErrorCode::InvalidHandle);
    EXPECT_EQ(tuner.stop_loading_group(group), TelemetryErrorCode::Ok);
    EXPECT_EQ(tuner.stop_loading_group(group), TelemetryErrorCode::InvalidHandle);

    const std::vector<Json> records = tuner.records();
    // One library start, two loading starts, four refused stops, then two good and two repeated
    // ones make 11; index 8 is the first repeat.
    ASSERT_EQ(records.size(), 11u) << "the rejected stops are recorded too";
    const Json& second_stop = records[8];
    EXPECT_EQ(second_stop["call"], "stop_loading_event");
    EXPECT_EQ(second_stop["error"], "InvalidHandle");
    EXPECT_FALSE(second_stop.contains("duration"));
}

TEST_F(TelemetryLibraryTest, RecordsCarryMetadataAnnotationAndDurationAsFileLines)
{
    TelemetryLibrary tuner;
    // The folder is set before start(), so the start record lands in the file too and both lists
    // can be compared whole.
    tuner.configure(folder_);
    ASSERT_EQ(tuner.start(), TelemetryStartResult::Ok);
    // Source, compression level and connectivity get different numbers so that swapped fields
    // show, and the latency of 40,000,000,000 ns needs more than 32 bits.
    const LoadingTimeMetadata network{LoadingState::ColdStart, 3, 7, 2, 1'000'000, 40'000'000'000ULL};
    const std::uint64_t group = tuner.start_loading_group(inter_level, std::nullopt).handle;
    const std::uint64_t event = tuner.start_loading_event(network, {2}).handle;
    // sleep_for waits at least this long, which gives the lower bound of 0.005 s used for the
    // duration below.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tuner.stop_loading_event(event);
    tuner.stop_loading_group(group);

    const std::vector<Json> records = tuner.records();
    // ordered_json keeps keys in insertion order and compares them in that order, hence the file
    // must match in key order as well.
    EXPECT_EQ(file_lines(), records);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0]["call"], "start");
    EXPECT_EQ(records[0]["result"], "Ok");

    EXPECT_EQ(records[1]["call"], "start_loading_group");
    EXPECT_EQ(records[1]["handle"], group);
    EXPECT_EQ(records[1]["error"], "Ok");
    EXPECT_TRUE(records[1]["annotation"].is_null());
    EXPECT_EQ(records[1]["metadata"], Json::parse(R"({"state":5,"source":0,"compression_level":0,
        "network_connectivity":0,"network_transfer_speed_bps":0,"network_latency_ns":0})"));

    EXPECT_EQ(records[2]["call"], "start_loading_event");
    EXPECT_EQ(records[2]["annotation"], Json::parse(R"({"scene":2})"));
    EXPECT_EQ(records[2]["metadata"], Json::parse(R"({"state":2,"source":3,"compression_level":7,
        "network_connectivity":2,"network_transfer_speed_bps":1000000,"network_latency_ns":40000000000})"));

    EXPECT_EQ(records[3]["call"], "stop_loading_event");
    EXPECT_EQ(records[3]["handle"], event);
    // started copies the time of the matching start record, here index 2; the group's stop refers
    // to index 1 although a later start came between.
    EXPECT_EQ(records[3]["started"], records[2]["time"]);
    EXPECT_GE(records[3]["duration"].get<double>(), 0.005);
    EXPECT_GE(records[3]["time"].get<double>(), records[3]["started"].get<double>());
    EXPECT_EQ(records[4]["call"], "stop_loading_group");
    EXPECT_EQ(records[4]["started"], records[1]["time"]);
}

TEST_F(TelemetryLibraryTest, StartFailuresAreNamedAndLeaveCallsRejected)
{
    EXPECT_EQ(to_string(TelemetryStartResult::Ok), "Ok");
    EXPECT_EQ(to_string(TelemetryErrorCode::InvalidHandle), "InvalidHandle");

    const std::filesystem::path not_a_folder = folder_ / "plain-file";
    std::ofstream(not_a_folder) << "x";
    auto previous = spdlog::default_logger();
    // Log output of the expected failure is discarded. No assertion stands between the swap and
    // the restore, so none can leave the null logger in place.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("quiet", std::make_shared<spdlog::sinks::null_sink_mt>()));
    TelemetryLibrary unwritable;
    unwritable.configure(not_a_folder);
    const TelemetryStartResult result = unwritable.start();
    spdlog::set_default_logger(previous);
    EXPECT_EQ(result, TelemetryStartResult::OutputUnwritable);
    EXPECT_EQ(to_string(result), "OutputUnwritable");

    const TelemetryHandleResult rejected = unwritable.start_loading_event(inter_level, {2});
    EXPECT_EQ(rejected.handle, 0u);
    EXPECT_EQ(rejected.error, TelemetryErrorCode::NotStarted);
    // Not running takes precedence over the unknown handle, so the answer is NotStarted and not
    // InvalidHandle.
    EXPECT_EQ(unwritable.stop_loading_event(1), TelemetryErrorCode::NotStarted);

    TelemetryLibrary twice;
    EXPECT_EQ(twice.start(), TelemetryStartResult::Ok);
    EXPECT_EQ(twice.start(), TelemetryStartResult::AlreadyStarted);
    EXPECT_EQ(twice.start_loading_group(inter_level, std::nullopt).error, TelemetryErrorCode::Ok)
        << "a second start leaves the library running";
}

TEST_F(TelemetryLibraryTest, UploadCallbackRunsOnUploadThreadWithRequestName)
{
    TelemetryLibrary tuner;
    std::promise<std::pair<std::string, std::thread::id>> uploaded;
    // A promise takes one value and throws on a second, so the callback must run once: the flush
    // before start() may not reach it.
    tuner.set_upload_callback([&uploaded](const std::string& request_name) {
        uploaded.set_value({request_name, std::this_thread::get_id()});
    });
    tuner.flush_upload();  // not started: nothing to upload
    tuner.start();
    tuner.flush_upload();

    std::future<std::pair<std::string, std::thread::id>> result = uploaded.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [request_name, thread] = result.get();
    EXPECT_FALSE(request_name.empty());
    EXPECT_NE(thread, std::this_thread::get_id());

    const std::vector<Json> records = tuner.records();
    // The start and the upload; the early flush left no record. Reading right after the callback
    // relies on the upload being recorded before it runs.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["call"], "upload");
    EXPECT_EQ(records[1]["request_name"], request_name);
}

} // namespace
} // namespace services
