#pragma once

#include <cstdint>
#include <vector>

#include "platform/geom/Matrix.hpp"

namespace vesk::platform {

// A vector drawing as recorded: path commands, and the fills and line styles they refer to.
struct VectorPath {
    enum class GradientType { Linear, Radial };
    enum class Caps { Round, Square, None };
    enum class Op { Move, Line, Curve, BeginFill, EndFill, LineStyle, Rect, RoundRect, Ellipse };

    struct Fill {
        bool gradient = false;
        GradientType type = GradientType::Linear;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;
        Matrix inverse;  // of the gradient box: maps the drawing's units onto the unit gradient square
    };
    struct Line {
        bool on = false;
        double thickness = 1.0;
        std::uint32_t color = 0;
        double alpha = 1.0;
        Caps caps = Caps::Round;
        bool pixelHinting = false;
        bool scaled = true;
    };
    struct Command {
        Op op;
        double v[6] = {0, 0, 0, 0, 0, 0};
        int index = -1;  // fill or line style
    };

    // Half the side of the unit gradient square.
    static constexpr double GRADIENT_HALF = 819.2;

    std::vector<Command> commands;
    std::vector<Fill> fills;
    std::vector<Line> lines;
};

}  // namespace vesk::platform
