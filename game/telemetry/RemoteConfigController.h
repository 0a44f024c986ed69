#pragma once
#include <atomic>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/telemetry/RemoteAdSettings.h"
#include "services/remoteconfig/PublishedValue.h"
#include "services/remoteconfig/RemoteConfigService.h"

// Fetches the remote configuration once a run and publishes it in plain fields. The
// completion step runs on the service's worker thread while the frame thread reads:
// every field is published whole, and `getCompleted` is written last (release), so a
// reader that loads it true (acquire) sees every value before it. Until then each field
// holds its built-in default. Lives for the whole run.
class RemoteConfigController : public engine::Behaviour {
public:
    static inline engine::Handle<RemoteConfigController> Instance;
    // The file the service fetches from (`--remote-config FILE`); empty: the one the game ships.
    static inline std::optional<std::filesystem::path> SourceFile;
    static std::filesystem::path DefaultSourceFile();

    services::PublishedValue<std::string> qorMediation{"admob"};
    std::atomic<bool> getCompleted{false};
    std::atomic<int> qor_reward_ad_button{1};
    services::PublishedValue<std::string> qor_native_ad{"yes"};
    services::PublishedValue<std::string> qor_dialog_offer{"yes"};
    services::PublishedValue<std::string> qor_rc_ads_full_screen{"5,10,15,20"};
    // Absent until the completion step has parsed the list: readers treat it as empty.
    services::PublishedValue<std::vector<int>> list_rc_ads_full_screen;

    void Awake() override;
    void Start() override;
    // Waits for the service's worker threads: they write into this object and the facade.
    void OnDestroy() override;

    std::string GetConfig(const std::string& name, const std::string& defaultValue);
    std::shared_future<void> FetchDataAsync();
    void FetchComplete();

    services::RemoteConfigService& service() { return service_; }

private:
    void OnDependenciesChecked(services::DependencyStatus status);
    void RegisterDefaults();

    // The facade's settings as they were at start: the completion step runs on a worker
    // thread and must not read the facade's plain fields.
    RemoteAdSettings::Mediation mediation_;
    RemoteAdSettings* ads_ = nullptr;  // lives for the whole run, like this controller
    services::RemoteConfigService service_;  // last: its threads stop before the fields they write go
};
