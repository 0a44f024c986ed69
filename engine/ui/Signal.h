#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's on_click).
// Each listener gets an id, so that one can leave without clearing the others.
template <class... Args>
class Signal {
public:
    using ListenerId = std::size_t;

    ListenerId add_listener(std::function<void(Args...)> listener) {
        listeners_.push_back({next_id_, std::move(listener)});
        return next_id_++;
    }
    void remove_listener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t listener_count() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // A listener may clear the list or load a scene that frees this signal: call a copy.
        const auto listeners = listeners_;
        for (const auto& entry : listeners) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> listener;
    };
    std::vector<Entry> listeners_;
    ListenerId next_id_ = 1;
};

}  // namespace engine
