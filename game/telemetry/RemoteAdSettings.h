#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/remoteconfig/PublishedValue.h"

// What the remote configuration reads of the game's advertising when it starts, and the ad
// unit ids it fills in from its values. The ads facade, which itself reads the
// configuration, registers here when it wakes, so the configuration need not know it.
class RemoteAdSettings {
public:
    // The network choices of the scene.
    struct Mediation {
        bool useKeyTest = true;
        bool useAdmob = true;
        bool useApplovin = false;
    };
    virtual Mediation mediation() const = 0;
    // Written by the configuration's completion step on its worker thread.
    virtual services::PublishedValue<std::string>& reward_unit() = 0;
    virtual services::PublishedValue<std::string>& native_unit() = 0;

    template <class Owner>
    static void Register(Owner& owner) {
        static_assert(std::is_base_of_v<RemoteAdSettings, Owner> && std::is_base_of_v<engine::Behaviour, Owner>,
                      "the settings belong to a live object of the scene");
        registered_ = &owner;
    }
    // The registered settings, or none once their object is gone.
    static RemoteAdSettings* Registered() { return dynamic_cast<RemoteAdSettings*>(registered_.get()); }

protected:
    ~RemoteAdSettings() = default;

private:
    static inline engine::Handle<engine::Behaviour> registered_;
};
