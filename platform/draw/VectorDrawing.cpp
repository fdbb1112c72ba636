/*
 * Records drawing calls as a list of commands in a VectorPath, with fills and line styles in side
 * tables that the commands refer to by index. Nothing is drawn until rasterize passes the whole
 * path to the DrawingStack, so the order of calls is the order of the recorded commands.
 * Rasterising leaves the recording as it is, and it can be repeated at other sizes and scales.
 */
#include "platform/draw/VectorDrawing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.hpp"
#include "platform/stack/DrawingStack.hpp"

namespace vesk::platform {

// Maps a square reaching GRADIENT_HALF either side of the origin onto the box: scaled first, then
// turned about its centre, then moved. A width of 200, a height of 100 and a tx of 10 put the
// centre at (110, 50).
Matrix VectorDrawing::gradientBox(double width, double height, double rotation, double tx, double ty) {
    const double cs = std::cos(rotation);
    const double sn = std::sin(rotation);
    const double sx = width / (2 * VectorPath::GRADIENT_HALF);
    const double sy = height / (2 * VectorPath::GRADIENT_HALF);
    return {cs * sx, sn * sy, -sn * sx, cs * sy, tx + width / 2.0, ty + height / 2.0};
}

void VectorDrawing::lineStyle(double thickness, std::uint32_t color, double alpha, Caps caps, bool pixelHinting,
                              bool scaled) {
    // A negative thickness becomes 0, and the mask drops any alpha bits in the colour, as alpha is
    // passed separately.
    path_.lines.push_back({true, std::max(0.0, thickness), color & 0xffffff, alpha, caps, pixelHinting, scaled});
    // The style was just appended, so its index is the table's size less one: the first style gets
    // 0.
    path_.commands.push_back({VectorPath::Op::LineStyle, {}, static_cast<int>(path_.lines.size()) - 1});
}

void VectorDrawing::noLineStyle() {
    // Adds a default entry instead of removing the earlier styles, because commands already
    // recorded still point at those.
    path_.lines.push_back({});
    path_.commands.push_back({VectorPath::Op::LineStyle, {}, static_cast<int>(path_.lines.size()) - 1});
}

void VectorDrawing::beginFill(std::uint32_t color, double alpha) {
    VectorPath::Fill f;
    // One colour is stored as a single stop, in the same lists a gradient uses.
    f.colors = {color & 0xffffff};
    f.alphas = {alpha};
    f.ratios = {0};
    path_.fills.push_back(f);
    path_.commands.push_back({VectorPath::Op::BeginFill, {}, static_cast<int>(path_.fills.size()) - 1});
}

void VectorDrawing::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                      const std::vector<double>& alphas, const std::vector<double>& ratios,
                                      const Matrix& box) {
    VectorPath::Fill f;
    f.gradient = true;
    f.type = type;
    // Stops are taken in step; missing alphas count as opaque, missing ratios spread evenly.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        f.colors.push_back(colors[i] & 0xffffff);
        f.alphas.push_back(i < alphas.size() ? alphas[i] : 1.0);
        // Three colours without ratios get 0, 127.5 and 255. A single colour gets 0, which also
        // avoids dividing by zero; ratios beyond the number of colours are ignored.
        f.ratios.push_back(i < ratios.size() ? ratios[i]
                                             : (colors.size() > 1 ? 255.0 * static_cast<double>(i) / static_cast<double>(colors.size() - 1) : 0.0));
    }
    // Stored inverted, so that a point of the drawing can be taken back into the gradient's own
    // square.
    f.inverse = box.inverted();
    path_.fills.push_back(f);
    path_.commands.push_back({VectorPath::Op::BeginFill, {}, static_cast<int>(path_.fills.size()) - 1});
}

void VectorDrawing::endFill() { path_.commands.push_back({VectorPath::Op::EndFill}); }

void VectorDrawing::moveTo(double x, double y) { path_.commands.push_back({VectorPath::Op::Move, {x, y}}); }

void VectorDrawing::lineTo(double x, double y) { path_.commands.push_back({VectorPath::Op::Line, {x, y}}); }

void VectorDrawing::curveTo(double controlX, double controlY, double x, double y) {
    path_.commands.push_back({VectorPath::Op::Curve, {controlX, controlY, x, y}});
}

void VectorDrawing::drawRect(double x, double y, double width, double height) {
    path_.commands.push_back({VectorPath::Op::Rect, {x, y, width, height}});
}

void VectorDrawing::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                                  double ellipseHeight) {
    path_.commands.push_back({VectorPath::Op::RoundRect, {x, y, width, height, ellipseWidth, ellipseHeight}});
}

void VectorDrawing::drawCircle(double x, double y, double radius) {
    // A circle is recorded as the ellipse in its bounding box: centre (50, 40) and radius 10 give
    // a corner at (40, 30) and a size of 20 by 20.
    path_.commands.push_back({VectorPath::Op::Ellipse, {x - radius, y - radius, 2 * radius, 2 * radius}});
}

void VectorDrawing::drawEllipse(double x, double y, double width, double height) {
    path_.commands.push_back({VectorPath::Op::Ellipse, {x, y, width, height}});
}

// The three lists are emptied together because the commands hold indices into the other two.
void VectorDrawing::clear() {
    path_.commands.clear();
    path_.fills.clear();
    path_.lines.clear();
}

std::vector<std::uint32_t> VectorDrawing::rasterize(int pixelWidth, int pixelHeight, double scale, bool opaque) const {
    return DrawingStack::get().rasterize(path_, pixelWidth, pixelHeight, scale, opaque);
}

std::shared_ptr<Texture> VectorDrawing::toTexture(int pixelWidth, int pixelHeight, double textureScale,
                                                  double drawScale, bool opaque) const {
    // Clamped before both uses, so the source's size and the number of pixels rasterised for it
    // agree.
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    // The two scales are independent: textureScale sets the size in points (200 pixels at 2 make
    // 100 points), while drawScale sets how many pixels one drawing unit covers.
    auto source = TextureSource::fromPixels(pixelWidth, pixelHeight, textureScale,
                                            rasterize(pixelWidth, pixelHeight, drawScale, opaque));
    return std::make_shared<Texture>(source);
}

}  // namespace vesk::platform
