#pragma once

namespace vesk::platform {

// Where items sit across a container's width; JUSTIFY stretches them to fill it.
enum class HorizontalAlign { LEFT, CENTER, RIGHT, JUSTIFY };
// Where items sit across a container's height; JUSTIFY stretches them to fill it.
enum class VerticalAlign { TOP, MIDDLE, BOTTOM, JUSTIFY };
// The direction in which a tab bar, button group or scroll bar runs.
enum class Direction { HORIZONTAL, VERTICAL };

}  // namespace vesk::platform
