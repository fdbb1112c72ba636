#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// The bidding dialog's content: the line that says which bidding hand the user is, and one button a bid, all
// as wide as the widest. Built once, when first on the stage; a tapped bid disables every button and is raised
// as "PopupContentEvent.DECISION_POPUP_SELECTED" until update() enables them again.
class DecisionPopupContent : public foundation::ExtendedSprite {
public:
    static inline const std::string TAKE_CARDS = "take_cards";
    static inline const std::string TAKE_VESK = "take_vesk";
    static inline const std::string TAKE_LITTLE_VESK = "take_little_vesk";
    static inline const std::string PASS_TURN = "pass_turn";
    static inline const std::string COLLECTION = "turn_decision";
    static inline const std::string TEXT_STYLE = "text";
    // Gap between the hand line and the first button, and between buttons.
    static constexpr double BUTTON_MARGIN = 5.0;
    // Gap between the two labels of the hand line.
    static constexpr double LABEL_MARGIN = 2.0;

    DecisionPopupContent();

    // The bids offered, in the order of the buttons.
    static std::vector<std::string> bidIds(bool mazaVesk);
    // The number shown for a bidding hand: "1." first, "3." third, "2." for anything else.
    static std::string handNumber(const std::string& currentHand);

    // Stores the hand and whether the little contract is offered; read when the content is built.
    void init(const std::string& currentHand, bool mazaVesk);
    // Stores the hand; once built, shows its number, centres the hand line again and enables every bid.
    void update(const std::string& currentHand);

    bool mazaVesk() const { return mazaVesk_; }
    const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<app::AutoLabel>& handLabel() const { return handLabel_; }
    const std::shared_ptr<app::AutoLabel>& numberLabel() const { return numberLabel_; }

    // Disposes the labels and the buttons.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    void onBid(platform::Event& event);
    // Shows the stored hand's number and centres the line on w.
    void showHand();

    std::string currentHand_;
    bool mazaVesk_ = true;
    std::vector<std::shared_ptr<platform::Button>> buttons_;
    std::shared_ptr<app::AutoLabel> handLabel_;
    std::shared_ptr<app::AutoLabel> numberLabel_;
    bool built_ = false;
};

}  // namespace vesk::screens::game
