/*
 * Keeps a list of named states and one clock, elapsed_, that runs from the last play() without
 * wrapping. Update() advances the clock and passes the span it covered to fire_events(), which
 * calls on_event for the events inside it. The time queries derive their answers from the same
 * clock, so they agree with each other. Callbacks may call play() while events are firing; plays_
 * and fresh_ exist to make that work. Bools and triggers share one map and do not affect which
 * state plays.
 */
#include "engine/world/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Animator::add_state(std::string name, float length_seconds, bool loops, std::vector<AnimationEvent> events) {
    // Written as a negated comparison so that NaN is refused too. Later code divides by the
    // length.
    if (!(length_seconds > 0.0f)) {
        spdlog::error("Animator on '{}': state '{}' needs a length above 0, got {}", game_object().name, name,
                      length_seconds);
        return;
    }
    if (has_state(name)) {
        spdlog::error("Animator on '{}': state '{}' is added twice", game_object().name, name);
        return;
    }
    // One event out of range rejects the whole state, so nothing is half added.
    for (const AnimationEvent& event : events)
        if (event.time < 0.0f || event.time > length_seconds) {
            spdlog::error("Animator on '{}': event '{}' of state '{}' at {} s lies outside its {} s", game_object().name,
                          event.name, name, event.time, length_seconds);
            return;
        }
    // Stable, so events at the same time fire in the order they were given.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    states_.push_back(State{std::move(name), length_seconds, loops, std::move(events)});
}

bool Animator::has_state(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
}

bool Animator::play(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it == states_.end()) {
        spdlog::error("Animator on '{}': no state named '{}'", game_object().name, name);
        return false;
    }
    current_ = static_cast<std::size_t>(it - states_.begin());
    elapsed_ = 0.0;
    fresh_ = true;
    // Counts restarts of the same state as well, which comparing current_ could not reveal.
    ++plays_;
    return true;
}

const std::string& Animator::current_state() const {
    static const std::string none;
    const State* s = current();
    return s ? s->name : none;
}

float Animator::current_length() const {
    const State* s = current();
    return s ? s->length : 0.0f;
}

float Animator::state_time() const {
    const State* s = current();
    if (!s) return 0.0f;
    // With a length of 0.5 and 1.25 s elapsed, a looping state gives 0.25 here, while
    // normalized_time() gives 2.5.
    return static_cast<float>(s->loops ? std::fmod(elapsed_, double(s->length)) : elapsed_);
}

float Animator::normalized_time() const {
    const State* s = current();
    return s ? static_cast<float>(elapsed_ / s->length) : 0.0f;
}

bool Animator::is_finished() const {
    const State* s = current();
    return s && !s->loops && elapsed_ >= s->length;
}

bool Animator::get_bool(const std::string& name) const {
    // find() rather than operator[], so asking about an unknown name does not create it. An unset
    // parameter reads as false.
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

// Reads and clears in one step: after one caller gets true, the next gets false until the trigger
// is set again.
bool Animator::consume_trigger(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::Update() {
    const State* state = current();
    if (!state) return;
    const double from = elapsed_;
    const double step = double(Engine::current().time().delta_time()) * std::max(0.0f, speed);
    // A non-looping state holds its last pose once it reaches its end.
    elapsed_ = state->loops ? elapsed_ + step : std::min(elapsed_ + step, double(state->length));
    const bool include_from = fresh_;
    // Cleared before the events fire, because a callback that calls play() sets it again and that
    // new value must survive for the next update.
    fresh_ = false;
    fire_events(*state, from, elapsed_, include_from);
}

void Animator::fire_events(const State& state, double from, double to, bool include_from) {
    if (state.events.empty() || !on_event) return;
    const std::uint64_t playing = plays_;
    const double length = state.length;
    const double first_pass = state.loops ? std::floor(from / length) : 0.0;
    const double last_pass = state.loops ? std::floor(to / length) : 0.0;
    for (double pass = first_pass; pass <= last_pass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            const double at = pass * length + event.time;
            // The span excludes its start and includes its end, so an event on a frame boundary
            // fires once. For a looping state of length 1 with an event at 0.25, going from 0.9 to
            // 2.3 visits passes 0 to 2: 0.25 is already past, while 1.25 and 2.25 fire.
            const bool crossed = (at > from || (include_from && at == from)) && at <= to;
            if (!crossed) continue;
            on_event(event.name);
            if (plays_ != playing) return;  // the callback started another state: the old one's events are over
        }
    }
}

}  // namespace engine
