#pragma once

namespace vesk::app {

// Named layout values of the rules screens, the bidding dialog, the tutorial drawer and the hand.
class GameComponentsParameter {
public:
    GameComponentsParameter() = delete;

    // Width in points of the rules and about screens' tab menu and of its button texture.
    static constexpr unsigned RULES_MENU_WIDTH = 150;
    // Height in points of the rules and about screens' header.
    static constexpr unsigned RULES_HEADER_HEIGHT = 30;
    // Width in points of the scroll-bar thumb texture.
    static constexpr unsigned SCROLLER_WIDTH = 3;
    // Top in points of the bidding dialog.
    static constexpr unsigned DECISION_POPUP_Y = 15;
    // Width in points of the tutorial drawer's toggle button (no control uses it).
    static constexpr unsigned BOOTSTRAP_TOOGLE_BUTTON_WIDTH = 30;
    // Share of a hand card's width by which the next card is shifted.
    static constexpr double CARD_WIDTH_OFFSET = 0.75;
    // The same in the compact layout.
    static constexpr double CARD_WIDTH_OFFSET_PHONE = 0.5;
    // Scale of a hand card against its picture.
    static constexpr double HAND_CARD_SCALE = 0.5;
    // The same in the compact layout.
    static constexpr double HAND_CARD_SCALE_PHONE = 0.7;
};

}  // namespace vesk::app
