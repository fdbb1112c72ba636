#pragma once

#include <memory>
#include <string>

#include "platform/display/Texture.hpp"

namespace vesk::screens::game {

// One line of the game log: its suit sign and its text.
struct LogLineVO {
    std::shared_ptr<platform::Texture> icon;  // the suit sign, or null when the picture is missing
    std::string msg;                          // the text, already in the user's language
};

using LogLinePtr = std::shared_ptr<LogLineVO>;

}  // namespace vesk::screens::game
