/*
 * Condenses the recorded frame times into one JSON object and writes it to a file as a single
 * line. write builds its text through to_json, which can also be used alone.
 */
#include "app/FrameTimesReport.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace FrameTimesReport {

namespace {
// Enough to name every hitch of a session that has a few, so each can be traced to what the player did.
constexpr std::size_t kSlowestKept = 20;
}  // namespace

std::string to_json(const engine::FrameTimes& times) {
    const engine::FrameTimes::Summary s = times.summary(kSlowestKept);
    nlohmann::json slowest = nlohmann::json::array();
    for (const auto& frame : s.slowest) slowest.push_back({{"frame", frame.frame}, {"ms", frame.ms}});
    nlohmann::json report{{"frames", s.frames},       {"first_frame_ms", s.first_ms}, {"median_ms", s.median_ms},
                          {"p99_ms", s.p99_ms},       {"max_ms", s.max_ms},           {"over_16_7_ms", s.over_budget},
                          {"slowest", slowest},       {"cpu_p99_ms", s.cpu_p99_ms},   {"cpu_max_ms", s.cpu_max_ms},
                          {"cpu_over_16_7_ms", s.cpu_over_budget},                    {"first_frame_shown_s", nullptr}};
    // The entry stays null when no first frame was recorded, so a reader can tell that from a time
    // of zero.
    if (const auto shown = times.first_frame_done()) {
        report["first_frame_shown_s"] = std::chrono::duration<double>(shown->time_since_epoch()).count();
    }
    return report.dump();
}

bool write(const engine::FrameTimes& times, const std::string& path) {
    std::ofstream out(path);
    out << to_json(times) << '\n';
    // Flushing before the test brings out write errors that buffering would hide. A file that
    // could not be opened is caught here too, as its stream stays in the failed state.
    if (out.flush()) return true;
    std::cerr << "mergefront: cannot write the frame times to " << path << "\n";
    return false;
}

}  // namespace FrameTimesReport
