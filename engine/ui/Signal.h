#pragma once
#include <functional>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's on_click).
template <class... Args>
class Signal {
public:
    void add_listener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t listener_count() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // A listener may clear the list or load a scene that frees this signal: call a copy.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
