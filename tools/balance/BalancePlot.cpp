/*
 * Turns series of points into a chart through the painter. Drawing first works out the x and y
 * ranges from the stored series, then maps each point into a frame inset from the given rectangle.
 * Grid and tick labels go down first, the series over them, and the axis lines and legend last. On
 * a log axis the y range is held in powers of ten, so points and ticks must share that unit before
 * they are placed.
 */
#include "tools/balance/BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/render/Pen.h"

namespace {

const glm::vec4 Ink{0.15f, 0.15f, 0.18f, 1.0f};
const glm::vec4 Grid{0.85f, 0.86f, 0.88f, 1.0f};
constexpr float TickText = 18;

// Six significant digits at most, with trailing zeros dropped: 1500 becomes "1.5K" and 2000000
// becomes "2M". The sign plays no part in choosing the suffix.
std::string tick_label(double v) {
    const double a = std::abs(v);
    if (a >= 1e12) return fmt::format("{:g}T", v / 1e12);
    if (a >= 1e9) return fmt::format("{:g}G", v / 1e9);
    if (a >= 1e6) return fmt::format("{:g}M", v / 1e6);
    if (a >= 1e3) return fmt::format("{:g}K", v / 1e3);
    return fmt::format("{:g}", v);
}

// A tick step of 1, 2 or 5 times a power of ten, giving about `count` ticks over the span.
double nice_step(double span, int count) {
    // The span must be above zero for the logarithm; both range methods widen a flat range to 1. A
    // span of 150 with count 8 gives raw 18.75 and power 10, so the step is 20.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

}  // namespace

BalancePlot::BalancePlot(std::string title, std::string x_label, std::string y_label, bool log_y)
    : title_(std::move(title)), x_label_(std::move(x_label)), y_label_(std::move(y_label)), log_y_(log_y) {}

glm::vec4 BalancePlot::palette(std::size_t index) {
    static const glm::vec4 colors[] = {{0.12f, 0.47f, 0.71f, 1}, {1.0f, 0.5f, 0.05f, 1},  {0.17f, 0.63f, 0.17f, 1},
                                       {0.84f, 0.15f, 0.16f, 1}, {0.58f, 0.4f, 0.74f, 1},  {0.55f, 0.34f, 0.29f, 1},
                                       {0.89f, 0.47f, 0.76f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    // Wraps round, so a ninth series gets the first colour again.
    return colors[index % std::size(colors)];
}

// The floor of 1e-9 keeps the logarithm finite for zero and negative values.
double BalancePlot::y_value(double y) const { return log_y_ ? std::log10(std::max(y, 1e-9)) : y; }

BalancePlot::Range BalancePlot::x_range() const {
    // Starts inside out, so the first point sets both ends and a range still inverted after the
    // loops means there were no points.
    Range r{1e300, -1e300};
    for (const Series& s : series_)
        for (const glm::dvec2& p : s.points) {
            r.min = std::min(r.min, p.x);
            r.max = std::max(r.max, p.x);
        }
    if (r.min > r.max) return {0, 1};
    // Bars stand centred on their x: half a bar's room at either end keeps the outer ones whole.
    if (std::any_of(series_.begin(), series_.end(), [](const Series& s) { return s.style == Style::Bars; })) {
        r.min -= 0.5;
        r.max += 0.5;
    }
    // A single x value would make the range zero wide and the mapping in draw divide by zero.
    if (r.max - r.min < 1e-9) r.max = r.min + 1;
    return r;
}

BalancePlot::Range BalancePlot::y_range() const {
    Range r{1e300, -1e300};
    for (const Series& s : series_)
        for (const glm::dvec2& p : s.points) {
            // Zero and below have no place on a log axis; counting them would drag the range down
            // to the 1e-9 floor.
            if (log_y_ && p.y <= 0) continue;
            r.min = std::min(r.min, y_value(p.y));
            r.max = std::max(r.max, y_value(p.y));
        }
    if (r.min > r.max) return {0, 1};
    if (log_y_) {
        // Widens to whole decades: values from 30 to 4000 give 1 to 4, an axis from 10 to 10000.
        r.min = std::floor(r.min);
        r.max = std::ceil(r.max);
    } else {
        // Keeps zero on the axis, so bar heights compare in proportion when the values are
        // positive.
        r.min = std::min(0.0, r.min);
    }
    if (r.max - r.min < 1e-9) r.max = r.min + 1;
    return r;
}

void BalancePlot::draw(engine::Painter& painter, const engine::PaintRect& area) const {
    const engine::Pen pen(painter);
    const engine::PaintRect frame{area.min + glm::vec2(90, 50), area.max - glm::vec2(20, 60)};
    const Range xr = x_range(), yr = y_range();
    // Maps data to canvas pixels. Canvas y grows downwards, so the value is subtracted from the
    // frame's bottom edge.
    auto at = [&](double x, double y) {
        const double fx = (x - xr.min) / (xr.max - xr.min);
        const double fy = (y_value(y) - yr.min) / (yr.max - yr.min);
        return glm::vec2(frame.min.x + static_cast<float>(fx) * frame.size().x,
                         frame.max.y - static_cast<float>(std::clamp(fy, 0.0, 1.0)) * frame.size().y);
    };

    painter.text(title_, {area.center().x, area.min.y + 8}, {24, Ink, true}, engine::TextAlign::Center);
    painter.text(x_label_, {frame.center().x, frame.max.y + 30}, {TickText, Ink}, engine::TextAlign::Center);
    painter.text(y_label_, {area.min.x + 8, area.min.y + 26}, {TickText, Ink}, engine::TextAlign::Left);

    // Grid lines and ticks.
    const double ystep = log_y_ ? std::max(1.0, std::ceil((yr.max - yr.min) / 8)) : nice_step(yr.max - yr.min, 6);
    // Starts at the first multiple of the step inside the range; the small margin keeps a last
    // tick that rounding pushed just past the end.
    for (double v = std::ceil(yr.min / ystep) * ystep; v <= yr.max + 1e-9; v += ystep) {
        const float y = frame.max.y - static_cast<float>((v - yr.min) / (yr.max - yr.min)) * frame.size().y;
        pen.line({frame.min.x, y}, {frame.max.x, y}, 1, Grid);
        painter.text(tick_label(log_y_ ? std::pow(10.0, v) : v), {frame.min.x - 8, y - 11}, {TickText, Ink},
                     engine::TextAlign::Right);
    }
    const double xstep = nice_step(xr.max - xr.min, 8);
    for (double v = std::ceil(xr.min / xstep) * xstep; v <= xr.max + 1e-9; v += xstep) {
        const float x = frame.min.x + static_cast<float>((v - xr.min) / (xr.max - xr.min)) * frame.size().x;
        pen.line({x, frame.min.y}, {x, frame.max.y}, 1, Grid);
        painter.text(tick_label(v), {x, frame.max.y + 6}, {TickText, Ink}, engine::TextAlign::Center);
    }

    // Four fifths of the room for one x unit, and at least a pixel so that bars in a crowded chart
    // still show.
    const float bar = std::max(1.0f, frame.size().x / static_cast<float>(std::max(1.0, xr.max - xr.min + 1)) * 0.8f);
    for (const Series& s : series_) {
        std::vector<glm::vec2> line;
        for (const glm::dvec2& p : s.points) {
            // A skipped point leaves no gap: a line joins the neighbours on either side of it.
            if (log_y_ && p.y <= 0) continue;
            const glm::vec2 q = at(p.x, p.y);
            switch (s.style) {
                case Style::Bars:
                    pen.rect({q.x - bar / 2, q.y}, {q.x + bar / 2, frame.max.y}, s.color);
                    break;
                case Style::Dots:
                    pen.circle(q, 3.5f, s.color);
                    break;
                case Style::Line:
                    line.push_back(q);
                    break;
            }
        }
        if (line.size() >= 2) pen.polyline(line, 2.5f, s.color);
    }

    // The frame, and a legend of the named series.
    pen.line(frame.min, {frame.min.x, frame.max.y}, 2, Ink);
    pen.line({frame.min.x, frame.max.y}, frame.max, 2, Ink);
    float ly = frame.min.y + 6;
    for (const Series& s : series_) {
        // A series without a name is drawn but takes no legend row.
        if (s.name.empty()) continue;
        pen.rect({frame.min.x + 12, ly + 5}, {frame.min.x + 30, ly + 17}, s.color);
        painter.text(s.name, {frame.min.x + 36, ly}, {TickText, Ink}, engine::TextAlign::Left);
        ly += 24;
    }
}
