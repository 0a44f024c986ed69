#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the state
    std::string name;
};

// Plays named states ("idle", "run", "hit" ...) with a length, looping or not, and
// events at set times within them (a warrior's draw and release). The renderer poses
// the drawing from current_state() and state_time().
class Animator final : public Behaviour {
public:
    float speed = 1.0f;  // multiplies game time; negative counts as 0
    // Called as the state's time crosses each event: once per pass, on every loop.
    std::function<void(const std::string& event)> on_event;

    // The first state added is the one playing until play() chooses another.
    void add_state(std::string name, float length_seconds, bool loops, std::vector<AnimationEvent> events = {});
    bool has_state(std::string_view name) const;
    // Starts the state from its beginning, even if it is already playing. An event at
    // time 0 fires on the next update. An unknown name is logged and changes nothing.
    bool play(std::string_view name);

    const std::string& current_state() const;
    float current_length() const;
    // Seconds into the current pass (a looping state wraps; a finished one holds its length).
    float state_time() const;
    // Time since play over the length: the whole part counts completed loops.
    float normalized_time() const;
    // A non-looping state that has reached its end.
    bool is_finished() const;

    void set_bool(const std::string& name, bool value) { parameters_[name] = value; }
    bool get_bool(const std::string& name) const;
    // A trigger is a parameter that stays set until someone consumes it.
    void set_trigger(const std::string& name) { set_bool(name, true); }
    void reset_trigger(const std::string& name) { set_bool(name, false); }
    bool consume_trigger(const std::string& name);

    void Update() override;

private:
    struct State {
        std::string name;
        float length;
        bool loops;
        std::vector<AnimationEvent> events;  // in time order
    };
    const State* current() const { return current_ < states_.size() ? &states_[current_] : nullptr; }
    void fire_events(const State& state, double from, double to, bool include_from);

    std::deque<State> states_;  // a callback that adds a state must not move the one firing
    std::size_t current_ = 0;
    double elapsed_ = 0.0;       // since play, across loops
    bool fresh_ = true;          // no update since play: events at time 0 are still due
    std::uint64_t plays_ = 0;    // tells event firing that a callback started another state
    std::map<std::string, bool, std::less<>> parameters_;
};

}  // namespace engine
