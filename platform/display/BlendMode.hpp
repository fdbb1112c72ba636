#pragma once

namespace vesk::platform {

// How a display object's pixels combine with what lies below them.
enum class BlendMode {
    Auto,    // as the parent draws (normal at the root)
    Normal,  // premultiplied "over"
    None,    // replaces what is below; for opaque pictures such as the background
    Erase,   // cuts a hole: what is below is kept times one minus the object's alpha
};

}  // namespace vesk::platform
