#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/settings/MemorySettingsStore.h"

// An engine over an in-memory profile, for tests that need the frame loop.
struct TestEngine {
    engine::Engine engine{std::make_unique<engine::MemorySettingsStore>()};
    engine::Scene& scene() { return engine.active_scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

// Writes each lifecycle call to a shared log, so tests can check their order.
class LoggingBehaviour : public engine::Behaviour {
public:
    LoggingBehaviour(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { log_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { log_.push_back(tag_ + ".OnEnable"); }
    void OnDisable() override { log_.push_back(tag_ + ".OnDisable"); }
    void Start() override { log_.push_back(tag_ + ".Start"); }
    void Update() override { log_.push_back(tag_ + ".Update"); }
    void OnDestroy() override { log_.push_back(tag_ + ".OnDestroy"); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};
