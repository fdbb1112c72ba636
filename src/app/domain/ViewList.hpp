#pragma once

#include <string>

namespace vesk::app {

// Ids of the screens that the root view registers with the stack screen navigator.
class ViewList {
public:
    ViewList() = delete;

    // The main menu, the navigator's root screen.
    static inline const std::string MAIN_MENU = "ViewList.MAIN_MENU";
    // The rules screen.
    static inline const std::string RULES = "ViewList.RULES";
    // The tutorial screen.
    static inline const std::string TUTORIAL = "ViewList.TUTORIAL";
    // The game screen.
    static inline const std::string GAME = "ViewList.GAME";
    // The about screen.
    static inline const std::string ABOUT = "ViewList.ABOUT";
};

}  // namespace vesk::app
