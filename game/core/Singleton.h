#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

// Single-instance base: the newest object of a derived type is the instance; when
// none is cached, the first one found in the loaded scenes is. It neither destroys
// duplicates nor keeps itself across scene loads: derived classes do that.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance_.get()) return cached;
        if (auto* engine = engine::Engine::current_or_null())
            if (T* found = engine->find_object_of_type<T>()) instance_ = found;
        return instance_.get();
    }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_.get() == this) instance_.reset();
    }

private:
    static inline engine::Handle<T> instance_;
};
