// Vector drawings rasterised by cairo, with smoothing.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/CairoPixels.hpp"
#include "platform/stack/cairo/CairoStack.hpp"

namespace vesk::platform {

namespace {

// Takes 0xRRGGBB and ignores the top byte: 0xff8000 gives red 1.0, green about 0.5 and blue 0. An
// alpha outside 0 to 1 is clamped.
void setColor(cairo_t* cr, std::uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0, (color & 0xff) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

}  // namespace

// Replays the commands into two paths at once: `cr` holds the shape to fill, `sc` the segments to
// stroke. Nothing is painted while segments arrive. BeginFill, EndFill and the end of the list
// each call doFill(), which paints the fill gathered so far and then the lines over it.
std::vector<std::uint32_t> rasterizePath(const VectorPath& path, int pixelWidth, int pixelHeight, double scale,
                                         bool opaque) {
    // A size of zero or less becomes one pixel, so the result is never empty.
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    // This blank picture is the answer when cairo cannot make the surface; otherwise the drawn
    // pixels replace it at the end.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight),
                                   opaque ? 0xffffffffu : 0u);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = cairo_create(surface);
    if (opaque) {
        // An opaque bitmap starts white.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    // From here on coordinates and line widths given to `cr` are in drawing units, and cairo
    // multiplies them by `scale`.
    cairo_scale(cr, scale, scale);

    const VectorPath::Fill* fill = nullptr;
    // Starts switched off, so segments recorded before the first LineStyle get no stroke.
    VectorPath::Line line;
    double cx = 0.0, cy = 0.0;        // current point
    // Each path is kept with a copy of its style, because `line` may have changed by the time it
    // is drawn. The paths belong to this list until drawStrokes() destroys them.
    std::vector<std::pair<VectorPath::Line, cairo_path_t*>> pendingStrokes;

    // With pixel hinting, moves a coordinate so that the line's edges fall on pixel borders. An
    // odd width is centred on the middle of a pixel, an even one on a border. At scale 1 and
    // thickness 1, 3.3 becomes 3.5; at scale 2 the line is 2 pixels wide, 3.3 is pixel 6.6, rounds
    // to 7 and comes back as 3.5.
    auto hint = [&](double v) {
        if (!line.pixelHinting) return v;
        const double px = v * scale;
        const double width = line.scaled ? line.thickness * scale : line.thickness;
        const bool odd = static_cast<long>(std::lround(width)) % 2 == 1;
        return (odd ? std::floor(px) + 0.5 : std::round(px)) / scale;
    };
    // Each drawn segment goes to the fill path and, with a line style, to the stroke path.
    cairo_surface_t* strokeSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* sc = cairo_create(strokeSurface);  // collects stroke segments in user units
    // Puts the segments gathered in `sc` aside under the style now in force, or drops them when
    // there is no line or no segment. It has to run before `line` is replaced.
    auto flushStrokes = [&]() {
        cairo_path_t* p = cairo_copy_path(sc);
        if (line.on && p->num_data > 0) {
            pendingStrokes.emplace_back(line, p);
        } else {
            cairo_path_destroy(p);
        }
        cairo_new_path(sc);
    };
    auto drawStrokes = [&]() {
        flushStrokes();
        for (auto& [style, stroke] : pendingStrokes) {
            cairo_save(cr);
            // cairo_save() does not cover the path, so the old one is cleared by hand before the
            // stroke is appended.
            cairo_new_path(cr);
            cairo_append_path(cr, stroke);
            setColor(cr, style.color, style.alpha);
            // An unscaled thickness is divided by `scale` to cancel the scaling of `cr`. With
            // thickness 3 at scale 2 the width is 1.5 units, which is 3 pixels; a scaled line
            // would be 6 pixels wide.
            double width = style.scaled ? style.thickness : style.thickness / scale;
            if (width <= 0.0) width = 1.0 / scale;  // a hairline is one pixel
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, style.caps == VectorPath::Caps::Round    ? CAIRO_LINE_CAP_ROUND
                                   : style.caps == VectorPath::Caps::Square ? CAIRO_LINE_CAP_SQUARE
                                                                            : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            cairo_restore(cr);
            cairo_path_destroy(stroke);
        }
        pendingStrokes.clear();
    };
    // Ends the current shape: paints the fill, empties the path, then draws the lines, so that
    // outlines lie over the fill they border. With no fill set, the path is discarded and just the
    // lines are drawn.
    auto doFill = [&]() {
        if (fill != nullptr) {
            cairo_save(cr);
            // Where shapes within one fill overlap, the overlap is left open: a rectangle inside
            // another cuts a hole.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (!fill->gradient) {
                // A solid fill needs at least one entry in both `colors` and `alphas`.
                setColor(cr, fill->colors.front(), fill->alphas.front());
            } else {
                cairo_pattern_t* pattern =
                    fill->type == VectorPath::GradientType::Linear
                        ? cairo_pattern_create_linear(-VectorPath::GRADIENT_HALF, 0, VectorPath::GRADIENT_HALF, 0)
                        : cairo_pattern_create_radial(0, 0, 0, 0, 0, VectorPath::GRADIENT_HALF);
                // Reads one ratio and one alpha for each colour, so those lists must be at least
                // as long as `colors`. Ratios of 0 to 255 become offsets of 0 to 1: 127.5 is the
                // middle.
                for (std::size_t i = 0; i < fill->colors.size(); ++i) {
                    const std::uint32_t c = fill->colors[i];
                    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(fill->ratios[i], 0.0, 255.0) / 255.0,
                                                      ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                                                      (c & 0xff) / 255.0, std::clamp(fill->alphas[i], 0.0, 1.0));
                }
                // Beyond its ends the gradient goes on in its first and last colours.
                cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
                const Matrix& inv = fill->inverse;
                // Cairo's pattern matrix leads from the drawing to the pattern, which is why the
                // inverse of the gradient box is what is needed.
                cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
                cairo_pattern_set_matrix(pattern, &m);
                cairo_set_source(cr, pattern);
                // The context holds its own reference to the pattern, so only the local one is
                // given up.
                cairo_pattern_destroy(pattern);
            }
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // cairo_fill() has already emptied the path; this covers the case without a fill, where
        // the old shape would otherwise run into the next one.
        cairo_new_path(cr);
        drawStrokes();
    };
    auto both = [&](auto&& fn) {
        fn(cr);
        fn(sc);
    };

