#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geom/Matrix.hpp"
#include "platform/stack/VectorPath.hpp"

namespace vesk::platform {

class Texture;

// A vector drawing made of paths (move-to, line-to, quadratic curve-to and the usual shapes) with fills (one
// colour, or a linear or radial gradient with stops) and line styles, rasterised with smoothing into
// premultiplied pixels or a texture at a scale factor. Coordinates are in the drawing's own units; rasterising at
// scale s makes one unit s pixels.
class VectorDrawing {
public:
    using GradientType = VectorPath::GradientType;
    using Caps = VectorPath::Caps;

    // The gradient box of a width and height turned by `rotation` radians, moved by (tx, ty): a linear gradient
    // runs across its width (so a quarter turn runs it from top to bottom), a radial one fills its inscribed ellipse.
    static Matrix gradientBox(double width, double height, double rotation = 0.0, double tx = 0.0, double ty = 0.0);

    // Lines drawn from now on: thickness in units (in pixels when `scaled` is false), colour 0xRRGGBB, alpha.
    // `pixelHinting` puts lines on pixel centres so that thin lines stay crisp.
    void lineStyle(double thickness, std::uint32_t color, double alpha = 1.0, Caps caps = Caps::Round,
                   bool pixelHinting = false, bool scaled = true);
    // No more lines.
    void noLineStyle();
    // Starts a fill of one colour; the shapes until endFill() are filled with it.
    void beginFill(std::uint32_t color, double alpha = 1.0);
    // Starts a gradient fill: colours, alphas and ratios (positions 0..255 across the box) in step.
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios, const Matrix& box);
    // Fills what was drawn since the fill began.
    void endFill();

    // Starts a new path at a point, and draws a straight line on to another.
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to (x, y).
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(double x, double y, double width, double height);
    // A rectangle whose corners are quarter ellipses of the given size.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // Drops everything drawn.
    void clear();

    // Rasterises into a bitmap of the size in pixels: transparent, or opaque on white. Gives 0xAARRGGBB pixels.
    std::vector<std::uint32_t> rasterize(int pixelWidth, int pixelHeight, double scale = 1.0, bool opaque = false) const;
    // Rasterises into a texture whose scale (pixels per point) is `textureScale`.
    std::shared_ptr<Texture> toTexture(int pixelWidth, int pixelHeight, double textureScale, double drawScale = 1.0,
                                       bool opaque = false) const;

private:
    VectorPath path_;
};

}  // namespace vesk::platform
