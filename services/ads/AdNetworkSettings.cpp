/*
 * Turns the viewer setting into its word and back, with to_string() as the one source of the
 * words.
 */
#include "services/ads/AdNetworkSettings.h"

namespace services {

std::string_view to_string(AdViewer viewer) {
    switch (viewer) {
        case AdViewer::WatchToEnd: return "end";
        case AdViewer::CloseEarly: return "early";
        case AdViewer::Manual: return "manual";
    }
    return "end";
}

std::optional<AdViewer> parse_ad_viewer(std::string_view word) {
    // A new AdViewer value must join this list too, or its word will not parse.
    for (AdViewer viewer : {AdViewer::WatchToEnd, AdViewer::CloseEarly, AdViewer::Manual})
        if (to_string(viewer) == word) return viewer;
    return std::nullopt;
}

}  // namespace services
