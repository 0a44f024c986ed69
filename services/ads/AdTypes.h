#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace services {

// Why a load or a show failed, as ad network A reports it.
struct AdError {
    std::string message;
    int code = 0;
};

// Load error codes of ad network A.
namespace load_error_code {
constexpr int internal_error = 0;
constexpr int invalid_request = 1;
constexpr int network_error = 2;
constexpr int no_fill = 3;
}  // namespace load_error_code

// Show error codes of ad network A's full-screen ads.
namespace show_error_code {
constexpr int internal_error = 0;
constexpr int already_shown = 1;
}  // namespace show_error_code

// What an impression earned: an amount in millionths of the currency unit.
struct AdValue {
    std::int64_t value_micros = 0;
    std::string currency_code;
    int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

// One mediation adapter as initialisation reports it.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

// A picture of an ad as the game's widgets draw it: an icon by name (empty: a plain
// panel) tinted with a colour.
struct AdImage {
    std::string icon;
    glm::vec4 color{1.0f};
};

// What an ad shows: the same creatives serve full-screen and native ads.
struct AdCreative {
    std::string headline;
    std::string advertiser;
    std::string call_to_action;
    AdImage icon;
    std::vector<AdImage> images;  // may be empty
};

}  // namespace services
