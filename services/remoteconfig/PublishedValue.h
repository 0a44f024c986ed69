#pragma once
#include <atomic>
#include <utility>

namespace services {

// A value that one thread replaces whole while other threads read it: a reader sees the
// old value or the new one, never a mix, and never waits. Every value published stays
// alive until this object goes, so a reference handed to a reader never dangles; values
// are published rarely (the remote configuration does it once a run), so keeping them is
// cheaper than any reclamation scheme.
//
// (std::atomic<std::shared_ptr> would do the same, but the GCC 12 one is reported by
// ThreadSanitizer, and the concurrent paths must run clean under it.)
template <class T>
class PublishedValue {
public:
    // Empty until the first publish: has_value() is false.
    PublishedValue() = default;
    explicit PublishedValue(T initial) : head_(new Node{std::move(initial), nullptr}) {}
    PublishedValue(const PublishedValue&) = delete;
    PublishedValue& operator=(const PublishedValue&) = delete;
    ~PublishedValue() {
        for (Node* node = head_.load(std::memory_order_acquire); node;) {
            Node* older = node->older;
            delete node;
            node = older;
        }
    }

    void publish(T value) {
        Node* node = new Node{std::move(value), head_.load(std::memory_order_relaxed)};
        while (!head_.compare_exchange_weak(node->older, node, std::memory_order_release, std::memory_order_relaxed)) {
        }
    }

    bool has_value() const { return head_.load(std::memory_order_acquire) != nullptr; }
    // The latest value; only when has_value().
    const T& get() const { return head_.load(std::memory_order_acquire)->value; }
    // The latest value, or nullptr while nothing has been published.
    const T* get_if() const {
        Node* node = head_.load(std::memory_order_acquire);
        return node ? &node->value : nullptr;
    }

private:
    struct Node {
        T value;
        Node* older;
    };
    std::atomic<Node*> head_{nullptr};
};

}  // namespace services
