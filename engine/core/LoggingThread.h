#pragma once

#include <spdlog/spdlog.h>

#include <thread>
#include <utility>

namespace engine {

// Starts a thread that may log. spdlog makes its default logger on first use, inside its own
// uninstrumented library: a new thread that logs before the starting thread ever has would make it
// at the same time as a later log line there, which ThreadSanitizer reports as a race. The logger is
// made here, on the starting thread, before the new one exists.
template <class Body>
std::thread start_logging_thread(Body&& body) {
    spdlog::default_logger_raw();
    return std::thread(std::forward<Body>(body));
}

}  // namespace engine
