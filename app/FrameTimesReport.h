#pragma once
#include <string>

#include "engine/clock/FrameTimes.h"

// The window's frame times as JSON, for the frame-pacing run: the distribution after the first frame
// (median, p99, max, frames over 16.7 ms, the slowest twenty; p99, max and frames over 16.7 ms by the frame
// thread's processor time too) and when the first frame was shown, on the
// machine's monotonic clock, so a launcher can tell how long the start took.
namespace FrameTimesReport {

std::string to_json(const engine::FrameTimes& times);
// False, with the reason on standard error, when the file cannot be written.
bool write(const engine::FrameTimes& times, const std::string& path);

}  // namespace FrameTimesReport
