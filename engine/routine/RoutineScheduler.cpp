#include "engine/routine/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.coroutine) e.coroutine.destroy();
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    const RoutineId id = next_id_++;
    entries_.push_back(Entry{.id = id, .owner = &owner, .coroutine = h});
    run(id);
    return id;
}

RoutineId RoutineScheduler::start_child(Routine routine) {
    const Entry* parent = running_.empty() ? nullptr : find(running_.back());
    Behaviour* owner = parent ? parent->owner.get() : nullptr;
    if (!owner) {
        spdlog::error("a routine awaited another outside the frame loop; it was dropped");
        return 0;
    }
    return start(*owner, std::move(routine));
}

void RoutineScheduler::stop(RoutineId id) {
    // Destroying a frame that may be executing right now is not allowed, so a stop
    // only marks the routine; the frame goes at the end of the pass.
    if (Entry* e = find(id)) e->stopped = true;
}

void RoutineScheduler::stop_owned_by(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner.get() == owner || !e.owner) e.stopped = true;
}

bool RoutineScheduler::is_running(RoutineId id) const {
    const Entry* e = find(id);
    return e && !e->stopped && e->coroutine && !e->coroutine.done();
}

std::size_t RoutineScheduler::running_count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && e.coroutine && !e.coroutine.done();
    }));
}

RoutineScheduler::Entry* RoutineScheduler::find(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::find(RoutineId id) const {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

bool RoutineScheduler::is_due(const Entry& e, bool end_of_frame) const {
    if (e.stopped || !e.owner || e.coroutine.done()) return false;
    // An object marked for removal acts no more, even before the frame ends.
    if (e.owner->is_destroying() || e.owner->game_object().is_destroying()) return false;
    const WaitCondition& w = e.coroutine.promise().wait;
    if (end_of_frame) return w.kind == WaitCondition::Kind::EndOfFrame && e.suspended_pass < pass_;
    if (w.kind == WaitCondition::Kind::EndOfFrame || e.suspended_frame >= time_.frame_count()) return false;
    switch (w.kind) {
        case WaitCondition::Kind::GameSeconds: return time_.time() + 1e-9 >= w.until;
        case WaitCondition::Kind::RealSeconds: return time_.realtime_since_startup() + 1e-9 >= w.until;
        case WaitCondition::Kind::Until: return !w.predicate || w.predicate();
        case WaitCondition::Kind::Tween: {
            auto tween = w.tween.lock();
            return !tween || !tween->is_alive();
        }
        case WaitCondition::Kind::Child: return !is_running(w.child);
        default: return true;
    }
}

void RoutineScheduler::run(RoutineId id) {
    Entry* e = find(id);
    if (!e || e->stopped || e->coroutine.done()) return;
    Routine::Handle h = e->coroutine;
    h.promise().wait = {};
    running_.push_back(id);
    h.resume();  // may start or stop other routines: `e` is not used after this
    running_.pop_back();
    if (Entry* after = find(id)) {
        after->suspended_frame = time_.frame_count();
        after->suspended_pass = pass_;
    }
}

void RoutineScheduler::resume_due(bool end_of_frame) {
    ++pass_;
    // Routines started during this pass are appended and not due before their wait ends.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!is_due(entries_[i], end_of_frame)) continue;
        run(entries_[i].id);
    }
    drop_finished();
}

void RoutineScheduler::drop_finished() {
    if (!running_.empty()) return;  // a routine is on the stack: keep every frame alive
    std::erase_if(entries_, [](Entry& e) {
        const bool finished = e.stopped || !e.owner || e.coroutine.done();
        if (finished) e.coroutine.destroy();
        return finished;
    });
}

}  // namespace engine
