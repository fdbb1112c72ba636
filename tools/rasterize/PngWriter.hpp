// Writes a rasterised picture as a PNG file that the app decodes quickly.
#pragma once

#include <cairo.h>

#include <string>

namespace vesk::tools {

// Writes an image surface (cairo's premultiplied ARGB32) as an 8-bit PNG: RGB when every pixel is opaque, RGBA
// otherwise, the same pixels as cairo's own writer gives. Rows are filtered with None, Sub or Up only: undoing
// Paeth and Average is most of what decoding costs after inflating, and without them the app's pictures decode
// about a third faster and the files come out a little smaller. False, with nothing at `path`, on any failure.
bool writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace vesk::tools
