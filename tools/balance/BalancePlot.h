#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"

// One chart: a frame with a title, labelled axes and ticks, and any number of series
// drawn as lines, bars or dots. The y axis can be logarithmic. It draws on the engine's
// painter, so the software renderer writes it to a PNG like a screenshot.
class BalancePlot {
public:
    enum class Style { Line, Bars, Dots };
    struct Series {
        std::string name;
        std::vector<glm::dvec2> points;
        glm::vec4 color;
        Style style = Style::Line;
    };

    BalancePlot(std::string title, std::string x_label, std::string y_label, bool log_y = false);
    void add(Series series) { series_.push_back(std::move(series)); }
    // Draws the chart into the rectangle, in canvas pixels.
    void draw(engine::Painter& painter, const engine::PaintRect& area) const;

    // Distinct colours for a handful of series.
    static glm::vec4 palette(std::size_t index);

private:
    struct Range {
        double min = 0, max = 1;
    };
    Range x_range() const;
    Range y_range() const;
    double y_value(double y) const;  // in axis units (log10 on a log axis)

    std::string title_, x_label_, y_label_;
    bool log_y_;
    std::vector<Series> series_;
};
