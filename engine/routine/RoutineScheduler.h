#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class Time;

// Owns every running routine and resumes them from the frame loop, in start order.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineId start(Behaviour& owner, Routine routine);
    // Starts a routine awaited by the routine now running, under the same owner.
    RoutineId start_child(Routine routine);
    void stop(RoutineId id);
    void stop_owned_by(const Behaviour* owner);
    bool is_running(RoutineId id) const;
    std::size_t running_count() const;

    // Resumes the routines whose waits are over. `end_of_frame` selects the routines
    // waiting for the end of the frame; the other pass runs after the update.
    void resume_due(bool end_of_frame);

private:
    struct Entry {
        RoutineId id;
        Handle<Behaviour> owner;
        Routine::Handle coroutine;
        std::uint64_t suspended_frame = 0;
        std::uint64_t suspended_pass = 0;
        bool stopped = false;
    };
    bool is_due(const Entry& entry, bool end_of_frame) const;
    // Resumes the routine with this id until it waits again or finishes.
    void run(RoutineId id);
    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    void drop_finished();

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId next_id_ = 1;
    std::uint64_t pass_ = 0;
    std::vector<RoutineId> running_;  // stack of routines being resumed right now
};

}  // namespace engine
