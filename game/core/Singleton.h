#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/core/InstanceSlot.h"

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
    void Awake() override { instance_slot::claim(instance_, static_cast<T&>(*this)); }
    // For services that live for the whole run: the first one becomes the instance and
    // is kept across scene loads; a later copy (a scene brings one) removes itself.
    // Returns false for such a copy.
    bool AwakeAsLongLived() {
        Instance();  // an earlier one not yet cached is found in the loaded scenes
        return instance_slot::claim_long_lived(instance_, static_cast<T&>(*this));
    }
    void OnDestroy() override { instance_slot::release(instance_, static_cast<T&>(*this)); }

private:
    static inline engine::Handle<T> instance_;
};
