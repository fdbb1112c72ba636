#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stack/DrawingStack.hpp"

namespace vesk::platform {

// The drawing stack on cairo, pango and fontconfig: the parts, one file each.
std::vector<std::uint32_t> rasterizePath(const VectorPath& path, int pixelWidth, int pixelHeight, double scale,
                                         bool opaque);
std::unique_ptr<DrawingStack::Fonts> makePangoFonts(bool isDefault);
std::string findSystemFont(const std::vector<std::string>& families);
std::unique_ptr<DrawingStack::Layout> layOutWithPango(const std::string& text, const TextFormat& format,
                                                      double wrapWidth, DrawingStack::Fonts& fonts);

}  // namespace vesk::platform
