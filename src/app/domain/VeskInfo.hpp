#pragma once

namespace vesk::app {

// The tutorial flag that the screens share.
class VeskInfo {
public:
    VeskInfo() = delete;

    // True while the tutorial runs; the bidding dialog then accepts "take_cards" alone.
    static inline bool IS_TUTORIAL = false;
};

}  // namespace vesk::app
