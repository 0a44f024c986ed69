/*
 * Turns the zones of a MultiplierBar into coloured cells laid side by side on a plate, then puts
 * the arrow above them. The cells and the arrow are children of one scaled holder, so both are
 * placed in zone units and stay aligned at whatever scale the caller picks. The bar is only read
 * while building.
 */
#include "game/scenes/hud/MultiplierBarBuilder.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/UiBuild.h"
#include "game/hud/HudWidgets.h"

namespace ui_build = engine::ui_build;

namespace {

// Multipliers other than 3, 4 and 5 share the blue, which includes 2.
glm::vec4 zone_color(int multiplier) {
    switch (multiplier) {
        case 5: return {1.0f, 0.76f, 0.2f, 1.0f};
        case 4: return {0.95f, 0.5f, 0.25f, 1.0f};
        case 3: return {0.3f, 0.72f, 0.45f, 1.0f};
        default: return {0.3f, 0.5f, 0.88f, 1.0f};
    }
}

}  // namespace

engine::RectTransform& build_multiplier_bar(engine::GameObject& parent, glm::vec2 position, const MultiplierBar& bar,
                                            float pixels_per_unit) {
    const float width = bar.max_x() - bar.min_x();
    constexpr float kHeight = 64.0f;
    engine::GameObject& holder = ui_build::node(parent, "MultiplierBar", {0.5f, 0.0f}, position, {width, kHeight});
    // Scaling the holder also scales its height: at 1.5 the 64 units become 96 pixels.
    holder.transform.set_local_scale({pixels_per_unit, pixels_per_unit, 1.0f});
    ui_build::panel(holder, {0.07f, 0.08f, 0.13f, 1.0f}, 14.0f).raycast_target = false;
    const std::vector<MultiplierBar::Zone>& zones = bar.zones();
    // The zones are taken by reference because the first and last are recognised by address; a
    // copy would never match.
    for (const MultiplierBar::Zone& zone : zones) {
        // The outer zones run on to the arrow's turning points: past the zones the arrow keeps the
        // multiplier it last crossed, which on a sweep outwards is the outer zone's.
        const float from = &zone == &zones.front() ? bar.min_x() : std::max(zone.from, bar.min_x());
        const float to = &zone == &zones.back() ? bar.max_x() : std::min(zone.to, bar.max_x());
        // A zone wholly outside the sweep ends up with an empty range and gets no cell, which
        // avoids a negative width.
        if (to <= from) continue;
        // Positions count from the holder's centre, so x 0 must be the middle of the sweep. A zone
        // from 50 to 150 is centred at 100 and drawn 96 wide, leaving a gap of 4 to its
        // neighbours.
        const glm::vec2 at{(from + to) * 0.5f, 0.0f};
        engine::GameObject& cell = ui_build::node(holder, fmt::format("x{}", zone.multiplier), {0.5f, 0.5f}, at,
                                                  {to - from - 4.0f, kHeight - 10.0f});
        ui_build::panel(cell, zone_color(zone.multiplier), 10.0f).raycast_target = false;
        hud_widgets::caption(cell, "Caption", {0.5f, 0.5f}, {0, 0}, {to - from, kHeight}, fmt::format("x{}", zone.multiplier),
                             36.0f, hud_widgets::kInk);
    }
    engine::GameObject& arrow = ui_build::node(holder, "arrow", {0.5f, 0.5f}, {0, -kHeight * 0.75f}, {54, 64});
    engine::Image& picture = ui_build::panel(arrow, glm::vec4(1.0f), 0.0f);
    picture.icon = "ic_arrow";
    picture.raycast_target = false;
    return *arrow.get_component<engine::RectTransform>();
}
