#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to an engine object: reads empty once the target is destroyed.
// Hold one wherever a reference may outlive its target (fields, statics, callbacks).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (target_) life_ = static_cast<const Object*>(target_)->life_token();
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