    for (const auto& cmd : path.commands) {
        const double* v = cmd.v;
        switch (cmd.op) {
            case VectorPath::Op::Move:
                cx = hint(v[0]);
                cy = hint(v[1]);
                both([&](cairo_t* c) { cairo_move_to(c, cx, cy); });
                break;
            case VectorPath::Op::Line:
                // doFill() empties the paths, but the pen stays where it was: drawing goes on from
                // the last point kept in `cx` and `cy`.
                if (!cairo_has_current_point(cr)) both([&](cairo_t* c) { cairo_move_to(c, cx, cy); });
                cx = hint(v[0]);
                cy = hint(v[1]);
                both([&](cairo_t* c) { cairo_line_to(c, cx, cy); });
                break;
            case VectorPath::Op::Curve: {
                if (!cairo_has_current_point(cr)) both([&](cairo_t* c) { cairo_move_to(c, cx, cy); });
                // A quadratic curve as the cubic cairo draws.
                const double qx = v[0], qy = v[1], x = hint(v[2]), y = hint(v[3]);
                // Each cubic control point lies two thirds of the way from an end to the quadratic
                // one. From (0,0) by (30,60) to (60,0) they are (20,40) and (40,40).
                const double c1x = cx + 2.0 / 3.0 * (qx - cx), c1y = cy + 2.0 / 3.0 * (qy - cy);
                const double c2x = x + 2.0 / 3.0 * (qx - x), c2y = y + 2.0 / 3.0 * (qy - y);
                both([&](cairo_t* c) { cairo_curve_to(c, c1x, c1y, c2x, c2y, x, y); });
                cx = x;
                cy = y;
                break;
            }
            case VectorPath::Op::Rect:
                if (v[2] > 0 && v[3] > 0) {
                    // The far edges are hinted themselves, not the width and height, so that two
                    // rectangles sharing an edge still share it after rounding.
                    const double x = hint(v[0]), y = hint(v[1]), r = hint(v[0] + v[2]), b = hint(v[1] + v[3]);
                    both([&](cairo_t* c) { cairo_rectangle(c, x, y, r - x, b - y); });
                }
                break;
            case VectorPath::Op::RoundRect: {
                const double x = hint(v[0]), y = hint(v[1]), w = hint(v[0] + v[2]) - x, h = hint(v[1] + v[3]) - y;
                if (w <= 0 || h <= 0) break;
                // v[4] and v[5] are the full width and height of the corner ellipse; a height of 0
                // takes the width. Radii stop at half a side: a 100 by 20 box with 40 and 0 gets
                // radii 20 and 10.
                const double rx = std::min(v[4] / 2.0, w / 2.0), ry = std::min((v[5] > 0 ? v[5] : v[4]) / 2.0, h / 2.0);
                both([&](cairo_t* c) {
                    // Without a new sub-path, a line would join the previous point to this shape.
                    cairo_new_sub_path(c);
                    cairo_save(c);
                    if (rx <= 0 || ry <= 0) {
                        cairo_rectangle(c, x, y, w, h);
                    } else {
                        const double k = 0.5522847498;  // quarter ellipses as cubic curves
                        cairo_move_to(c, x + rx, y);
                        cairo_line_to(c, x + w - rx, y);
                        cairo_curve_to(c, x + w - rx + k * rx, y, x + w, y + ry - k * ry, x + w, y + ry);
                        cairo_line_to(c, x + w, y + h - ry);
                        cairo_curve_to(c, x + w, y + h - ry + k * ry, x + w - rx + k * rx, y + h, x + w - rx, y + h);
                        cairo_line_to(c, x + rx, y + h);
                        cairo_curve_to(c, x + rx - k * rx, y + h, x, y + h - ry + k * ry, x, y + h - ry);
                        cairo_line_to(c, x, y + ry);
                        cairo_curve_to(c, x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y);
                        cairo_close_path(c);
                    }
                    cairo_restore(c);
                });
                break;
            }
            case VectorPath::Op::Ellipse:
                // The test also keeps zero out of cairo_scale(), which would put the context into
                // an error state and stop all later drawing.
                if (v[2] > 0 && v[3] > 0) {
                    both([&](cairo_t* c) {
                        cairo_new_sub_path(c);
                        cairo_save(c);
                        // A unit circle is moved and stretched onto the box: for 10, 20, 40, 30
                        // the centre is (30,35) and the radii are 20 and 15. Restoring afterwards
                        // leaves the path as it is but keeps the stretching away from line widths.
                        cairo_translate(c, v[0] + v[2] / 2.0, v[1] + v[3] / 2.0);
                        cairo_scale(c, v[2] / 2.0, v[3] / 2.0);
                        cairo_arc(c, 0, 0, 1, 0, 2 * std::numbers::pi);
                        cairo_close_path(c);
                        cairo_restore(c);
                    });
                }
                break;
            case VectorPath::Op::BeginFill:
                // The shape so far belongs to the earlier fill, so it is painted before `fill`
                // changes.
                doFill();
                // Points into `path`, which stays unchanged during the call. The index must be one
                // of the recorded fills.
                fill = &path.fills[static_cast<std::size_t>(cmd.index)];
                break;
            case VectorPath::Op::EndFill:
                doFill();
                fill = nullptr;
                break;
            case VectorPath::Op::LineStyle:
                // Only the lines are split here, not the shape, so one fill can have an outline in
                // several styles.
                flushStrokes();
                line = path.lines[static_cast<std::size_t>(cmd.index)];
                break;
        }
    }
    // Paints what is still open when the commands end without an EndFill. It reads `sc`, so it
    // comes before the contexts are destroyed.
    doFill();
    cairo_destroy(sc);
    cairo_surface_destroy(strokeSurface);
    cairo_destroy(cr);
    out = CairoPixels::take(surface);
    if (opaque) {
        // An opaque picture has 0xff in the top byte of every pixel, whatever blending left there.
        for (auto& p : out) p |= 0xff000000u;
    }
    return out;
}

}  // namespace vesk::platform
